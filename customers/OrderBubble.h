// Where the order's pictures go inside a request bubble, so that a player can
// read every layer of the ordered stack at arm's length on a phone: the
// recipe is drawn as an exploded stack across the bubble, bottom first, with
// the two buns kept slim (every product has them) and the room shared out
// among the fillings; a drink stands beside the stack.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ss::order_bubble {

// The part of the bubble that pictures may use, in the bubble's own units as
// seen from the camera (x right, y up), around the bubble object's origin.
inline constexpr float kLeft = -0.61f, kRight = 0.57f, kBottom = -0.58f, kTop = 0.58f;

// A layer's band: the height of the stack it takes. Its picture is drawn a
// little taller than its band, so that the layers overlap like a real stack.
inline constexpr float kBottomBunBand = 0.1f;
inline constexpr float kTopBunBand = 0.14f;
inline constexpr float kMaxFillingBand = 0.3f;
inline constexpr float kPictureOverBand = 1.5f;

struct Layer {
  Vec2 centre;  // of the layer's picture
  Vec2 size;    // of the layer's picture
  float band = 0;
};

struct Layout {
  std::vector<Layer> layers;  // bottom first, one per recipe place
  Vec2 stackCentre, stackSize;  // the whole stack's box, for its backing
  Vec2 drinkCentre;
  float drinkWidth = 0;  // the drink picture's width; 0 without a drink
};

// The top and bottom buns are ids 10 and 1; anything else is a filling.
Layout arrange(const std::vector<int>& recipe, bool withDrink);

}  // namespace ss::order_bubble
