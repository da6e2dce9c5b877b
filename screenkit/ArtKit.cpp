// Shared painting helpers for the game's pictures.
#include "screenkit/ArtKit.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/draw/DetMath.h"
#include "engine/ui/Ui.h"

namespace ss::art {

const draw::Font* font() {
  // The load is tried once, at the first call, and its result is kept for the whole run. A failed
  // load is kept too, so every later call returns null without trying again.
  static const std::optional<draw::Font> f = draw::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  return f ? &*f : nullptr;
}

SpriteId paintOnce(SpriteRegistry& reg, const std::string& name, int w, int h, const std::function<void(Painter&, float, float)>& fn) {
  // The name alone decides: when it is already registered, the size and fn given here are ignored.
  // Pictures that differ in colour or size therefore need different names.
  if (reg.has(name)) return reg.find(name);
  // Painted when first shown, at its size on screen: the design of w x h fills the image.
  return reg.define(name, w, h, [w, h, fn](int pw, int ph) {
    draw::Image img(pw, ph);
    Painter p(img);
    // fn always draws in design units. A 200 x 100 design shown at 400 x 200 gets a scale of 2
    // both ways, and fn is still told 200 x 100.
    if (pw != w || ph != h) p.scale(static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h));
    fn(p, static_cast<float>(w), static_cast<float>(h));
    return img;
  });
}

SpriteId paintFlat(SpriteRegistry& reg, const std::string& name, int w, int h, const std::function<void(Painter&, float, float)>& fn) {
  if (reg.has(name)) return reg.find(name);
  // Differs from paintOnce only in the AtDesignSize argument.
  return reg.define(
      name, w, h,
      [w, h, fn](int pw, int ph) {
        draw::Image img(pw, ph);
        Painter p(img);
        if (pw != w || ph != h) p.scale(static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h));
        fn(p, static_cast<float>(w), static_cast<float>(h));
        return img;
      },
      SpriteRegistry::Painting::AtDesignSize);
}

Color ink(Color base) { return draw::darker(base, 0.62f); }

void toon(Painter& p, const Path& path, Color base, bool shine, float outline) {
  // The body gradient spans the path's own bounds, so a shape gets its full light-to-dark range
  // wherever it sits.
  const draw::RectF b = path.bounds();
  p.fill(path, Paint::linear({0, b.y}, {0, b.y + b.h},
                             {{0.0f, draw::lighter(base, 0.22f)}, {0.45f, base}, {1.0f, draw::darker(base, 0.18f)}}));
  p.innerShadow(path, draw::Shadow{.color = draw::withAlpha(draw::darker(base, 0.5f), 0.5f), .blur = 3.0f, .dx = 0, .dy = -5});
  if (shine) p.gloss(path, draw::Gloss{.strength = 0.45f, .height = 0.45f, .inset = 0.12f});
  // The ink goes on last, over the edges of the fill, inner shade and gloss. An outline of 0 or
  // less leaves it out.
  if (outline > 0) p.stroke(path, ink(base), outline);
}

void buttonBody(Painter& p, float x, float y, float w, float h, float radius, Color base) {
  // Lip and face are the same size, one lipH apart. With h = 100 the face covers y to y + 92 and
  // the lip y + 8 to y + 100, so an 8 high strip of lip shows below and the body stays within h.
  const float lipH = h * 0.08f;
  const Path lip = Path::roundedRect(x, y + lipH, w, h - lipH, radius);
  const Path face = Path::roundedRect(x, y, w, h - lipH, radius);
  p.shadow(lip, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 6, .dx = 0, .dy = 5});
  p.fill(lip, draw::darker(base, 0.38f));
  p.fill(face, Paint::linear(0, y, 0, y + h - lipH, draw::lighter(base, 0.28f), draw::darker(base, 0.04f)));
  p.innerShadow(face, draw::Shadow{.color = draw::withAlpha(draw::lighter(base, 0.6f), 0.7f), .blur = 2, .dx = 0, .dy = 3});
  p.gloss(face, draw::Gloss{.strength = 0.42f, .height = 0.48f, .inset = 0.06f});
  p.stroke(lip, ink(base), 4);
  p.stroke(face, ink(base), 4);
}

