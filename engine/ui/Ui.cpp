/*
 * Works out where interface rectangles lie in canvas units and converts points between canvas
 * units and screen pixels. A rectangle is laid out recursively from its parents up to the canvas,
 * whose size is the screen divided by its scale factor. Scales and a pressed button's shrink are
 * applied afterwards, and tap areas and screen centres come from that drawn result. Layout is not
 * stored, so a query walks the parents again; fitted text lines are kept between calls.
 */
#include "engine/ui/Ui.h"

#include <algorithm>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace ss {

// Blends the two ratios as logarithms, so twice as wide and half as high cancel out at 0.5. With a
// 1080 by 1920 reference, a 2160 by 1920 screen then gives 2^0.5, about 1.41.
float Canvas::scaleFactor() const {
  auto& e = engine();
  float lw = std::log2(static_cast<float>(e.screenWidth()) / referenceResolution.x);
  float lh = std::log2(static_cast<float>(e.screenHeight()) / referenceResolution.y);
  return std::exp2(lerp(lw, lh, matchWidthOrHeight));
}

Rect Canvas::rect() const {
  auto& e = engine();
  float s = scaleFactor();
  return {0, 0, static_cast<float>(e.screenWidth()) / s, static_cast<float>(e.screenHeight()) / s};
}

Canvas* RectTransform::canvas() const {
  for (GameObject* o = &gameObject(); o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (auto* c = o->getComponent<Canvas>()) return c;
  return nullptr;
}

Rect RectTransform::rect() const {
  GameObject& self = gameObject();
  if (auto* c = self.getComponent<Canvas>()) return c->rect();
  Rect parent;
  // If the direct parent has no RectTransform, the nearest canvas stands in; with no canvas
  // either, the parent is an empty rectangle at the origin.
  Transform* pt = self.transform().parent();
  RectTransform* prt = pt ? pt->gameObject().getComponent<RectTransform>() : nullptr;
  if (prt) {
    parent = prt->rect();
  } else if (Canvas* c = canvas()) {
    parent = c->rect();
  }
  float ax0 = parent.x + anchorMin.x * parent.w, ax1 = parent.x + anchorMax.x * parent.w;
  float ay0 = parent.y + anchorMin.y * parent.h, ay1 = parent.y + anchorMax.y * parent.h;
  // sizeDelta adds to the anchored span: anchors 0 and 1 in a 1000-wide parent with a sizeDelta of
  // -40 give 960, while equal anchors leave sizeDelta as the whole size.
  float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
  float px = lerp(ax0, ax1, pivot.x) + anchoredPosition.x;
  float py = lerp(ay0, ay1, pivot.y) + anchoredPosition.y;
  return {px - w * pivot.x, py - h * pivot.y, w, h};
}

Vec2 RectTransform::worldScale() const {
  Vec2 s{1, 1};
  for (const Transform* t = &transform(); t; t = t->parent()) {
    s.x *= t->localScale().x;
    s.y *= t->localScale().y;
    if (t->gameObject().getComponent<Canvas>()) break;
  }
  return s;
}

Rect RectTransform::drawnRect() const {
  Rect r = rect();
  Vec2 a{r.x, r.y}, b{r.x + r.w, r.y + r.h};
  for (const Transform* t = &transform(); t; t = t->parent()) {
    GameObject& g = t->gameObject();
    if (g.getComponent<Canvas>()) break;
    auto* rt = g.getComponent<RectTransform>();
    if (!rt) continue;
    Rect pr = rt->rect();
    Vec2 pv{pr.x + pr.w * rt->pivot.x, pr.y + pr.h * rt->pivot.y};
    Vec3 sc = t->localScale();
    float extra = 1.f;
    if (auto* btn = g.getComponent<UiButton>(); btn && btn->pressed()) extra = btn->pressedScale;
    a = {pv.x + (a.x - pv.x) * sc.x * extra, pv.y + (a.y - pv.y) * sc.y * extra};
    b = {pv.x + (b.x - pv.x) * sc.x * extra, pv.y + (b.y - pv.y) * sc.y * extra};
  }
  // A negative scale swaps the corners, so the smaller one becomes the origin and the size stays
  // positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void UiText::dump(nlohmann::json& out) const {
  out["text"] = text;
  out["alpha"] = textColor.a;
}

const FittedText& UiText::fitted(const TextFitAsk& ask, const InkMeasure& ink) const {
  TextFitAsk key = ask;
  // The caller's characters may be gone by the next call, so the key drops the view and the text
  // is compared with an owned copy.
  key.text = {};
  if (!hasFitted_ || key != fittedAsk_ || ask.text != fittedText_) {
    fitted_ = fitText(ask, ink);
    fittedText_ = std::string(ask.text);
    fittedAsk_ = key;
    hasFitted_ = true;
  }
  return fitted_;
}

void UiImage::dump(nlohmann::json& out) const {
  out["fillAmount"] = fillAmount;
  out["alpha"] = tint.a;
}

void UiButton::click() {
  if (!interactable) return;
  auto handlers = onClick;  // a handler may change the list
  for (auto& h : handlers)
    if (h) h();
}

Rect UiButton::tapRect(const RectTransform& rt) const {
  Rect r = rt.drawnRect();
  // A button scaled to nothing (waiting to pop in) has no tap area at all.
  if (r.w <= 0.5f || r.h <= 0.5f) return r;
  // Growth is shared by both sides: 60 wide with a minimum of 100 moves x by -20.
  const float w = std::max(r.w, minTapSize.x), h = std::max(r.h, minTapSize.y);
  return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

void UiButton::dump(nlohmann::json& out) const { out["interactable"] = interactable; }

namespace Ui {
Vec2 screenToCanvas(const Canvas& c, Vec2 s) {
  float f = c.scaleFactor();
  return {s.x / f, (static_cast<float>(c.engine().screenHeight()) - s.y) / f};
}

Vec2 screenCenter(const RectTransform& rt) {
  Rect r = rt.drawnRect();
  Canvas* c = rt.canvas();
  float f = c ? c->scaleFactor() : 1.f;
  // Reverses screenToCanvas: scaled to pixels first, then flipped against the screen height.
  return {(r.x + r.w * 0.5f) * f, static_cast<float>(rt.engine().screenHeight()) - (r.y + r.h * 0.5f) * f};
}
}  // namespace Ui

}  // namespace ss
