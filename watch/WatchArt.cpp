/*
 * Paints the watch view's buttons, marks, knob and pills, and hands out shared textures. The round
 * pictures go through keptRound, which settles the size and supplies centre and radius; the pill
 * goes to kept directly. kept looks the key up in kept_ and runs the painting function only when
 * that entry is still empty. Whatever changes a picture's look must therefore be part of its key,
 * or callers get an earlier painting back.
 */
#include "watch/WatchArt.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Painter.h"

namespace ss::watch {
namespace {

using draw::Color;
using draw::Paint;
using draw::Painter;

constexpr unsigned kInk = 0x3B2416;      // the game's dark brown outline
constexpr unsigned kButton = 0xF29B30;   // warm orange
constexpr unsigned kGlyph = 0xFFFFFF;

// Clamping keeps edge samples from taking in the opposite edge, and bilinear filtering smooths a
// picture drawn at a fractional size, as WatchView does after cutting its sizes to whole pixels.
std::shared_ptr<RawTexture> wrap(draw::Image image) {
  auto raw = std::make_shared<RawTexture>();
  raw->image = std::move(image);
  raw->clampWrap = true;
  raw->bilinear = true;
  return raw;
}

// Every measure is a share of `r` from the centre, so a glyph scales with its button: with c and r
// at 50, the play triangle runs from x 36 to 72.5.
void paintGlyph(Painter& p, Glyph g, float c, float r) {
  const Paint white{Color::rgb(kGlyph)};
  switch (g) {
    case Glyph::Back:
      p.line(c + r * 0.35f, c, c - r * 0.35f, c, r * 0.2f, white);
      p.line(c - r * 0.35f, c, c - r * 0.02f, c - r * 0.33f, r * 0.2f, white);
      p.line(c - r * 0.35f, c, c - r * 0.02f, c + r * 0.33f, r * 0.2f, white);
      break;
    case Glyph::Play:
      p.polygon({{c - r * 0.28f, c - r * 0.42f}, {c + r * 0.45f, c}, {c - r * 0.28f, c + r * 0.42f}}, white);
      break;
    case Glyph::Pause:
      p.roundedRect(c - r * 0.36f, c - r * 0.4f, r * 0.24f, r * 0.8f, r * 0.06f, white);
      p.roundedRect(c + r * 0.12f, c - r * 0.4f, r * 0.24f, r * 0.8f, r * 0.06f, white);
      break;
    case Glyph::Replay: {
      draw::Path arc;
      arc.arc(c, c, r * 0.36f, -2.4f, 2.0f);
      p.stroke(arc, white, draw::StrokeStyle{.width = r * 0.16f});
      // The arrowhead sits where the arc starts, so this angle and radius must match those given
      // to arc.arc. With r at 50 the tip's base point is about 13.3 left of the centre and 12.2
      // off it in y.
      const float ax = c + r * 0.36f * std::cos(-2.4f), ay = c + r * 0.36f * std::sin(-2.4f);
      p.polygon({{ax - r * 0.22f, ay - r * 0.02f}, {ax + r * 0.16f, ay - r * 0.16f}, {ax + r * 0.02f, ay + r * 0.22f}}, white);
      break;
    }
  }
}

}  // namespace

template <class PaintFn>
std::shared_ptr<RawTexture> WatchArt::kept(Key key, int w, int h, PaintFn paint) {
  // A new key gets an empty slot, which the last line fills through this same reference.
  std::shared_ptr<RawTexture>& picture = kept_[key];
  if (picture) return picture;
  draw::Image img(w, h);
  Painter p(img);
  paint(p);
  return picture = wrap(std::move(img));
}

template <class PaintFn>
std::shared_ptr<RawTexture> WatchArt::keptRound(Kind kind, int variant, int px, PaintFn paint) {
  // Raised before the key is built, so requests for 3 and for 8 pixels share one entry.
  px = std::max(8, px);
  return kept({kind, variant, px, 0}, px, px, [&](Painter& p) { paint(p, px * 0.5f, px * 0.5f); });
}

// The glyph's number is the variant in the key, which keeps Play and Pause of one size apart.
// Layers go from back to front: shadow, disc, gloss, glyph. The disc stops at 0.9 of the radius to
// leave room for outline and shadow.
std::shared_ptr<RawTexture> WatchArt::button(Glyph glyph, int px) {
  return keptRound(Kind::Button, static_cast<int>(glyph), px, [&](Painter& p, float c, float r) {
    const draw::Path disc = draw::Path::circle(c, c, r * 0.9f);
    p.shadow(disc, {.color = Color::rgb(0, 0.35f), .blur = r * 0.05f, .dx = 0, .dy = r * 0.05f});
    p.fillOutlined(disc, Paint::linear(c, c - r, c, c + r, Color::rgb(0xFFB54D), Color::rgb(kButton)),
                   Paint{Color::rgb(kInk)}, r * 0.08f);
    p.gloss(disc, {.strength = 0.35f, .height = 0.45f, .inset = 0.15f});
    paintGlyph(p, glyph, c, r);
  });
}

std::shared_ptr<RawTexture> WatchArt::touchMark(int px) {
  return keptRound(Kind::TouchMark, 0, px, [&](Painter& p, float c, float r) {
    // Opacity falls from 0.85 at the centre to 0.55 just past halfway and to nothing at the rim,
    // so the mark has no hard edge.
    p.fill(draw::Path::circle(c, c, r * 0.98f),
           Paint::radial({c, c}, r, {{0.0f, Color::rgb(0xFFFFFF, 0.85f)}, {0.55f, Color::rgb(0xFFFFFF, 0.55f)},
                                     {1.0f, Color::rgb(0xFFFFFF, 0.0f)}}));
    // A thin dark ring keeps the mark visible over the white counter.
    p.ring(c, c, r * 0.62f, r * 0.54f, Paint{Color::rgb(kInk, 0.45f)});
  });
}

std::shared_ptr<RawTexture> WatchArt::releaseRing(int px) {
  return keptRound(Kind::ReleaseRing, 0, px, [&](Painter& p, float c, float r) {
    // The two rings meet at 0.8 of the radius, white outside and dark inside, so one of them
    // stands out on light and dark ground alike.
    p.ring(c, c, r * 0.96f, r * 0.8f, Paint{Color::rgb(0xFFFFFF, 0.9f)});
    p.ring(c, c, r * 0.8f, r * 0.72f, Paint{Color::rgb(kInk, 0.5f)});
  });
}

std::shared_ptr<RawTexture> WatchArt::knob(int px) {
  return keptRound(Kind::Knob, 0, px, [&](Painter& p, float c, float r) {
    const draw::Path disc = draw::Path::circle(c, c, r * 0.86f);
    p.shadow(disc, {.color = Color::rgb(0, 0.3f), .blur = r * 0.08f, .dx = 0, .dy = r * 0.06f});
    p.fillOutlined(disc, Paint{Color::rgb(0xFFFFFF)}, Paint{Color::rgb(kInk)}, r * 0.12f);
    p.circle(c, c, r * 0.3f, Paint{Color::rgb(kButton)});
  });
}

// Both sizes and the colour are in the key, so the empty and the played track do not replace each
// other.
std::shared_ptr<RawTexture> WatchArt::pill(int w, int h, unsigned rgb) {
  w = std::max(4, w);
  h = std::max(4, h);
  return kept({Kind::Pill, w, h, rgb}, w, h, [&](Painter& p) {
    // The shape is inset by the outline's width to keep the outline inside the picture. At height
    // 26 that is 2.08, and the corner radius of 10.92, half the inner height, makes the ends half
    // circles.
    const float ink = std::max(1.0f, h * 0.08f);
    p.fillOutlined(draw::Path::roundedRect(ink, ink, w - 2 * ink, h - 2 * ink, (h - 2 * ink) * 0.5f),
                   Paint{Color::rgb(rgb)}, Paint{Color::rgb(kInk)}, ink);
  });
}

}  // namespace ss::watch
