// The kitchen's pictures as their painters share them: painting in world
// units with the shared hand, the ingredient layers, and every picture's
// painter by what it shows. Only the kitchen's art includes this.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/draw/DetMath.h"
#include "kitchen/KitchenArt.h"
#include "screenkit/ArtKit.h"

namespace ss::kitchen_art {

using draw::Color;
using draw::CornerRadii;
using draw::FillRule;
using draw::Gloss;
using draw::Paint;
using draw::Painter;
using draw::Path;
using draw::Shadow;

inline float sinf_(float a) { return static_cast<float>(draw::detSin(a)); }
inline float cosf_(float a) { return static_cast<float>(draw::detCos(a)); }

// Painting in world units: the painter is scaled by `unit`, so one pixel is 1/unit.
struct Units {
  float px;  // one pixel in user units
};

inline Color ink(Color base) { return draw::darker(base, 0.62f); }

inline void toon(Painter& p, const Path& path, Color base, Units u, bool shine = true, float outlinePx = 3.2f) {
  kitchen_art::toon(p, path, base, u.px, shine, outlinePx);
}

inline void softShadow(Painter& p, const Path& path, Units u, float alpha = 0.35f, float blurPx = 5, float dyPx = 4) {
  kitchen_art::softShadow(p, path, u.px, alpha, blurPx, dyPx);
}

inline Path ellipse(float cx, float cy, float rx, float ry) { return Path::ellipse(cx, cy, rx, ry); }

// ---- the ingredient layers (IngredientArt.cpp), centred on the origin, about a unit wide
void bottomBun(Painter& p, Units u);
void topBun(Painter& p, Units u);
void patty(Painter& p, Look look, Units u);
void cheese(Painter& p, Units u);
void lettuce(Painter& p, Units u);
void tomato(Painter& p, Units u);
void onion(Painter& p, Units u);
void bacon(Painter& p, Units u);
void pickles(Painter& p, Units u);
void egg(Painter& p, Units u);

// ---- pictures of pieces and whole burgers (IngredientArt.cpp)
void paintPiece(SpriteRegistry& reg, const std::string& name, int id, Look look, float heightUnits);
void paintProduct(SpriteRegistry& reg, const std::string& name, const std::vector<int>& ids);

// ---- the stations (StationArt.cpp)
void paintTray(SpriteRegistry& reg, int id);
void paintPlate(SpriteRegistry& reg);
void paintGrill(SpriteRegistry& reg);
enum class LightSymbol { None, Tick, Cross, Dots };
void paintLight(SpriteRegistry& reg, const char* name, Color c, bool lit, LightSymbol symbol);
void paintReachMarker(SpriteRegistry& reg);
void paintBin(SpriteRegistry& reg, const char* name, bool open);
void paintHighlight(SpriteRegistry& reg);

// ---- the grill's steam, smoke, sparks and flame (GrillSmokeArt.cpp)
void paintPuff(SpriteRegistry& reg, const char* name, Color c);
void paintSpark(SpriteRegistry& reg);
void paintFlameLick(SpriteRegistry& reg);

// ---- the room: worktop, tiled wall and the condiments (KitchenRoomArt.cpp)
void paintWorktop(SpriteRegistry& reg);
void paintWall(SpriteRegistry& reg);
void paintCondiments(SpriteRegistry& reg);

}  // namespace ss::kitchen_art
