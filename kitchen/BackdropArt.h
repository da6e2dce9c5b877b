// The kitchen's backdrop pictures: the dining wall in two lights, the tiled
// floor, the counter with its place mats, and the three shop decorations.
#pragma once

#include <string_view>

#include "engine/draw/Path.h"

namespace ss {

class SpriteRegistry;

// World sizes of the backdrop pictures (the scene places them).
namespace backdrop {
inline constexpr float kWallWidth = 8.8f, kWallHeight = 5.6f;   // bottom edge at the counter
inline constexpr float kFloorWidth = 8.8f, kFloorHeight = 8.6f;
inline constexpr float kCounterWidth = 8.8f, kCounterHeight = 0.95f;

// The neon sign decoration, in its picture's pixels: the word's glass runs
// from the burger to the board's inner edge.
inline constexpr int kNeonWidth = 320, kNeonHeight = 130;
inline constexpr float kNeonWordLeft = 112, kNeonWordRight = 296;
// The sign's word as lit on the glass: as large as fits there, at most 62 px.
draw::Path neonSignWord(std::string_view word);
}  // namespace backdrop

void paintBackdropArt(SpriteRegistry& reg);

}  // namespace ss