void card(Painter& p, float x, float y, float w, float h, float radius, Color fill, Color rim) {
  const Path outer = Path::roundedRect(x, y, w, h, radius);
  p.shadow(outer, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 10, .dx = 0, .dy = 8});
  p.fill(outer, Paint::linear(0, y, 0, y + h, draw::lighter(rim, 0.15f), draw::darker(rim, 0.15f)));
  p.stroke(outer, ink(rim), 5);
  const float inset = 16;
  // The rim takes 16 off each side, so a card must be more than 32 wide and high to have an inner
  // panel.
  const Path inner = Path::roundedRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius * 0.7f);
  // This gradient runs over the whole card's height, not the panel's, so the panel shows only its
  // middle part.
  p.fill(inner, Paint::linear(0, y, 0, y + h, draw::lighter(fill, 0.08f), draw::darker(fill, 0.06f)));
  p.innerShadow(inner, draw::Shadow{.color = {0, 0, 0, 0.25f}, .blur = 6, .dx = 0, .dy = 5});
  p.stroke(inner, draw::withAlpha(ink(rim), 0.6f), 3);
}

float textWidth(std::string_view text, float px) {
  const draw::Font* f = font();
  // Without a font every text measures 0, so fittedSize keeps the design size and ellipsized
  // returns the text whole for any width of 0 or more.
  return f ? f->measure(text, px).width : 0.f;
}

float fittedSize(std::string_view text, float designPx, float width) {
  const float w = textWidth(text, designPx);
  // A width of 0 or less counts as no limit here. Otherwise a text 200 wide at size 40 with 100 to
  // fill starts at 20, and if it is still too wide goes on to 19.4. The steps end once the size is
  // 1 or less, even if the text is still too wide.
  if (w <= width || w <= 0 || width <= 0) return designPx;
  // Text width grows with its size, a little less than in proportion (hinting):
  // step down until it fits.
  float px = designPx * width / w;
  while (px > 1 && textWidth(text, px) > width) px *= 0.97f;
  return px;
}

void fitToRect(UiText& label, float designPx) {
  const RectTransform* rt = label.gameObject().getComponent<RectTransform>();
  if (!rt) return;
  // Starts from designPx, not from the label's current size, so a label shrunk for a long text
  // grows back for a shorter one. It has to be called again after the text or the rectangle
  // changes.
  label.fontSize = fittedSize(label.text, designPx, rt->rect().w);
}

std::string ellipsized(std::string_view text, float px, float width) {
  if (textWidth(text, px) <= width) return std::string(text);
  static constexpr std::string_view kEllipsis = "\u2026";
  // Where a cut may fall: between two characters (never inside one's bytes).
  std::vector<size_t> cuts{0};
  // In UTF-8 the bytes after a character's first have 10 as their top bits, so they are passed
  // over. The end of the text is not listed as a cut, because the whole text is already known to
  // be too wide.
  for (size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) cuts.push_back(i);
  auto with = [&](size_t cut) {
    std::string t(text.substr(0, cut));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t + std::string(kEllipsis);
  };
  // The longest start that fits with the ellipsis (widths grow with length).
  size_t lo = 0, hi = cuts.size() - 1;
  while (lo < hi) {
    // Rounds up so that the range shrinks each time: with lo = 0 and hi = 1, rounding down would
    // give mid = 0, and lo = mid would loop for ever.
    const size_t mid = (lo + hi + 1) / 2;
    if (textWidth(with(cuts[mid]), px) <= width) lo = mid;
    else hi = mid - 1;
  }
  // Cut 0 is reached without being measured, so when nothing fits the result is the ellipsis
  // alone, even if that is wider than the width.
  return with(cuts[lo]);
}

