// Where things stand in the kitchen, in world units (y up, camera looking
// along +z). The camera shows about 5.7 units across on a 16:9 portrait phone
// (x from -2.85 to 2.85) and more height on taller screens; everything a thumb
// must hit is at least 0.8 units wide (about 9 mm on a phone).
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace ss::layout {

// The smallest tap area, at a phone's size: 9 mm, a thumb's width. A 6" phone
// is about 64 mm across, and phone screens show 5.68 (16:9) to 5.82 (20:9)
// world units across, so 0.86 units is 9.4 mm or more on every phone; the
// interface's 160 reference units are 9.4 mm or more too. Pictures may stay
// smaller than their tap areas.
inline constexpr float kMinTapWorld = 0.86f;
inline constexpr float kMinTapCanvas = 160;

// Camera: centre and orthographic size on the reference screen (height/width 1.6666).
inline constexpr Vec3 kCamera{0, 0.6f, -10};
inline constexpr float kCameraSize = 5.05f;

// Customers: seats along the counter; customers walk in from x = -5 at z = 0.2.
inline constexpr std::array<Vec3, 4> kSeats{{{-2.1f, 3.35f, 0.2f}, {-0.7f, 3.35f, 0.2f}, {0.7f, 3.35f, 0.2f}, {2.1f, 3.35f, 0.2f}}};
inline constexpr float kCounterTopY = 2.35f;  // the counter hides the customers below this
inline constexpr float kCounterZ = 0.1f;

// Kitchen bands (centre y of each row of stations).
inline constexpr float kDrinksRowY = 1.5f;
inline constexpr float kPlatesRowY = -0.05f;
inline constexpr float kIngredientsRow1Y = -1.5f;
inline constexpr float kIngredientsRow2Y = -2.6f;
inline constexpr float kIngredientsRow3Y = -3.7f;

// Stations. The grill, the plates and the bin share the worktop row; drinks
// stand on the counter front; ingredient trays fill a 4-column grid below.
inline constexpr float kWorktopTopY = 0.85f;  // the worktop's back edge
inline constexpr Vec3 kGrill{-2.02f, kPlatesRowY + 0.12f, 0};
inline constexpr std::array<Vec3, 2> kPlates{{{-0.5f, kPlatesRowY - 0.2f, 0}, {0.98f, kPlatesRowY - 0.2f, 0}}};
inline constexpr Vec3 kTrashBin{2.32f, kPlatesRowY, 0};
inline constexpr Vec3 kCoffeeMaker{-2.1f, kDrinksRowY + 0.6f, 0};
// Drink dispensers by drink id - 1: cola, orange juice, lemonade, coffee cups.
inline constexpr std::array<Vec3, 4> kDrinkDispensers{{{-0.06f, kDrinksRowY, 0.02f}, {0.84f, kDrinksRowY, 0.02f}, {1.74f, kDrinksRowY, 0.02f}, {-0.98f, kDrinksRowY, 0.02f}}};
inline constexpr std::array<float, 4> kTrayColumnsX{-2.1f, -0.7f, 0.7f, 2.1f};
// Ingredient trays by ingredient id - 1.
inline constexpr std::array<Vec3, 10> kIngredientDispensers{{
    {-2.1f, kIngredientsRow1Y, 0},  // 1 bottom bun
    {-0.7f, kIngredientsRow1Y, 0},  // 2 patty (raw)
    {0.7f, kIngredientsRow1Y, 0},   // 3 cheese
    {-2.1f, kIngredientsRow2Y, 0},  // 4 lettuce
    {-0.7f, kIngredientsRow2Y, 0},  // 5 tomato
    {0.7f, kIngredientsRow2Y, 0},   // 6 onion
    {2.1f, kIngredientsRow2Y, 0},   // 7 bacon
    {-2.1f, kIngredientsRow3Y, 0},  // 8 pickles
    {-0.7f, kIngredientsRow3Y, 0},  // 9 egg
    {2.1f, kIngredientsRow1Y, 0},   // 10 top bun
}};
inline constexpr Vec3 kCandyJar{2.1f, kIngredientsRow3Y, 0};
inline constexpr Vec2 kTraySize{1.3f, 1.0f};

// The side the kitchen is laid out for. A left-handed player can have every
// station below the counter mirrored left to right (the customers, the seats
// and the counter stay where they are). A mirror keeps every distance between
// stations, so every rule plays the same; offsets that the stations use at run
// time (a piece's spot on the grill, the cup's spot in the coffee machine, the
// bin's penalty text) go through it too. Negating is exact in floating point,
// so a mirrored kitchen is the exact mirror image of the normal one.
struct KitchenSide {
  bool mirrored = false;
  float x(float v) const { return mirrored ? -v : v; }
  Vec3 at(Vec3 p) const { return {x(p.x), p.y, p.z}; }
};

// Depths: larger z is farther from the camera.
inline constexpr float kBackdropZ = 5;
inline constexpr float kStationZ = 0;
inline constexpr float kHeldZ = -0.5f;
inline constexpr float kEffectZ = -0.8f;

}  // namespace ss::layout
