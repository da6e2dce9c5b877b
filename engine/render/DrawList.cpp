/*
 * Flattens the scene into one list of draw items in screen pixels, in the order they are to be
 * painted. collectDrawItems gathers sprites and captions with a sort key, orders them from far to
 * near, and appends them; each canvas then follows as a walk down its object tree, so the
 * interface lies over the world. Text is measured and fitted by the render backend on the way, so
 * without a backend no text is emitted. The colour returned is the one to clear the screen with.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace ss {

namespace {

// How much larger than now the running animations of the object and its
// parents (up to a canvas, for interface objects) make it at their largest
// (1: none enlarges it). Taken over every axis, so that a picture lying in
// another plane, or turned, is covered too.
float growth(const Transform& t, bool stopAtCanvas) {
  float g = 1;
  for (const Transform* p = &t; p; p = p->parent()) {
    // The canvas's own scale is left out too, since the loop ends before reading it.
    if (stopAtCanvas && p->gameObject().getComponent<Canvas>()) break;
    const Vec3 reach = p->scaleReach(), now = p->localScale();
    float k = 1;
    // A scale near zero is skipped, as the ratio would explode. A reach of 1.5 from 1.2 now gives
    // 1.25, and a parent that will double makes it 2.5 in all.
    for (auto [r, n] : {std::pair{reach.x, now.x}, std::pair{reach.y, now.y}, std::pair{reach.z, now.z}})
      if (r > std::fabs(n) && std::fabs(n) > 1e-6f) k = std::max(k, r / std::fabs(n));
    g *= k;
  }
  return g;
}

// Needs d.w and d.h already set; when nothing grows, the reach fields keep their defaults.
void setReach(DrawItem& d, float g) {
  if (g <= 1.f) return;
  d.reachW = d.w * g;
  d.reachH = d.h * g;
}

// The sort key is kept beside the item because depth, order and sequence matter only until the
// world list is sorted.
struct Keyed {
  float depth;
  int order;
  size_t seq;
  DrawItem item;
};

void emitSprite(const Camera& cam, const SpriteRenderer& r, std::vector<Keyed>& out, size_t seq) {
  const Transform& t = r.transform();
  Vec3 axU{1, 0, 0}, axV = r.plane == QuadPlane::XY ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
  Vec3 u = t.transformVector(axU * r.size.x);
  Vec3 v = t.transformVector(axV * r.size.y);
  // Adding both edges' shares gives the upright box round the quad on screen. A 2 by 1 sprite
  // turned a quarter has u = (0, 2) and v = (-1, 0), hence w = 1 and h = 2; one seen edge-on has
  // no area and is dropped.
  float w = std::fabs(u.x) + std::fabs(v.x);
  float h = std::fabs(u.y) + std::fabs(v.y);
  if (w <= 1e-6f || h <= 1e-6f) return;
  Vec3 pivotWorld = t.transformPoint(r.offset);
  float ppu = cam.pixelsPerUnit();
  Vec2 c = cam.worldToScreen(pivotWorld);
  DrawItem d;
  d.kind = r.material.sprite == kNoSprite ? DrawItem::Kind::Rect : DrawItem::Kind::Sprite;
  d.sprite = r.material.sprite;
  d.color = r.material.color;
  d.offset = r.material.textureOffset;
  d.flipX = r.flipX;
  d.w = w * ppu;
  d.h = h * ppu;
  d.x = c.x - d.w * r.pivot.x;
  // The pivot counts from the bottom while pixels count from the top, hence 1 - pivot.y: a pivot
  // of 0 puts the whole sprite above its point.
  d.y = c.y - d.h * (1.f - r.pivot.y);
  if (d.kind == DrawItem::Kind::Sprite) setReach(d, growth(t, false));
  out.push_back({pivotWorld.z + r.depthBias, r.order, seq, std::move(d)});
}

void emitText(Engine& e, const Camera& cam, const TextMesh& tm, std::vector<Keyed>& out, size_t seq) {
  if (tm.text.empty() || !e.renderBackend()) return;
  const Transform& t = tm.transform();
  Vec3 s = t.lossyScale();
  float px = tm.characterSize * std::fabs(s.y) * cam.pixelsPerUnit();
  if (px < 1.f) return;
  DrawItem d;
  d.kind = DrawItem::Kind::Text;
  d.text = tm.text;
  d.textStyle = {px, px * tm.outlineWidth, tm.outlineColor};
  d.color = tm.textColor;
  // Glyphs are sized by the vertical scale alone, so this factor carries the rest of the width:
  // scale (2, 1) gives 2.
  float sx = std::fabs(s.x) / std::max(1e-6f, std::fabs(s.y));
  // A caption with a width to keep within shrinks to it (on one line).
  const float room = tm.maxWidth * std::fabs(s.x) * cam.pixelsPerUnit();
  if (room > 0) {
    // A caption keeps to one line: it shrinks as far as it must, and says
    // when that is past its readable size.
    const TextFitAsk ask{.text = tm.text, .pixelHeight = px,
                         .outlineWidth = d.textStyle.outlineWidth, .outlineColor = tm.outlineColor, .boxW = room,
                         .squeeze = sx, .lineSpacing = 1};
    RenderBackend& backend = *e.renderBackend();
    const FittedText fitted =
        fitText(ask, [&backend](const std::string& text, const TextStyle& st) { return backend.measureInk(text, st); });
    d.textStyle.pixelHeight = fitted.pixelHeight;
    d.textStyle.outlineWidth = fitted.outlineWidth;
    // The small allowance keeps rounding from flagging a caption that sits exactly at the limit.
    d.textTooSmall = fitted.pixelHeight < px * UiText::kDefaultMinScale - 0.01f;
  }
  // Measured after any shrinking, so that the centring below uses the final size.
  Vec2 size = e.renderBackend()->measureText(d.text, d.textStyle);
  d.w = size.x * sx;
  d.h = size.y;
  Vec3 p = t.position();
  Vec2 c = cam.worldToScreen(p);
  d.x = c.x - d.w * 0.5f;
  d.y = c.y - d.h * 0.5f;
  if (room > 0) d.textBox = {c.x - room * 0.5f, d.y, room, d.h};
  out.push_back({p.z + tm.depthBias, tm.order, seq, std::move(d)});
}

// A label's lines, fitted into its box (its rectangle unless it has one of
// its own), each line placed by the label's alignment, the block centred.
void emitUiText(RenderBackend& backend, const UiText& txt, const RectTransform& rt, float f, const DrawItem& base,
                std::vector<DrawItem>& out) {
  const Vec2 sc = rt.worldScale();
  const float k = std::fabs(sc.y) * f;  // canvas units to pixels, at the label's scale
  const float px = txt.fontSize * k;
  if (px < 1.f) return;
  PixelRect box{base.x, base.y, base.w, base.h};
  if (txt.box.x > 0) {
    // Width follows the horizontal scale and height the vertical one. A box of its own stays
    // centred on the rectangle: 120 wide in a rectangle at 100 that is 200 wide, it starts at 140.
    box.w = txt.box.x * std::fabs(sc.x) * f;
    box.x = base.x + (base.w - box.w) * 0.5f;
  }
  if (txt.box.y > 0) {
    box.h = txt.box.y * k;
    box.y = base.y + (base.h - box.h) * 0.5f;
  }
  const float sx = std::fabs(sc.x) / std::max(1e-6f, std::fabs(sc.y));
  // A label set against one side keeps its margin there: its ink starts a
  // margin in from the box's edge, so it has that much less room.
  float room = box.w;
  if (txt.align != TextAlign::Center) {
    const TextStyle designed{px, txt.outlineWidth * k, txt.outlineColor};
    // Half the gap between the measured text and its ink is the margin on one side: 110 against
    // 100 takes 5 pixels from the room when sx is 1.
    room -= (backend.measureText(txt.text, designed).x - backend.measureInk(txt.text, designed).x) * 0.5f * sx;
  }
  const float least = (txt.minFontSize > 0 ? txt.minFontSize : txt.fontSize * UiText::kDefaultMinScale) * k;
  const TextFitAsk ask{.text = txt.text,
                       .fit = txt.fit,
                       .pixelHeight = px,
                       .minPixelHeight = least,
                       .outlineWidth = txt.outlineWidth * k,
                       .outlineColor = txt.outlineColor,
                       .boxW = room,
                       .boxH = box.h,
                       .squeeze = sx,
                       .lineSpacing = txt.lineSpacing};
  const FittedText& fitted =
      txt.fitted(ask, [&backend](const std::string& t, const TextStyle& s) { return backend.measureInk(t, s); });
  const size_t n = fitted.lines.size();
  for (size_t i = 0; i < n; ++i) {
    // An empty line draws nothing but still holds its place, because the offsets below count by i.
    if (fitted.lines[i].empty()) continue;
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.text = fitted.lines[i];
    d.textStyle = {fitted.pixelHeight, fitted.outlineWidth, txt.outlineColor};
    d.color = txt.textColor;
    const Vec2 m = backend.measureText(d.text, d.textStyle);
    d.w = m.x * sx;
    d.h = m.y;
    const float centre = box.y + box.h * 0.5f;
    if (n == 1) {
      d.y = centre - d.h * 0.5f;
    } else {
      // Offsets are spread evenly about the middle: three lines with a step of 20 sit at -20, 0
      // and 20, two lines at -10 and 10.
      const float offset = (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * fitted.lineStep;
      d.y = centre + offset - d.h * 0.5f;
    }
    if (txt.align == TextAlign::Left) d.x = box.x;
    else if (txt.align == TextAlign::Right) d.x = box.x + box.w - d.w;
    else d.x = box.x + box.w * 0.5f - d.w * 0.5f;
    d.textBox = box;
    d.textTooSmall = fitted.tooSmall;
    out.push_back(std::move(d));
  }
}

void emitUi(Engine& e, const Canvas& canvas, GameObject& obj, std::vector<DrawItem>& out) {
  // Looking at this object alone is enough: the walk starts at a canvas active in its hierarchy,
  // and returning here leaves out everything below an inactive object.
  if (!obj.activeSelf()) return;
  auto* rt = obj.getComponent<RectTransform>();
  if (rt) {
    float f = canvas.scaleFactor();
    Rect r = rt->drawnRect();
    float H = static_cast<float>(e.screenHeight());
    DrawItem base;
    base.x = r.x * f;
    // Canvas y grows upwards from the bottom, so the rectangle's top edge is what gets flipped: y
    // 10 and height 20 at factor 2 on a 1000-pixel screen give 940.
    base.y = H - (r.y + r.h) * f;
    base.w = r.w * f;
    base.h = r.h * f;
    // Too small a rectangle skips only this object's own drawing; its children are still visited.
    // Raw image, image and text go in that order, so the text ends up on top.
    if (base.w > 0.5f && base.h > 0.5f) {
      if (auto* raw = obj.getComponent<UiRawImage>(); raw && raw->enabled() && raw->texture) {
        DrawItem d = base;
        d.kind = DrawItem::Kind::Raw;
        d.raw = raw->texture;
        d.color = raw->tint;
        out.push_back(std::move(d));
      }
      if (auto* img = obj.getComponent<UiImage>(); img && img->enabled()) {
        DrawItem d = base;
        d.kind = img->sprite == kNoSprite ? DrawItem::Kind::Rect : DrawItem::Kind::Sprite;
        d.sprite = img->sprite;
        d.color = img->tint;
        // Taken before the fill trims the item, so the reach is that of the full picture.
        if (d.kind == DrawItem::Kind::Sprite) setReach(d, growth(obj.transform(), true));
        float fill = clamp01(img->fillAmount);
        // The texture range is cut together with the size, so the picture is cropped, not
        // squeezed. At 0.25, a horizontal fill keeps the left quarter; a vertical one keeps the
        // bottom quarter, moving y down by three quarters of the height.
        if (img->fillMethod == FillMethod::Horizontal) {
          d.u1 = fill;
          d.w *= fill;
        } else if (img->fillMethod == FillMethod::Vertical) {
          d.v0 = 1.f - fill;
          d.y += d.h * (1.f - fill);
          d.h *= fill;
        }
        if (d.w > 0.25f && d.h > 0.25f) out.push_back(std::move(d));
      }
      if (auto* txt = obj.getComponent<UiText>(); txt && txt->enabled() && !txt->text.empty() && e.renderBackend())
        emitUiText(*e.renderBackend(), *txt, *rt, f, base, out);
    }
  }
  // Children come after their parent and so are painted over it, even when the parent has no
  // RectTransform and draws nothing.
  for (GameObject* child : obj.transform().children()) emitUi(e, canvas, *child, out);
}

}  // namespace

Color collectDrawItems(Engine& e, std::vector<DrawItem>& out) {
  Camera* cam = e.scene().mainCamera();
  Color clear = cam ? cam->background : Color{0, 0, 0, 1};
  std::vector<Keyed> world;
  std::vector<Canvas*> canvases;
  size_t seq = 0;
  e.forEachLiveObject([&](GameObject& obj) {
    if (!obj.activeInHierarchy()) return;
    for (const auto& c : obj.components()) {
      if (!c->enabled()) continue;
      // Without a main camera the world is left out, but canvases are still collected.
      if (cam) {
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c.get())) emitSprite(*cam, *sr, world, seq++);
        else if (auto* tm = dynamic_cast<TextMesh*>(c.get())) emitText(e, *cam, *tm, world, seq++);
      }
      if (auto* cv = dynamic_cast<Canvas*>(c.get())) canvases.push_back(cv);
    }
  });
  // Farther (larger z) first; equal depth by order, then creation.
  std::stable_sort(world.begin(), world.end(), [](const Keyed& a, const Keyed& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  // Items are appended, so whatever the caller left in out stays ahead of them.
  for (auto& k : world) out.push_back(std::move(k.item));
  // Stable, so canvases with the same sortOrder keep the order in which they were found.
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : canvases) emitUi(e, *c, c->gameObject(), out);
  return clear;
}

}  // namespace ss