namespace {
// Guards letteringWatcher, which letters reads on whatever thread is painting.
std::mutex watchGuard;
std::function<void(const LetteringSeen&)> letteringWatcher;
}  // namespace

void watchLettering(std::function<void(const LetteringSeen&)> watcher) {
  const std::lock_guard<std::mutex> lock(watchGuard);
  letteringWatcher = std::move(watcher);
}

float letteringWidth(std::string_view text, const Lettering& s) {
  // Measures the fitted style, so the result agrees with what letters paints and reports.
  const Lettering f = fitted(text, s);
  return textWidth(text, f.px) + std::max(0.f, f.outlineWidth);
}

Lettering fitted(std::string_view text, const Lettering& s) {
  Lettering out = s;
  // Besides meaning no limit, this keeps the divisions by s.px below from dividing by 0.
  if (s.maxWidth <= 0 || s.px <= 0) return out;
  // The outline is a stroke centred on the glyphs' edges: half of it reaches
  // out on each side.
  auto width = [&](float px) { return textWidth(text, px) + std::max(0.f, s.outlineWidth) * px / s.px; };
  if (width(s.px) <= s.maxWidth) return out;
  // The outline shrinks with the text. At px 48 with outline 6, a text 294 wide measures 300; a
  // maxWidth of 150 gives px 24, outline 3 and half the shadow offset.
  float px = s.px * s.maxWidth / width(s.px);
  while (px > 1 && width(px) > s.maxWidth) px *= 0.97f;
  const float k = px / s.px;
  out.px = px;
  out.outlineWidth = s.outlineWidth * k;
  out.shadowDy = s.shadowDy * k;
  return out;
}

void letters(Painter& p, std::string_view text, float cx, float cy, const Lettering& style) {
  const draw::Font* f = font();
  if (!f) return;
  const Lettering s = fitted(text, style);
  {
    // The watcher runs with the lock held, so it must not call letters or watchLettering itself:
    // the mutex is not recursive. The block ends before the painting, which needs no lock.
    const std::lock_guard<std::mutex> lock(watchGuard);
    if (letteringWatcher)
      letteringWatcher(
          {std::string(text), style.px, s.px, textWidth(text, s.px) + std::max(0.f, s.outlineWidth), style.maxWidth, style.outlineWidth});
  }
  const draw::TextMetrics m = f->measure(text, s.px);
  const float x = cx - m.width * 0.5f;
  // Puts the middle of the ascent-to-descent box at cy. With ascent 40, descent 10 and cy 100 the
  // baseline is 115, and the box runs from 75 to 125.
  const float base = cy + (m.ascent - m.descent) * 0.5f;
  const Path glyphs = f->textPath(text, s.px, x, base);
  if (s.shadowDy > 0)
    p.shadow(glyphs, draw::Shadow{.color = draw::withAlpha(s.outline, 0.8f), .blur = 1.5f, .dx = 0, .dy = s.shadowDy});
  // Stroked before the fill, which then covers the inner half of the stroke. Only the outer half
  // shows, and the letters keep their full weight.
  if (s.outlineWidth > 0) p.stroke(glyphs, s.outline, draw::StrokeStyle{.width = s.outlineWidth, .join = draw::LineJoin::Round});
  p.fill(glyphs, Paint::linear(0, base - m.ascent, 0, base, s.top, s.bottom));
}

void coinIcon(Painter& p, float cx, float cy, float r) {
  const Color gold = Color::rgb(0xFFC531);
  const Path outer = Path::circle(cx, cy, r);
  p.shadow(outer, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = r * 0.12f, .dx = 0, .dy = r * 0.1f});
  p.fill(outer, Paint::radialFocal({cx, cy}, r, {cx - r * 0.35f, cy - r * 0.4f},
                                   {{0.0f, Color::rgb(0xFFF3B0)}, {0.55f, gold}, {1.0f, Color::rgb(0xD88A0B)}}));
  p.stroke(outer, Color::rgb(0x8A5205), r * 0.1f);
  p.stroke(Path::circle(cx, cy, r * 0.72f), draw::withAlpha(Color::rgb(0xB86E06), 0.8f), r * 0.07f);
  Lettering l{.px = r * 1.15f, .top = Color::rgb(0xFFF6C8), .bottom = Color::rgb(0xF5B21C),
              .outline = Color::rgb(0xA0620A), .outlineWidth = r * 0.12f, .shadowDy = 0};
  // Painted before the gloss, so the shine lies over the sign as well as the metal. Without a font
  // the coin is simply left blank.
  letters(p, "$", cx, cy, l);
  p.gloss(outer, draw::Gloss{.strength = 0.5f, .height = 0.45f, .inset = 0.2f});
}

