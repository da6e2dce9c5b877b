// The kitchen's backdrop pictures: the dining wall in two lights, the tiled
// floor, the counter with its place mats, and the three shop decorations.
#pragma once

namespace ss {

class SpriteRegistry;

// World sizes of the backdrop pictures (the scene places them).
namespace backdrop {
inline constexpr float kWallWidth = 8.8f, kWallHeight = 5.6f;   // bottom edge at the counter
inline constexpr float kFloorWidth = 8.8f, kFloorHeight = 8.6f;
inline constexpr float kCounterWidth = 8.8f, kCounterHeight = 0.95f;
}  // namespace backdrop

void paintBackdropArt(SpriteRegistry& reg);

}  // namespace ss
