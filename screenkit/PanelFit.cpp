// Fits a panel between the top bar and the screen's bottom edge.
#include "screenkit/PanelFit.h"

#include <algorithm>

namespace ss {

void PanelFit::awake() {
  // Kept apart from the live position, which fit() rewrites: each fit starts from the design
  // height, so shifts do not add up.
  if (auto* rt = gameObject().getComponent<RectTransform>()) designY_ = rt->anchoredPosition.y;
  fit();
}

void PanelFit::fit() {
  auto* rt = gameObject().getComponent<RectTransform>();
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return;
  const float h = canvas->rect().h;
  const auto& [topReserved, bottomReserved, contentTop, builtBottom] = settings;
  const float contentBottom = std::min(builtBottom, addedBottom_);
  const float need = contentTop - contentBottom;
  const float room = h - topReserved - bottomReserved;
  // With content from 500 to -500, need is 1000; a canvas 936 high leaves room 800 under the
  // default margins, so s is 0.8 and both limits below become -52.
  const float s = need > 0 && room < need ? std::max(room, 1.f) / need : 1.f;
  const float highest = h / 2 - topReserved - contentTop * s;
  const float lowest = -h / 2 + bottomReserved - contentBottom * s;
  // Rounding can put lowest just above highest, which std::clamp does not allow, so the midpoint
  // is used then.
  rt->anchoredPosition.y = lowest > highest ? (lowest + highest) / 2 : std::clamp(designY_, lowest, highest);
  transform().setLocalScale({s, s, 1});
}

}  // namespace ss