void clockIcon(Painter& p, float cx, float cy, float r) {
  const Path face = Path::circle(cx, cy, r);
  p.shadow(face, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = r * 0.12f, .dx = 0, .dy = r * 0.1f});
  p.fill(face, Paint::linear(0, cy - r, 0, cy + r, Color::rgb(0x7FD3FF), Color::rgb(0x2D8FD8)));
  p.stroke(face, Color::rgb(0x164A7A), r * 0.1f);
  p.circle(cx, cy, r * 0.74f, Paint::linear(0, cy - r, 0, cy + r, Color::rgb(0xFFFFFF), Color::rgb(0xE3EEF7)));
  for (int i = 0; i < 12; ++i) {
    const double a = static_cast<double>(i) * draw::kPi / 6.0;
    // Angles run clockwise from the top, and y grows downwards, hence the minus on the cosine: i =
    // 0 gives the mark straight up, i = 3 the one on the right.
    const float s = static_cast<float>(draw::detSin(a)), c = static_cast<float>(draw::detCos(a));
    p.line(cx + s * r * 0.6f, cy - c * r * 0.6f, cx + s * r * 0.68f, cy - c * r * 0.68f, r * 0.05f, Color::rgb(0x2A5C88));
  }
  p.line(cx, cy, cx, cy - r * 0.5f, r * 0.1f, Color::rgb(0x203040));
  p.line(cx, cy, cx + r * 0.36f, cy + r * 0.1f, r * 0.1f, Color::rgb(0xE8412E));
  p.circle(cx, cy, r * 0.08f, Color::rgb(0x203040));
}

void goalIcon(Painter& p, float cx, float cy, float r) {
  const Path outer = Path::circle(cx, cy, r);
  p.shadow(outer, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = r * 0.12f, .dx = 0, .dy = r * 0.1f});
  const Color reds[] = {Color::rgb(0xF0483A), Color::rgb(0xFFFFFF), Color::rgb(0xF0483A), Color::rgb(0xFFFFFF)};
  // Largest first, since each disc covers the middle of the one before: the radii are 1, 0.76,
  // 0.52 and 0.28 of r. The red centre at 0.2 then leaves a thin white ring.
  for (int i = 0; i < 4; ++i) p.circle(cx, cy, r * (1.0f - 0.24f * static_cast<float>(i)), reds[i]);
  p.circle(cx, cy, r * 0.2f, Color::rgb(0xF0483A));
  p.stroke(outer, Color::rgb(0x7A1A12), r * 0.1f);
  p.gloss(outer, draw::Gloss{.strength = 0.4f, .height = 0.45f, .inset = 0.2f});
}

void starShape(Painter& p, float cx, float cy, float r, Color base) {
  const Path s = Path::star(cx, cy, 5, r, r * 0.48f);
  p.shadow(s, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = r * 0.1f, .dx = 0, .dy = r * 0.08f});
  p.fill(s, Paint::linear(0, cy - r, 0, cy + r, draw::lighter(base, 0.35f), draw::darker(base, 0.1f)));
  p.gloss(s, draw::Gloss{.strength = 0.45f, .height = 0.5f, .inset = 0.2f});
  p.stroke(s, ink(base), draw::StrokeStyle{.width = r * 0.09f, .join = draw::LineJoin::Round});
}

}  // namespace ss::art
