// Procedural cartoon art of the kitchen: layered ingredients with ink
// outlines, soft shadows and gloss, drawn in world units so that a piece, a
// tray and a bubble picture all share one hand.
#include "kitchen/KitchenArt.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "kit/ArtKit.h"
#include "engine/draw/DetMath.h"

namespace ss::kitchen_art {

using draw::Color;
using draw::CornerRadii;
using draw::FillRule;
using draw::Gloss;
using draw::Paint;
using draw::Painter;
using draw::Path;
using draw::Shadow;

namespace {

float sinf_(float a) { return static_cast<float>(draw::detSin(a)); }
float cosf_(float a) { return static_cast<float>(draw::detCos(a)); }

// Painting in world units: the painter is scaled by `unit`, so one pixel is 1/unit.
struct Units {
  float px;  // one pixel in user units
};

Color ink(Color base) { return draw::darker(base, 0.62f); }

void toon(Painter& p, const Path& path, Color base, Units u, bool shine = true, float outlinePx = 3.2f) {
  kitchen_art::toon(p, path, base, u.px, shine, outlinePx);
}

void softShadow(Painter& p, const Path& path, Units u, float alpha = 0.35f, float blurPx = 5, float dyPx = 4) {
  kitchen_art::softShadow(p, path, u.px, alpha, blurPx, dyPx);
}

Path ellipse(float cx, float cy, float rx, float ry) { return Path::ellipse(cx, cy, rx, ry); }


// ---------------------------------------------------------------- layers

// Every layer is about 0.22 tall: stacked 0.18 apart, each overlaps the one
// below a little, so a stack reads as one burger with no gaps.
void bottomBun(Painter& p, Units u) {
  const Color crust = Color::rgb(0xE8973A);
  Path body;
  body.moveTo(-0.5f, -0.075f);
  body.lineTo(0.5f, -0.075f);
  body.cubicTo(0.53f, 0.02f, 0.48f, 0.12f, 0.3f, 0.125f);
  body.lineTo(-0.3f, 0.125f);
  body.cubicTo(-0.48f, 0.12f, -0.53f, 0.02f, -0.5f, -0.075f);
  body.close();
  softShadow(p, body, u);
  toon(p, body, crust, u, false, 0);
  Path cut = Path::roundedRect(-0.49f, -0.105f, 0.98f, 0.06f, 0.03f);
  p.fill(cut, Paint::linear(0, -0.105f, 0, -0.045f, Color::rgb(0xFFE6B8), Color::rgb(0xF3C985)));
  for (int i = 0; i < 16; ++i) {
    float x = -0.43f + 0.86f * hash01(i, 3), y = -0.09f + 0.03f * hash01(i, 4);
    p.fill(ellipse(x, y, 0.013f, 0.007f), draw::withAlpha(Color::rgb(0xD9A560), 0.8f));
  }
  p.stroke(cut, ink(Color::rgb(0xF3C985)), 2.2f * u.px);
  p.stroke(body, ink(crust), 3.2f * u.px);
}

void topBun(Painter& p, Units u) {
  const Color crust = Color::rgb(0xF0A23C);
  Path dome;
  dome.moveTo(-0.52f, 0.07f);
  dome.cubicTo(-0.56f, -0.09f, -0.3f, -0.168f, 0.f, -0.168f);
  dome.cubicTo(0.3f, -0.168f, 0.56f, -0.09f, 0.52f, 0.07f);
  dome.cubicTo(0.3f, 0.1f, -0.3f, 0.1f, -0.52f, 0.07f);
  dome.close();
  softShadow(p, dome, u);
  p.fill(dome, Paint::radialFocal({0, -0.05f}, 0.62f, {-0.15f, -0.14f},
                                  {{0.f, Color::rgb(0xFFCB6B)}, {0.55f, crust}, {1.f, Color::rgb(0xC4741F)}}));
  p.innerShadow(dome, Shadow{.color = draw::withAlpha(Color::rgb(0x8A4A10), 0.5f), .blur = 3 * u.px, .dx = 0, .dy = -5 * u.px});
  // Sesame seeds on the dome.
  static constexpr std::array<std::array<float, 2>, 11> kSeeds{{{-0.34f, -0.05f}, {-0.2f, -0.11f}, {-0.03f, -0.135f}, {0.14f, -0.12f},
                                                                 {0.3f, -0.08f}, {-0.1f, -0.06f}, {0.07f, -0.07f}, {0.22f, -0.025f},
                                                                 {-0.26f, 0.0f}, {0.4f, -0.01f}, {-0.42f, 0.02f}}};
  for (size_t i = 0; i < kSeeds.size(); ++i) {
    float x = kSeeds[i][0], y = kSeeds[i][1];
    p.save();
    p.translate(x, y);
    p.rotate((hash01(static_cast<int>(i), 9) - 0.5f) * 1.2f);
    Path seed = ellipse(0, 0, 0.026f, 0.013f);
    p.fill(seed, Color::rgb(0xFFF4D8));
    p.stroke(seed, draw::withAlpha(Color::rgb(0xB07A3A), 0.9f), 1.4f * u.px);
    p.restore();
  }
  p.gloss(dome, Gloss{.strength = 0.5f, .height = 0.42f, .inset = 0.16f});
  p.stroke(dome, ink(crust), 3.2f * u.px);
}

void patty(Painter& p, Look look, Units u) {
  Color base = look == Look::Fresh ? Color::rgb(0xE8828A) : look == Look::Cooked ? Color::rgb(0x8C4A22) : Color::rgb(0x3A2A22);
  Path body;
  // A slightly lumpy top edge reads as minced meat.
  body.moveTo(-0.52f, -0.04f);
  const int bumps = 9;
  for (int i = 0; i < bumps; ++i) {
    float x0 = -0.47f + 0.94f * static_cast<float>(i) / bumps;
    float x1 = -0.47f + 0.94f * static_cast<float>(i + 1) / bumps;
    body.quadTo((x0 + x1) * 0.5f, -0.135f - 0.014f * hash01(i, 1), x1, -0.115f);
  }
  body.quadTo(0.53f, -0.11f, 0.53f, -0.01f);
  body.quadTo(0.53f, 0.125f, 0.42f, 0.125f);
  body.lineTo(-0.42f, 0.125f);
  body.quadTo(-0.53f, 0.125f, -0.53f, -0.01f);
  body.close();
  softShadow(p, body, u);
  toon(p, body, base, u, look != Look::Burnt, 0);
  if (look == Look::Fresh) {
    for (int i = 0; i < 26; ++i) {
      float x = -0.44f + 0.88f * hash01(i, 5), y = -0.09f + 0.19f * hash01(i, 6);
      p.fill(ellipse(x, y, 0.028f, 0.014f), draw::withAlpha(Color::rgb(0xFFF1F3), 0.95f));
    }
  } else if (look == Look::Cooked) {
    for (int i = 0; i < 22; ++i) {
      float x = -0.44f + 0.88f * hash01(i, 7), y = -0.08f + 0.18f * hash01(i, 8);
      p.fill(ellipse(x, y, 0.015f, 0.009f), draw::withAlpha(Color::rgb(0x5A2A10), 0.7f));
    }
    // Seared edge and grill stripes.
    p.fill(Path::roundedRect(-0.48f, -0.12f, 0.96f, 0.035f, 0.017f), draw::withAlpha(Color::rgb(0xC07A40), 0.7f));
    for (int i = 0; i < 5; ++i) {
      float x = -0.34f + 0.17f * static_cast<float>(i);
      p.line(x - 0.035f, 0.085f, x + 0.055f, -0.07f, 0.024f, draw::withAlpha(Color::rgb(0x3A1A08), 0.75f));
    }
  } else {
    for (int i = 0; i < 7; ++i) {
      float x = -0.4f + 0.8f * hash01(i, 11);
      p.line(x, -0.09f, x + 0.06f * (hash01(i, 12) - 0.5f), 0.09f, 0.013f, Color::rgb(0x140C08));
    }
    for (int i = 0; i < 12; ++i) {
      float x = -0.42f + 0.84f * hash01(i, 13), y = -0.08f + 0.17f * hash01(i, 14);
      p.fill(Path::circle(x, y, 0.013f), draw::withAlpha(Color::rgb(0xFF7A1A), 0.9f));
    }
  }
  p.stroke(body, ink(base), 3.2f * u.px);
}

void cheese(Painter& p, Units u) {
  const Color c = Color::rgb(0xFFC62A);
  Path s;
  s.moveTo(-0.57f, -0.075f);
  s.lineTo(0.57f, -0.075f);
  s.lineTo(0.56f, 0.125f);
  s.lineTo(0.44f, 0.02f);
  s.lineTo(0.3f, 0.02f);
  s.cubicTo(0.3f, 0.1f, 0.19f, 0.1f, 0.19f, 0.02f);
  s.lineTo(-0.08f, 0.02f);
  s.cubicTo(-0.08f, 0.13f, -0.21f, 0.13f, -0.21f, 0.02f);
  s.lineTo(-0.44f, 0.02f);
  s.lineTo(-0.56f, 0.125f);
  s.close();
  softShadow(p, s, u, 0.3f);
  toon(p, s, c, u, true, 0);
  for (int i = 0; i < 5; ++i) {
    float x = -0.42f + 0.84f * hash01(i, 21);
    p.fill(ellipse(x, -0.03f, 0.026f, 0.014f), draw::withAlpha(Color::rgb(0xE89B10), 0.7f));
  }
  p.stroke(s, ink(c), 3.0f * u.px);
}

void lettuce(Painter& p, Units u) {
  const Color c = Color::rgb(0x6CC04A);
  Path s;
  const float x0 = -0.58f, x1 = 0.58f;
  s.moveTo(x0, -0.02f);
  const int topWaves = 12;
  for (int i = 0; i < topWaves; ++i) {
    float a = x0 + (x1 - x0) * static_cast<float>(i) / topWaves;
    float b = x0 + (x1 - x0) * static_cast<float>(i + 1) / topWaves;
    s.quadTo((a + b) * 0.5f, -0.13f - 0.02f * hash01(i, 31), b, -0.085f);
  }
  s.lineTo(x1, 0.03f);
  const int bottomWaves = 8;
  for (int i = 0; i < bottomWaves; ++i) {
    float a = x1 - (x1 - x0) * static_cast<float>(i) / bottomWaves;
    float b = x1 - (x1 - x0) * static_cast<float>(i + 1) / bottomWaves;
    s.quadTo((a + b) * 0.5f, 0.13f + 0.03f * hash01(i, 32), b, 0.05f);
  }
  s.close();
  softShadow(p, s, u, 0.3f);
  toon(p, s, c, u, true, 0);
  for (int i = 0; i < 7; ++i) {
    float x = -0.48f + 0.96f * static_cast<float>(i) / 6.f;
    p.line(x, 0.07f, x + 0.05f, -0.08f, 0.014f, draw::withAlpha(Color::rgb(0xC8F59A), 0.8f));
  }
  p.stroke(s, ink(c), 3.0f * u.px);
}

void tomatoSlice(Painter& p, float cx, Units u) {
  const Color red = Color::rgb(0xE2402C);
  Path side = Path::roundedRect(cx - 0.28f, -0.05f, 0.56f, 0.15f, 0.07f);
  softShadow(p, side, u, 0.3f);
  toon(p, side, red, u, false, 0);
  p.stroke(side, ink(red), 3.0f * u.px);
  Path face = ellipse(cx, -0.04f, 0.265f, 0.07f);
  p.fill(face, Paint::radial(cx, -0.04f, 0.27f, Color::rgb(0xFF8A66), Color::rgb(0xF0553C)));
  for (int k = 0; k < 3; ++k) {
    float x = cx - 0.155f + 0.155f * static_cast<float>(k);
    p.fill(ellipse(x, -0.04f, 0.068f, 0.04f), Color::rgb(0xFFD9BE));
    p.fill(ellipse(x - 0.016f, -0.044f, 0.011f, 0.008f), Color::rgb(0xF7E07A));
    p.fill(ellipse(x + 0.02f, -0.036f, 0.011f, 0.008f), Color::rgb(0xF7E07A));
  }
  p.stroke(face, ink(red), 2.2f * u.px);
}

void tomato(Painter& p, Units u) {
  tomatoSlice(p, -0.25f, u);
  tomatoSlice(p, 0.25f, u);
}

void onion(Painter& p, Units u) {
  const Color edge = Color::rgb(0xB0609F);
  static constexpr std::array<std::array<float, 3>, 5> kRings{{{-0.36f, 0.035f, 0.2f}, {0.36f, 0.035f, 0.2f}, {0.0f, 0.045f, 0.21f},
                                                               {-0.2f, -0.035f, 0.19f}, {0.2f, -0.035f, 0.19f}}};
  for (const auto& r : kRings) {
    float cx = r[0], cy = r[1], rx = r[2], ry = rx * 0.36f;
    Path ring = ellipse(cx, cy, rx, ry);
    ring.addPath(ellipse(cx, cy, rx * 0.62f, ry * 0.55f));
    softShadow(p, ring, u, 0.25f, 3, 3);
    p.fill(ring, Paint::linear(0, cy - ry, 0, cy + ry, Color::rgb(0xF8EAF6), Color::rgb(0xD9A3D2)), FillRule::EvenOdd);
    p.stroke(ellipse(cx, cy, rx, ry), ink(edge), 2.6f * u.px);
    p.stroke(ellipse(cx, cy, rx * 0.62f, ry * 0.55f), draw::withAlpha(edge, 0.9f), 2.2f * u.px);
    p.stroke(ellipse(cx, cy, rx * 0.81f, ry * 0.78f), draw::withAlpha(edge, 0.45f), 1.6f * u.px);
  }
}

Path wavyBand(float x0, float x1, float y, float thick, float amp, float phase) {
  Path s;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n, x = x0 + (x1 - x0) * t;
    float yy = y + amp * sinf_(t * 9.5f + phase) - thick * 0.5f;
    if (i == 0) s.moveTo(x, yy);
    else s.lineTo(x, yy);
  }
  for (int i = n; i >= 0; --i) {
    float t = static_cast<float>(i) / n, x = x0 + (x1 - x0) * t;
    s.lineTo(x, y + amp * sinf_(t * 9.5f + phase) + thick * 0.5f);
  }
  s.close();
  return s;
}

void bacon(Painter& p, Units u) {
  const Color meat = Color::rgb(0xC4483A);
  for (int k = 0; k < 2; ++k) {
    float y = k == 0 ? -0.06f : 0.045f;
    Path strip = wavyBand(-0.57f, 0.57f, y, 0.09f, 0.025f, static_cast<float>(k) * 1.7f);
    softShadow(p, strip, u, 0.28f, 3, 3);
    toon(p, strip, meat, u, true, 0);
    // Bold fat streaks give bacon its striped look, whatever the eye makes of its red.
    Path fat = wavyBand(-0.55f, 0.55f, y - 0.008f, 0.034f, 0.025f, static_cast<float>(k) * 1.7f);
    p.fill(fat, draw::withAlpha(Color::rgb(0xFFF0E4), 0.97f));
    Path streak = wavyBand(-0.52f, 0.52f, y + 0.03f, 0.012f, 0.025f, static_cast<float>(k) * 1.7f);
    p.fill(streak, draw::withAlpha(Color::rgb(0xFFF0E4), 0.8f));
    p.stroke(strip, ink(meat), 2.8f * u.px);
  }
}

void pickles(Painter& p, Units u) {
  const Color green = Color::rgb(0x6E9E34);
  static constexpr std::array<std::array<float, 2>, 6> kDiscs{{{-0.4f, 0.03f}, {0.0f, 0.04f}, {0.4f, 0.03f}, {-0.2f, -0.04f}, {0.2f, -0.045f}, {0.42f, -0.05f}}};
  for (const auto& d : kDiscs) {
    float cx = d[0], cy = d[1];
    Path disc = ellipse(cx, cy, 0.15f, 0.07f);
    softShadow(p, disc, u, 0.28f, 3, 3);
    p.fill(disc, Paint::linear(0, cy - 0.07f, 0, cy + 0.07f, Color::rgb(0x9CC84E), green));
    p.fill(ellipse(cx, cy - 0.006f, 0.1f, 0.042f), Color::rgb(0xCDE58A));
    for (int k = 0; k < 5; ++k) {
      float a = static_cast<float>(k) * 1.2566f;
      p.fill(ellipse(cx + 0.055f * cosf_(a), cy - 0.006f + 0.02f * sinf_(a), 0.011f, 0.007f), Color::rgb(0xF2F6D0));
    }
    p.stroke(disc, ink(green), 2.6f * u.px);
  }
}

void egg(Painter& p, Units u) {
  Path white;
  white.moveTo(-0.52f, 0.0f);
  white.cubicTo(-0.54f, -0.09f, -0.3f, -0.1f, -0.15f, -0.08f);
  white.cubicTo(0.0f, -0.11f, 0.25f, -0.095f, 0.4f, -0.075f);
  white.cubicTo(0.58f, -0.04f, 0.57f, 0.08f, 0.38f, 0.09f);
  white.cubicTo(0.15f, 0.11f, -0.2f, 0.1f, -0.38f, 0.085f);
  white.cubicTo(-0.54f, 0.07f, -0.54f, 0.03f, -0.52f, 0.0f);
  white.close();
  softShadow(p, white, u, 0.3f);
  p.fill(white, Paint::linear(0, -0.1f, 0, 0.1f, Color::rgb(0xFFFFFF), Color::rgb(0xEDE6DA)));
  p.stroke(white, Color::rgb(0x9C8F7E), 2.8f * u.px);
  Path yolk = ellipse(0.02f, -0.05f, 0.18f, 0.09f);
  p.fill(yolk, Paint::radialFocal({0.02f, -0.05f}, 0.19f, {-0.04f, -0.09f},
                                  {{0.f, Color::rgb(0xFFE066)}, {0.6f, Color::rgb(0xFFB31A)}, {1.f, Color::rgb(0xF08A00)}}));
  p.gloss(yolk, Gloss{.strength = 0.6f, .height = 0.5f, .inset = 0.25f});
  p.stroke(yolk, ink(Color::rgb(0xF5A000)), 2.6f * u.px);
}

// ---------------------------------------------------------------- helpers for pictures

Color accentOf(int id) {
  switch (id) {
    case 1: case 10: return Color::rgb(0xF0A23C);
    case 2: return Color::rgb(0xE8828A);
    case 3: return Color::rgb(0xFFC62A);
    case 4: return Color::rgb(0x6CC04A);
    case 5: return Color::rgb(0xE2402C);
    case 6: return Color::rgb(0xC27BB8);
    case 7: return Color::rgb(0xC4483A);
    case 8: return Color::rgb(0x6E9E34);
    case 9: return Color::rgb(0xFFB31A);
    default: return Color::rgb(0x999999);
  }
}

void paintPiece(SpriteRegistry& reg, const std::string& name, int id, Look look, float heightUnits) {
  const float unit = 300;
  const int w = static_cast<int>(kPieceWidth * unit), h = static_cast<int>(heightUnits * unit);
  art::paintOnce(reg, name, w, h, [=](Painter& p, float W, float H) { paintLayer(p, id, look, W * 0.5f, H * 0.5f, unit); });
}

// A whole burger centred in a square picture, for the order bubbles.
void paintProduct(SpriteRegistry& reg, const std::string& name, const std::vector<int>& ids) {
  const int size = 320;
  art::paintOnce(reg, name, size, size, [=](Painter& p, float W, float H) {
    const float n = static_cast<float>(ids.size());
    const float stackH = kPieceHeight + 0.18f * (n - 1) + 0.08f;
    const float unit = std::min(W * 0.86f / kPieceWidth, H * 0.82f / stackH);
    const float bottom = H * 0.5f + stackH * unit * 0.5f - 0.14f * unit;
    Path ground = Path::ellipse(W * 0.5f, bottom + 0.1f * unit, 0.55f * unit, 0.06f * unit);
    p.shadow(ground, Shadow{.color = {0.2f, 0.1f, 0.05f, 0.45f}, .blur = 6, .dx = 0, .dy = 0});
    for (size_t i = 0; i < ids.size(); ++i)
      paintLayer(p, ids[i], ids[i] == 2 ? Look::Cooked : Look::Fresh, W * 0.5f, bottom - 0.18f * unit * static_cast<float>(i), unit);
  });
}

// A steel pan on the shelf, heaped with its ingredient.
void paintTray(SpriteRegistry& reg, int id) {
  const float unit = 220;
  const float tw = 1.3f, th = 1.0f;
  art::paintOnce(reg, traySprite(id), static_cast<int>(tw * unit), static_cast<int>(th * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    const Color steel = Color::rgb(0xC3CDD6);
    const Color accent = accentOf(id);
    // The pan's inside, dark, behind the heap.
    Path back = Path::roundedRect(-0.6f, -0.26f, 1.2f, 0.66f, 0.08f);
    softShadow(p, back, u, 0.45f, 7, 6);
    p.fill(back, Paint::linear(0, -0.26f, 0, 0.4f, Color::rgb(0x7D8894), Color::rgb(0x4E5863)));
    p.stroke(back, Color::rgb(0x39424C), 3 * u.px);
    // The heap: two little stacks and a loose piece in front.
    Look look = Look::Fresh;
    const float s = 0.5f;
    auto layer = [&](float x, float y) { paintLayer(p, id, look, x, y, s); };
    for (int k = 0; k < 3; ++k) layer(-0.25f, -0.02f - 0.075f * static_cast<float>(k));
    for (int k = 0; k < 2; ++k) layer(0.27f, 0.0f - 0.075f * static_cast<float>(k));
    layer(0.02f, 0.06f);
    // The front of the pan with a coloured label strip.
    Path front = Path::roundedRect(-0.63f, 0.12f, 1.26f, 0.36f, CornerRadii{0.04f, 0.04f, 0.1f, 0.1f});
    p.fill(front, Paint::linear(0, 0.12f, 0, 0.48f, Color::rgb(0xEEF3F7), steel));
    p.innerShadow(front, Shadow{.color = {0.2f, 0.25f, 0.3f, 0.5f}, .blur = 3 * u.px, .dx = 0, .dy = -5 * u.px});
    p.fill(Path::roundedRect(-0.63f, 0.12f, 1.26f, 0.035f, 0.017f), Color::rgb(0xFFFFFF));
    Path label = Path::roundedRect(-0.3f, 0.22f, 0.6f, 0.16f, 0.08f);
    p.fill(label, Paint::linear(0, 0.22f, 0, 0.38f, draw::lighter(accent, 0.25f), draw::darker(accent, 0.1f)));
    p.stroke(label, ink(accent), 2.4f * u.px);
    p.gloss(label, Gloss{.strength = 0.5f, .height = 0.5f, .inset = 0.1f});
    paintLayer(p, id, look, 0, 0.3f, 0.22f);
    p.stroke(front, Color::rgb(0x56616C), 3.2f * u.px);
    p.restore();
  });
}

void paintPlate(SpriteRegistry& reg) {
  const float unit = 220;
  art::paintOnce(reg, kPlate, static_cast<int>(1.5f * unit), static_cast<int>(0.55f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    Path rim = ellipse(0, 0, 0.7f, 0.22f);
    p.shadow(rim, Shadow{.color = {0.1f, 0.1f, 0.15f, 0.4f}, .blur = 6 * u.px, .dx = 0, .dy = 5 * u.px});
    p.fill(rim, Paint::linear(0, -0.22f, 0, 0.22f, Color::rgb(0xFFFFFF), Color::rgb(0xD5DEE8)));
    p.stroke(rim, Color::rgb(0x6F7F93), 3.2f * u.px);
    Path well = ellipse(0, -0.01f, 0.5f, 0.14f);
    p.fill(well, Paint::linear(0, -0.15f, 0, 0.13f, Color::rgb(0xE2E9F1), Color::rgb(0xFFFFFF)));
    p.stroke(well, draw::withAlpha(Color::rgb(0x8FA0B4), 0.8f), 2.2f * u.px);
    p.stroke(ellipse(0, 0, 0.64f, 0.195f), draw::withAlpha(Color::rgb(0x5AA0E6), 0.7f), 2.4f * u.px);
    p.gloss(rim, Gloss{.strength = 0.35f, .height = 0.35f, .inset = 0.2f});
    p.restore();
  });
}

void paintGrill(SpriteRegistry& reg) {
  const float unit = 220;
  art::paintOnce(reg, kGrill, static_cast<int>(1.5f * unit), static_cast<int>(1.25f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    // Legs and ground shadow.
    p.shadow(ellipse(0, 0.56f, 0.66f, 0.05f), Shadow{.color = {0, 0, 0, 0.45f}, .blur = 6 * u.px, .dx = 0, .dy = 0});
    for (float x : {-0.55f, 0.55f}) {
      Path leg = Path::roundedRect(x - 0.05f, 0.42f, 0.1f, 0.15f, 0.03f);
      p.fill(leg, Color::rgb(0x2E3238));
    }
    // Body.
    Path body = Path::roundedRect(-0.68f, -0.08f, 1.36f, 0.54f, CornerRadii{0.06f, 0.06f, 0.1f, 0.1f});
    p.fill(body, Paint::linear(0, -0.08f, 0, 0.46f, Color::rgb(0xB9C3CC), Color::rgb(0x6E7882)));
    p.innerShadow(body, Shadow{.color = {0.1f, 0.1f, 0.15f, 0.6f}, .blur = 3 * u.px, .dx = 0, .dy = -6 * u.px});
    p.stroke(body, Color::rgb(0x30363E), 3.4f * u.px);
    // Front panel with knobs and the flame window.
    Path panel = Path::roundedRect(-0.58f, 0.12f, 1.16f, 0.27f, 0.05f);
    p.fill(panel, Paint::linear(0, 0.12f, 0, 0.39f, Color::rgb(0x434A53), Color::rgb(0x2A2F36)));
    p.stroke(panel, Color::rgb(0x1E2228), 2.4f * u.px);
    Path window = Path::roundedRect(-0.3f, 0.17f, 0.6f, 0.16f, 0.06f);
    p.fill(window, Paint::linear(0, 0.17f, 0, 0.33f, Color::rgb(0xFFD24A), Color::rgb(0xFF5A1A)));
    for (int i = 0; i < 5; ++i) {
      float x = -0.24f + 0.12f * static_cast<float>(i);
      Path flame;
      flame.moveTo(x - 0.04f, 0.33f);
      flame.quadTo(x - 0.04f, 0.24f, x, 0.19f);
      flame.quadTo(x + 0.04f, 0.24f, x + 0.04f, 0.33f);
      flame.close();
      p.fill(flame, Paint::linear(0, 0.19f, 0, 0.33f, Color::rgb(0xFFF6C0), Color::rgb(0x4FA6FF)));
    }
    p.stroke(window, Color::rgb(0x1E2228), 2.4f * u.px);
    for (float x : {-0.46f, 0.46f}) {
      Path knob = Path::circle(x, 0.255f, 0.065f);
      p.fill(knob, Paint::radial(x - 0.02f, 0.235f, 0.07f, Color::rgb(0xF25A4A), Color::rgb(0xA8231A)));
      p.line(x, 0.255f, x, 0.205f, 0.018f, Color::rgb(0xFFFFFF));
      p.stroke(knob, Color::rgb(0x5A120C), 2.2f * u.px);
    }
    // Cooking surface seen from above, with the glow of the fire through the bars.
    Path top;
    top.moveTo(-0.6f, -0.08f);
    top.lineTo(-0.52f, -0.55f);
    top.quadTo(-0.52f, -0.58f, -0.48f, -0.58f);
    top.lineTo(0.48f, -0.58f);
    top.quadTo(0.52f, -0.58f, 0.52f, -0.55f);
    top.lineTo(0.6f, -0.08f);
    top.close();
    p.fill(top, Paint::radial(0, -0.32f, 0.62f, Color::rgb(0xFF7A2A), Color::rgb(0x3A1A10)));
    p.save();
    p.clip(top);
    for (int i = 0; i < 9; ++i) {
      float y = -0.55f + 0.055f * static_cast<float>(i);
      p.line(-0.7f, y, 0.7f, y, 0.024f, Color::rgb(0x2A2A30));
      p.line(-0.7f, y - 0.008f, 0.7f, y - 0.008f, 0.007f, Color::rgb(0x8A8E98));
    }
    p.restore();
    p.stroke(top, Color::rgb(0x1E2228), 3.4f * u.px);
    Path lip = Path::roundedRect(-0.66f, -0.11f, 1.32f, 0.06f, 0.03f);
    p.fill(lip, Paint::linear(0, -0.11f, 0, -0.05f, Color::rgb(0xE6ECF1), Color::rgb(0x9AA4AE)));
    p.stroke(lip, Color::rgb(0x30363E), 2.4f * u.px);
    p.restore();
  });
}

enum class LightSymbol { None, Tick, Cross, Dots };

// A status light. Lit lights carry a symbol as well as a colour, so that
// their states differ for every eye: a tick when the piece is ready, a cross
// once it has burnt, three dots while the coffee brews.
void paintLight(SpriteRegistry& reg, const char* name, Color c, bool lit, LightSymbol symbol) {
  art::paintOnce(reg, name, 64, 64, [=](Painter& p, float W, float H) {
    const float cx = W * 0.5f, cy = H * 0.5f, r = W * 0.34f;
    if (lit) p.fill(Path::circle(cx, cy, W * 0.49f), Paint::radial(cx, cy, W * 0.49f, draw::withAlpha(c, 0.75f), draw::withAlpha(c, 0)));
    Path bulb = Path::circle(cx, cy, r);
    p.fill(bulb, Paint::radialFocal({cx, cy}, r, {cx - r * 0.35f, cy - r * 0.4f},
                                    {{0.f, draw::lighter(c, lit ? 0.7f : 0.3f)}, {0.6f, lit ? c : draw::darker(c, 0.35f)}, {1.f, draw::darker(c, 0.5f)}}));
    p.gloss(bulb, Gloss{.strength = 0.6f, .height = 0.45f, .inset = 0.2f});
    const Color ink = Color::rgb(0x1E2228);
    const Color white = Color::rgb(0xFFFFFF);
    auto bold = [&](std::initializer_list<draw::Vec2> pts) {
      Path path;
      bool first = true;
      for (draw::Vec2 q : pts) {
        if (first) path.moveTo(cx + q.x * r, cy + q.y * r);
        else path.lineTo(cx + q.x * r, cy + q.y * r);
        first = false;
      }
      p.stroke(path, ink, draw::StrokeStyle{.width = r * 0.46f, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
      p.stroke(path, white, draw::StrokeStyle{.width = r * 0.26f, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
    };
    switch (symbol) {
      case LightSymbol::Tick: bold({{-0.5f, 0.02f}, {-0.15f, 0.38f}, {0.52f, -0.36f}}); break;
      case LightSymbol::Cross:
        bold({{-0.42f, -0.42f}, {0.42f, 0.42f}});
        bold({{-0.42f, 0.42f}, {0.42f, -0.42f}});
        break;
      case LightSymbol::Dots:
        for (int k = -1; k <= 1; ++k) {
          p.circle(cx + static_cast<float>(k) * r * 0.5f, cy, r * 0.19f, ink);
          p.circle(cx + static_cast<float>(k) * r * 0.5f, cy, r * 0.12f, white);
        }
        break;
      case LightSymbol::None: break;
    }
    p.stroke(bulb, ink, 3.5f);
  });
}

// The mark round a station that the held item would land on: four bold
// corner brackets, so that being in reach shows by shape as well as by the
// station's darker tint, and stays visible under the held item.
void paintReachMarker(SpriteRegistry& reg) {
  art::paintOnce(reg, kReachMarker, 200, 200, [](Painter& p, float W, float H) {
    const float m = 12, arm = 52;
    for (int corner = 0; corner < 4; ++corner) {
      const bool right = corner & 1, bottom = corner & 2;
      const float x = right ? W - m : m, y = bottom ? H - m : m;
      const float dx = right ? -arm : arm, dy = bottom ? -arm : arm;
      Path l;
      l.moveTo(x + dx, y);
      l.lineTo(x, y);
      l.lineTo(x, y + dy);
      p.stroke(l, Color::rgb(0x3A2400), draw::StrokeStyle{.width = 20, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
      p.stroke(l, Color::rgb(0xFFD23A), draw::StrokeStyle{.width = 11, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
    }
  });
}

void paintBin(SpriteRegistry& reg, const char* name, bool open) {
  const float unit = 220;
  art::paintOnce(reg, name, static_cast<int>(0.95f * unit), static_cast<int>(1.25f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f + 0.05f * unit);
    p.scale(unit);
    const Color body = Color::rgb(0x3FA46A);
    p.shadow(ellipse(0, 0.5f, 0.38f, 0.05f), Shadow{.color = {0, 0, 0, 0.45f}, .blur = 6 * u.px, .dx = 0, .dy = 0});
    Path can;
    can.moveTo(-0.36f, -0.22f);
    can.lineTo(0.36f, -0.22f);
    can.lineTo(0.3f, 0.48f);
    can.quadTo(0.29f, 0.52f, 0.25f, 0.52f);
    can.lineTo(-0.25f, 0.52f);
    can.quadTo(-0.29f, 0.52f, -0.3f, 0.48f);
    can.close();
    toon(p, can, body, u, true, 3.4f);
    for (float x : {-0.16f, 0.0f, 0.16f}) p.line(x, -0.12f, x * 0.85f, 0.42f, 0.03f, draw::withAlpha(draw::darker(body, 0.3f), 0.6f));
    // Pedal.
    Path pedal = Path::roundedRect(-0.14f, 0.44f, 0.28f, 0.07f, 0.03f);
    p.fill(pedal, Color::rgb(0x9AA4AE));
    p.stroke(pedal, Color::rgb(0x30363E), 2.2f * u.px);
    // A little bin sign on the front.
    Path sign = Path::circle(0, 0.12f, 0.12f);
    p.fill(sign, Color::rgb(0xFFFFFF));
    p.stroke(sign, ink(body), 2.4f * u.px);
    p.fill(Path::roundedRect(-0.05f, 0.08f, 0.1f, 0.11f, 0.015f), Color::rgb(0x2E7A4C));
    p.fill(Path::roundedRect(-0.065f, 0.06f, 0.13f, 0.02f, 0.01f), Color::rgb(0x2E7A4C));
    if (open) {
      Path hole = ellipse(0, -0.22f, 0.36f, 0.07f);
      p.fill(hole, Paint::linear(0, -0.29f, 0, -0.15f, Color::rgb(0x0E1A12), Color::rgb(0x2A3A30)));
      p.stroke(hole, ink(body), 2.8f * u.px);
      // The lid swung up behind the opening.
      Path lid;
      lid.moveTo(-0.36f, -0.26f);
      lid.quadTo(-0.42f, -0.5f, -0.2f, -0.58f);
      lid.lineTo(0.22f, -0.58f);
      lid.quadTo(0.42f, -0.5f, 0.36f, -0.26f);
      lid.close();
      toon(p, lid, draw::lighter(body, 0.08f), u, true, 3.2f);
    } else {
      Path lid;
      lid.moveTo(-0.4f, -0.2f);
      lid.quadTo(-0.4f, -0.36f, 0.0f, -0.37f);
      lid.quadTo(0.4f, -0.36f, 0.4f, -0.2f);
      lid.close();
      toon(p, lid, draw::lighter(body, 0.08f), u, true, 3.2f);
      Path knob = Path::roundedRect(-0.07f, -0.43f, 0.14f, 0.07f, 0.035f);
      p.fill(knob, Color::rgb(0x2E7A4C));
      p.stroke(knob, ink(body), 2.2f * u.px);
    }
    p.restore();
  });
}

void paintHighlight(SpriteRegistry& reg) {
  const float unit = 200;
  art::paintOnce(reg, kHighlight, static_cast<int>(1.5f * unit), static_cast<int>(1.2f * unit), [=](Painter& p, float W, float H) {
    const Color gold = Color::rgb(0xFFC21A);
    // A soft outer glow, then a bold gold frame with a white core.
    for (int i = 0; i < 8; ++i) {
      float in = 2.f + 2.5f * static_cast<float>(i);
      p.stroke(Path::roundedRect(in, in, W - 2 * in, H - 2 * in, 34 - in * 0.3f), draw::withAlpha(Color::rgb(0xFFE680), 0.1f + 0.06f * static_cast<float>(i)), 5);
    }
    const Path frame = Path::roundedRect(22, 22, W - 44, H - 44, 24);
    p.stroke(frame, draw::darker(gold, 0.35f), 15);
    p.stroke(frame, gold, 11);
    p.stroke(frame, Color::rgb(0xFFF6C8), 4);
  });
}

void paintPuff(SpriteRegistry& reg, const char* name, Color c) {
  art::paintOnce(reg, name, 96, 96, [=](Painter& p, float W, float H) {
    for (int i = 0; i < 3; ++i) {
      float cx = W * (0.35f + 0.15f * static_cast<float>(i)), cy = H * (0.55f - 0.08f * static_cast<float>(i % 2));
      float r = W * (0.26f - 0.03f * static_cast<float>(i));
      p.fill(Path::circle(cx, cy, r), Paint::radial(cx, cy, r, draw::withAlpha(c, 0.75f), draw::withAlpha(c, 0)));
    }
  });
}

void paintSpark(SpriteRegistry& reg) {
  art::paintOnce(reg, kSpark, 32, 32, [](Painter& p, float W, float H) {
    p.fill(Path::circle(W * 0.5f, H * 0.5f, W * 0.45f), Paint::radial(W * 0.5f, H * 0.5f, W * 0.45f, Color::rgb(0xFFF7C0), Color::rgb(0xFF8A00, 0)));
  });
}

void paintFlameLick(SpriteRegistry& reg) {
  art::paintOnce(reg, kFlame, 64, 96, [](Painter& p, float W, float H) {
    Path f;
    f.moveTo(W * 0.2f, H * 0.95f);
    f.cubicTo(W * 0.0f, H * 0.6f, W * 0.45f, H * 0.45f, W * 0.5f, H * 0.05f);
    f.cubicTo(W * 0.7f, H * 0.4f, W * 1.0f, H * 0.6f, W * 0.8f, H * 0.95f);
    f.close();
    p.fill(f, Paint::linear(0, 0, 0, H, Color::rgb(0xFFE680, 0.2f), Color::rgb(0xFF6A00, 0.85f)));
  });
}

void paintWorktop(SpriteRegistry& reg) {
  art::paintOnce(reg, kWorktop, 600, 180, [](Painter& p, float W, float H) {
    p.rect(0, 0, W, H, Paint::linear(0, 0, 0, H, Color::rgb(0xDCE3EA), Color::rgb(0xA9B4BF)));
    for (int i = 0; i < 40; ++i) {
      float y = H * 0.08f + (H * 0.7f) * static_cast<float>(i) / 40.f;
      p.line(0, y, W, y, 0.8f, draw::withAlpha(Color::rgb(0xFFFFFF), 0.08f + 0.08f * hash01(i, 41)));
    }
    p.rect(0, 0, W, 7, Color::rgb(0xF6F9FB));
    p.rect(0, H - 26, W, 26, Paint::linear(0, H - 26, 0, H, Color::rgb(0x8793A0), Color::rgb(0x56616C)));
    p.rect(0, H - 27, W, 3, Color::rgb(0xEEF3F7));
  });
}

void paintWall(SpriteRegistry& reg) {
  // Tiles behind the stations, 9 by 8 world units from y = 1.62 down, with a
  // wooden shelf board under the drinks and under each tray row.
  art::paintOnce(reg, kWall, 540, 480, [](Painter& p, float W, float H) {
    p.rect(0, 0, W, H, Color::rgb(0xF3E6CF));
    const float tile = 30;
    for (int r = 0; r * tile < H; ++r)
      for (int c = 0; c * tile < W; ++c) {
        float x = static_cast<float>(c) * tile, y = static_cast<float>(r) * tile;
        Color t = (r + c) % 2 ? Color::rgb(0xF7ECD8) : Color::rgb(0xEFDDC0);
        p.roundedRect(x + 1.5f, y + 1.5f, tile - 3, tile - 3, 3, Paint::linear(0, y, 0, y + tile, draw::lighter(t, 0.15f), t));
      }
    const float perUnit = H / kWallHeight;
    for (float boardTop : kShelfTops) {
      float y = (kWallTopY - boardTop) * perUnit;
      p.shadow(Path::rect(0, y, W, 9), Shadow{.color = {0.2f, 0.1f, 0.05f, 0.4f}, .blur = 4, .dx = 0, .dy = 4});
      p.rect(0, y, W, 9, Paint::linear(0, y, 0, y + 9, Color::rgb(0xC98B4E), Color::rgb(0x8E5A2C)));
      p.rect(0, y, W, 2, Color::rgb(0xE8B57A));
    }
  });
}

void paintCondiments(SpriteRegistry& reg) {
  const float unit = 220;
  art::paintOnce(reg, kCondiments, static_cast<int>(1.3f * unit), static_cast<int>(1.0f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    auto bottle = [&](float x, Color c, Color cap) {
      Path b;
      b.moveTo(x - 0.14f, 0.42f);
      b.lineTo(x - 0.15f, -0.05f);
      b.quadTo(x - 0.15f, -0.18f, x - 0.06f, -0.22f);
      b.lineTo(x + 0.06f, -0.22f);
      b.quadTo(x + 0.15f, -0.18f, x + 0.15f, -0.05f);
      b.lineTo(x + 0.14f, 0.42f);
      b.close();
      softShadow(p, b, u, 0.35f, 5, 5);
      toon(p, b, c, u, true, 3.2f);
      Path tip = Path::roundedRect(x - 0.06f, -0.36f, 0.12f, 0.15f, 0.03f);
      toon(p, tip, cap, u, true, 2.6f);
      Path label = Path::roundedRect(x - 0.11f, 0.05f, 0.22f, 0.18f, 0.04f);
      p.fill(label, Color::rgb(0xFFF6E0));
      p.stroke(label, ink(c), 2 * u.px);
    };
    bottle(-0.24f, Color::rgb(0xE0342A), Color::rgb(0xF6F6F6));
    bottle(0.24f, Color::rgb(0xF7C21E), Color::rgb(0xE0342A));
    p.restore();
  });
}

}  // namespace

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

void paintLayer(Painter& p, int id, Look look, float cx, float cy, float unit) {
  p.save();
  p.translate(cx, cy);
  p.scale(unit);
  // Pieces are also painted small inside other pictures: a pixel is whatever the transform says.
  Units u{1.f / p.transform().scaleFactor()};
  switch (id) {
    case 1: bottomBun(p, u); break;
    case 2: patty(p, look, u); break;
    case 3: cheese(p, u); break;
    case 4: lettuce(p, u); break;
    case 5: tomato(p, u); break;
    case 6: onion(p, u); break;
    case 7: bacon(p, u); break;
    case 8: pickles(p, u); break;
    case 9: egg(p, u); break;
    case 10: topBun(p, u); break;
    default: break;
  }
  p.restore();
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
