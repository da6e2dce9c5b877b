// Where things stand in the kitchen, in world units (y up, camera looking
// along +z). The camera shows about 5.7 units across on a 16:9 portrait phone
// (x from -2.85 to 2.85) and more height on taller screens; everything a thumb
// must hit is at least 0.8 units wide (about 9 mm on a phone).
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace ss::layout {

// Camera: centre and orthographic size on the reference screen (height/width 1.6666).
inline constexpr Vec3 kCamera{0, 0.6f, -10};
inline constexpr float kCameraSize = 5.05f;

// Customers: seats along the counter; customers walk in from x = -5 at z = 0.2.
inline constexpr std::array<Vec3, 4> kSeats{{{-2.1f, 3.35f, 0.2f}, {-0.7f, 3.35f, 0.2f}, {0.7f, 3.35f, 0.2f}, {2.1f, 3.35f, 0.2f}}};
inline constexpr float kCounterTopY = 2.35f;  // the counter hides the customers below this
inline constexpr float kCounterZ = 0.1f;

// Kitchen bands (centre y of each row of stations).
inline constexpr float kDrinksRowY = 1.45f;
inline constexpr float kPlatesRowY = 0.0f;
inline constexpr float kIngredientsRow1Y = -1.55f;
inline constexpr float kIngredientsRow2Y = -2.7f;
inline constexpr float kIngredientsRow3Y = -3.8f;

// Depths: larger z is farther from the camera.
inline constexpr float kBackdropZ = 5;
inline constexpr float kStationZ = 0;
inline constexpr float kHeldZ = -0.5f;
inline constexpr float kEffectZ = -0.8f;

}  // namespace ss::layout
