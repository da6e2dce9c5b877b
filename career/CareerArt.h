// Pictures of the career map: the three page backdrops, the title ribbon,
// the level cards (day and evening kitchens), the stars, the lock and the
// no-candy mark.
#pragma once

#include <string>

#include "engine/draw/Color.h"

namespace ss {

class SpriteRegistry;

// World sizes the map scene gives the pictures.
namespace careerart {
inline constexpr float kCardW = 4.5f, kCardH = 2.45f;
inline constexpr float kStarsW = 1.95f, kStarsH = 0.65f;
}  // namespace careerart

void paintCareerArt(SpriteRegistry& reg);

}  // namespace ss
