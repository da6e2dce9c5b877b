#include "customers/OrderBubble.h"

#include <algorithm>

#include "matchmodel/Ingredients.h"

namespace ss::order_bubble {

namespace {
using ingredients::kBottomBun;
using ingredients::kTopBun;
constexpr float kGap = 0.04f;          // between the stack and the drink
constexpr float kDrinkWidth = 0.4f;    // a drink beside a stack
}  // namespace

Layout arrange(const std::vector<int>& recipe, bool withDrink) {
  Layout out;
  const float right = withDrink ? kRight - kDrinkWidth - kGap : kRight;
  const float width = right - kLeft;
  const float x = (kLeft + right) * 0.5f;

  float buns = 0;
  int fillings = 0;
  for (int id : recipe) {
    if (id == kBottomBun) buns += kBottomBunBand;
    else if (id == kTopBun) buns += kTopBunBand;
    else ++fillings;
  }
  const float room = std::max(0.f, (kTop - kBottom) - buns);
  const float fillingBand = fillings > 0 ? std::min(kMaxFillingBand, room / static_cast<float>(fillings)) : 0;
  float total = buns + fillingBand * static_cast<float>(fillings);
  // A recipe too long for the bubble shrinks as a whole rather than spilling out.
  const float squeeze = total > kTop - kBottom ? (kTop - kBottom) / total : 1.f;
  total *= squeeze;

  float y = (kTop + kBottom) * 0.5f - total * 0.5f;
  for (int id : recipe) {
    const float band = squeeze * (id == kBottomBun ? kBottomBunBand : id == kTopBun ? kTopBunBand : fillingBand);
    const float h = band * kPictureOverBand;
    // A bun's picture sits on its band's outer edge (the dome rises, the base rests).
    const float cy = id == kTopBun ? y + band - h * 0.5f : id == kBottomBun ? y + h * 0.5f : y + band * 0.5f;
    out.layers.push_back({.centre = {x, cy}, .size = {width, h}, .band = band});
    y += band;
  }
  out.stackCentre = {x, (kTop + kBottom) * 0.5f};
  out.stackSize = {width + 0.06f, total + 0.08f};
  if (withDrink) {
    out.drinkWidth = kDrinkWidth;
    out.drinkCentre = {kRight - kDrinkWidth * 0.5f, kBottom + 0.32f};
  }
  return out;
}

}  // namespace ss::order_bubble
