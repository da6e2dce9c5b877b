// Procedural cartoon art of the kitchen: layered ingredients with ink
// outlines, soft shadows and gloss, drawn in world units so that a piece, a
// tray and a bubble picture all share one hand. Here: that hand, the pictures'
// names and the painting of them all; what each picture shows is painted in
// IngredientArt, StationArt, GrillSmokeArt and KitchenRoomArt.
#include "kitchen/KitchenArt.h"

#include <cstdio>

#include "kitchen/KitchenArtParts.h"

namespace ss::kitchen_art {

void toon(Painter& p, const Path& path, Color base, float px, bool shine, float outlinePx) {
  const draw::RectF b = path.bounds();
  p.fill(path, Paint::linear({0, b.y}, {0, b.y + b.h},
                             {{0.0f, draw::lighter(base, 0.25f)}, {0.5f, base}, {1.0f, draw::darker(base, 0.2f)}}));
  p.innerShadow(path, Shadow{.color = draw::withAlpha(draw::darker(base, 0.5f), 0.5f), .blur = 2.5f * px, .dx = 0, .dy = -4 * px});
  if (shine) p.gloss(path, Gloss{.strength = 0.45f, .height = 0.45f, .inset = 0.12f});
  if (outlinePx > 0) p.stroke(path, ink(base), outlinePx * px);
}

void softShadow(Painter& p, const Path& path, float px, float alpha, float blurPx, float dyPx) {
  p.shadow(path, Shadow{.color = {0.15f, 0.08f, 0.03f, alpha}, .blur = blurPx * px, .dx = 0, .dy = dyPx * px});
}

float hash01(int i, int salt) {
  unsigned v = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  v ^= v >> 15;
  return static_cast<float>(v & 0xffff) / 65535.f;
}

std::string pieceSprite(int id, Look look) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "stations/piece-%02d-%d", id, static_cast<int>(look));
  return buf;
}

std::string productSprite(int index) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "stations/product-%02d", index);
  return buf;
}

std::string traySprite(int id) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "stations/tray-%02d", id);
  return buf;
}

void paintAll(SpriteRegistry& reg, const std::vector<std::vector<int>>& recipes) {
  for (int id = 1; id <= 10; ++id) {
    if (id == 2) {
      for (Look l : {Look::Fresh, Look::Cooked, Look::Burnt}) paintPiece(reg, pieceSprite(id, l), id, l, kRawPieceHeight);
    } else {
      paintPiece(reg, pieceSprite(id, Look::Fresh), id, Look::Fresh, kPieceHeight);
    }
    paintTray(reg, id);
  }
  for (size_t i = 0; i < recipes.size(); ++i) paintProduct(reg, productSprite(static_cast<int>(i)), recipes[i]);
  paintPlate(reg);
  paintGrill(reg);
  paintLight(reg, kLightNormal, Color::rgb(0x8FA0B0), false, LightSymbol::None);
  paintLight(reg, kLightWarm, Color::rgb(0x4BE05A), true, LightSymbol::Tick);
  paintLight(reg, kLightBurnt, Color::rgb(0xFF3A2A), true, LightSymbol::Cross);
  paintLight(reg, kLightBrewing, Color::rgb(0xFFB21A), true, LightSymbol::Dots);
  paintReachMarker(reg);
  paintBin(reg, kBinClosed, false);
  paintBin(reg, kBinOpen, true);
  paintHighlight(reg);
  paintPuff(reg, kSteam, Color::rgb(0xFFFFFF));
  paintPuff(reg, kSmoke, Color::rgb(0x3A3A3A));
  paintSpark(reg);
  paintFlameLick(reg);
  paintWorktop(reg);
  paintWall(reg);
  paintCondiments(reg);
}

}  // namespace ss::kitchen_art
