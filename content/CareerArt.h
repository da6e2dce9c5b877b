// Pictures of the career map: the three page backdrops, the header banner,
// the level cards (day and evening kitchens), the stars, the lock and the
// no-candy mark.
#pragma once

namespace ss {

// World sizes the map scene gives the pictures.
namespace careerart {
inline constexpr float kCardW = 4.5f, kCardH = 2.45f;
inline constexpr float kStarsW = 1.95f, kStarsH = 0.65f;
}  // namespace careerart

void paintCareerArt();

}  // namespace ss
