// The sample sheet: shows the layered look every piece of game art uses (soft ground
// shadow, gradient body, inner shade, gloss, dark ink outline).
#include "engine/draw/demo/DemoArt.h"

#include <array>
#include <cmath>

#include "engine/draw/DetMath.h"
#include "engine/draw/Painter.h"

namespace ss::draw::demo {
namespace {

// Default outline width; parts such as the cheese, tomato, lettuce and lid pass 3.0f to toon
// instead.
constexpr float kInk = 3.5f;

// Each outline takes its colour from the part it surrounds, so a recoloured part keeps a matching
// edge.
Color ink(Color base) { return darker(base, 0.62f); }

// Body gradient, bottom shade, outline: the standard cartoon treatment of one part.
void toon(Painter& p, const Path& path, Color base, bool shine = true, float outline = kInk) {
  // The gradient is tied to the path's own bounds, so it covers the full height of a part of any
  // size or position. Y grows downward here: b.y is the top and gets the light end.
  const RectF b = path.bounds();
  p.fill(path, Paint::linear({0, b.y}, {0, b.y + b.h},
                             {{0.0f, lighter(base, 0.22f)}, {0.45f, base}, {1.0f, darker(base, 0.18f)}}));
  // Painted over the fill. The negative dy puts the shade along the bottom edge, which agrees with
  // the gradient's light coming from above.
  p.innerShadow(path, Shadow{.color = withAlpha(darker(base, 0.5f), 0.55f), .blur = 3.0f, .dx = 0, .dy = -5});
  if (shine) p.gloss(path, Gloss{.strength = 0.5f, .height = 0.45f, .inset = 0.14f});
  // Stroked last, because the line has to cover the edges of the fill, the shade and the gloss.
  p.stroke(path, ink(base), outline);
}

// `base` is the y of the lower corners and `height` is measured upward from it. The side control
// points lie 4 outside halfW, which makes the bun bulge. The underside's control points are 7
// below base, so its lowest point is three quarters of that, 5.25 below.
Path topBun(float cx, float base, float halfW, float height) {
  Path p;
  p.moveTo(cx - halfW, base);
  p.cubicTo(cx - halfW - 4, base - height * 0.75f, cx - halfW * 0.55f, base - height, cx, base - height);
  p.cubicTo(cx + halfW * 0.55f, base - height, cx + halfW + 4, base - height * 0.75f, cx + halfW, base);
  p.cubicTo(cx + halfW * 0.5f, base + 7, cx - halfW * 0.5f, base + 7, cx - halfW, base);
  p.close();
  return p;
}

// Frilly leaf: a hidden straight top edge and a scalloped lower edge poking out on all sides.
Path lettuce(float x0, float x1, float y, float depth) {
  Path p;
  const int frills = 8;
  const float left = x0 - 14, right = x1 + 14;
  // The burger passes cx - 100 and cx + 100, so the leaf runs from cx - 114 to cx + 114 and each
  // step is 228 / 8 = 28.5.
  const float step = (right - left) / frills;
  p.moveTo(left + 6, y);
  p.lineTo(right - 6, y);
  p.quadTo(right + 4, y + depth * 0.4f, right - 2, y + depth * 0.9f);
  float x = right - 2;
  for (int i = 0; i < frills; ++i) {
    // The scallops run right to left from right - 2. The last one ends at left + 2 exactly instead
    // of a full step on, so the closing curve starts from a fixed point: in the burger it is 24.5
    // wide, not 28.5.
    const float nx = (i + 1 == frills) ? left + 2 : x - step;
    // Even scallops hang lower than odd ones, so the frill looks irregular but is the same on
    // every run. These are control points, which the curve does not reach: at depth 16 the 25.6
    // gives a middle about 22.4 below y, and the 20 gives about 18.2.
    const float sag = depth * (i % 2 ? 1.25f : 1.6f);
    p.cubicTo(x - step * 0.2f, y + sag, nx + step * 0.2f, y + sag, nx, y + depth * 0.8f);
    x = nx;
  }
  p.quadTo(left - 4, y + depth * 0.4f, left + 6, y);
  p.close();
  return p;
}

// A square slice from the front: corners hang over the sides, two drips in between.
Path cheese(float x0, float x1, float y, float h) {
  Path p;
  p.moveTo(x0 - 4, y);
  p.lineTo(x1 + 4, y);
  p.lineTo(x1 + 16, y + h + 14);  // right corner drooping
  p.lineTo(x1 - 16, y + h);
  // The lower edge is traced from right to left, so the drip at 66% of the width comes before the
  // one at 30%. Their control points at 22 and 14 make them hang 16.5 and 10.5 deep. A slice
  // narrower than about 83 would make the edge double back between the right corner and the first
  // drip.
  const float d1 = x0 + (x1 - x0) * 0.66f, d2 = x0 + (x1 - x0) * 0.3f;
  p.lineTo(d1 + 12, y + h);
  p.cubicTo(d1 + 10, y + h + 22, d1 - 8, y + h + 22, d1 - 10, y + h);
  p.lineTo(d2 + 9, y + h);
  p.cubicTo(d2 + 7, y + h + 14, d2 - 6, y + h + 14, d2 - 8, y + h);
  p.lineTo(x0 + 16, y + h);
  p.lineTo(x0 - 16, y + h + 14);  // left corner
  p.close();
  return p;
}

// Parts are painted from the ground up, and each one covers the upper edge of the part before it,
// so the order of calls is the stacking order. All heights are offsets from groundY; moving one
// layer means moving those above it too, or a gap opens.
void burger(Painter& p, float cx, float groundY) {
  const Color bun = Color::rgb(0xF2A541);
  const Color patty = Color::rgb(0x7E4121);
  // Ground shadow.
  p.shadow(Path::ellipse(cx, groundY, 122, 13), Shadow{.color = {0.25f, 0.12f, 0.05f, 0.5f}, .blur = 7, .dy = 0});

  const Path bottom = Path::roundedRect(cx - 100, groundY - 48, 200, 46, CornerRadii{12, 12, 30, 30});
  toon(p, bottom, bun, false);
  const Path meat = Path::roundedRect(cx - 110, groundY - 92, 220, 48, 24);
  toon(p, meat, patty, true);
  // Seared specks on the patty.
  for (int i = 0; i < 8; ++i) {
    // (i * 5) % 3 runs 0, 2, 1, 0, 2, 1, 0, 2, which scatters the specks over three rows 5 apart
    // without random numbers. The highest row stays just below the cheese drips.
    const float x = cx - 84 + float(i) * 24, y = groundY - 66 + float((i * 5) % 3) * 5;
    p.ellipse(x, y, 5.5f, 2.8f, withAlpha(darker(patty, 0.5f), 0.55f));
  }
  toon(p, cheese(cx - 104, cx + 104, groundY - 100, 14), Color::rgb(0xFFC933), false, 3.0f);
  for (const float dx : {-50.0f, 50.0f}) {
    // The slices are 104 wide with centres 100 apart, so they overlap by 4 in the middle and leave
    // no gap.
    const Path slice = Path::roundedRect(cx + dx - 52, groundY - 122, 104, 24, 12);
    toon(p, slice, Color::rgb(0xE63B2E), true, 3.0f);
    // Seed pockets of the cut tomato.
    for (const float sx : {-22.0f, 0.0f, 22.0f}) {
      p.ellipse(cx + dx + sx, groundY - 109, 6, 4, Color::rgb(0xFF8A6A, 0.8f));
    }
  }
  const Path leaf = lettuce(cx - 100, cx + 100, groundY - 134, 16);
  toon(p, leaf, Color::rgb(0x6CCB3C), false, 3.0f);
  // The bun's base is 6 below the leaf's straight top edge, so painting it after the leaf hides
  // that edge and leaves the frills showing.
  const Path top = topBun(cx, groundY - 128, 110, 98);
  toon(p, top, bun, true);
  // Sesame seeds.
  constexpr std::array<Vec2, 9> seeds{{{-52, -58}, {-18, -78}, {22, -74}, {56, -54}, {-30, -40},
                                       {8, -50}, {40, -30}, {-66, -30}, {76, -28}}};
  for (size_t i = 0; i < seeds.size(); ++i) {
    p.save();
    // Seed offsets count from the bun's base line, with negative y going up. Moving the origin
    // first and rotating second turns each seed about its own centre; save and restore keep the
    // turns from adding up from one seed to the next.
    p.translate(cx + seeds[i].x, groundY - 128 + seeds[i].y);
    p.rotate(float(i) * 0.7f - 2.0f);
    const Path seed = Path::ellipse(0, 0, 7, 4);
    p.shadow(seed, Shadow{.color = {0.4f, 0.2f, 0, 0.35f}, .blur = 1.0f, .dx = 0.5f, .dy = 1.5f});
    p.fill(seed, Paint::linear(0, -4, 0, 4, Color::rgb(0xFFF8E6), Color::rgb(0xF2D9A6)));
    p.restore();
  }
}

void face(Painter& p, float cx, float cy) {
  const Color skin = Color::rgb(0xFFC999);
  const Color hair = Color::rgb(0x6B3A1F);
  // The features below use fixed offsets that suit this radius of 92, so a change here needs all
  // of them adjusted.
  const Path head = Path::circle(cx, cy, 92);
  p.shadow(head, Shadow{.color = {0, 0, 0, 0.3f}, .blur = 8, .dx = 0, .dy = 8});
  // Ears behind the head.
  for (const float s : {-1.0f, 1.0f}) toon(p, Path::ellipse(cx + s * 90, cy + 8, 18, 24), skin, false);
  // Filling the head after the ears hides their inner halves: an ear spans 72 to 108 from the
  // centre and the head ends at 92. The focal point up and to the left places the highlight there.
  p.fill(head, Paint::radialFocal({cx, cy}, 100, {cx - 25, cy - 35},
                                  {{0.0f, lighter(skin, 0.3f)}, {0.7f, skin}, {1.0f, darker(skin, 0.12f)}}));
  p.innerShadow(head, Shadow{.color = withAlpha(darker(skin, 0.4f), 0.5f), .blur = 6, .dx = 0, .dy = -8});
  p.stroke(head, ink(skin), kInk);
  // Hair: a tufted cap over the crown with a scalloped fringe.
  Path hairPath;
  // The outline climbs from the left temple over the crown, makes a tuft, comes down on the right
  // and returns as the fringe. Both temples lie 97 out, beyond the head's 92, so the hair covers
  // the head's outline there.
  hairPath.moveTo(cx - 97, cy - 2);
  hairPath.cubicTo(cx - 106, cy - 80, cx - 62, cy - 110, cx - 8, cy - 104);
  hairPath.quadTo(cx + 4, cy - 126, cx + 30, cy - 122);
  hairPath.quadTo(cx + 18, cy - 114, cx + 24, cy - 103);
  hairPath.cubicTo(cx + 78, cy - 100, cx + 106, cy - 70, cx + 97, cy - 2);
  hairPath.quadTo(cx + 88, cy - 38, cx + 62, cy - 46);
  hairPath.quadTo(cx + 46, cy - 28, cx + 20, cy - 48);
  hairPath.quadTo(cx - 2, cy - 32, cx - 26, cy - 52);
  hairPath.quadTo(cx - 52, cy - 32, cx - 72, cy - 44);
  hairPath.quadTo(cx - 90, cy - 30, cx - 97, cy - 2);
  hairPath.close();
  p.fill(hairPath, Paint::linear(0, cy - 120, 0, cy - 10, lighter(hair, 0.25f), darker(hair, 0.1f)));
  p.innerShadow(hairPath, Shadow{.color = withAlpha(darker(hair, 0.5f), 0.6f), .blur = 3, .dx = 0, .dy = -4});
  p.gloss(hairPath, Gloss{.strength = 0.4f, .height = 0.35f, .inset = 0.22f});
  p.stroke(hairPath, ink(hair), kInk);
  // Cheeks.
  for (const float s : {-1.0f, 1.0f}) {
    // Both stops have the same colour and differ only in opacity, so the blush fades into the skin
    // without a tint or a hard side edge.
    p.fill(Path::ellipse(cx + s * 52, cy + 28, 18, 11),
           Paint::radial(cx + s * 52, cy + 28, 18, Color::rgb(0xFF7F7F, 0.55f), Color::rgb(0xFF7F7F, 0.0f)));
  }
  // Eyes.
  for (const float s : {-1.0f, 1.0f}) {
    const float ex = cx + s * 34, ey = cy + 2;
    const Path white = Path::ellipse(ex, ey, 16, 20);
    p.fill(white, Paint::linear(0, ey - 20, 0, ey + 20, Color::rgb(0xFFFFFF), Color::rgb(0xDCE6F0)));
    p.stroke(white, ink(skin), 3);
    // The pupil and highlight offsets are not multiplied by s: both eyes look the same way and
    // catch the light on the same side. Mirroring them would make the face squint.
    p.circle(ex + 2, ey + 3, 10, Paint::radial(ex + 2, ey + 3, 10, Color::rgb(0x5A3A22), Color::rgb(0x2A170B)));
    p.circle(ex + 5, ey - 2, 4, Color::rgb(0xFFFFFF));
    p.circle(ex - 1, ey + 7, 1.8f, Color::rgb(0xFFFFFF, 0.8f));
    // Eyebrows.
    Path brow;
    brow.moveTo(ex - 13, ey - 30).quadTo(ex, ey - 40, ex + 13, ey - 32);
    p.stroke(brow, darker(hair, 0.2f), StrokeStyle{.width = 5.5f, .cap = LineCap::Round});
  }
  // Smile: filled mouth with tongue.
  Path mouth;
  // One closed path serves as fill, clip and outline, so the three line up. The lower curve's
  // control points are at cy + 78, but the mouth itself ends at about cy + 68.
  mouth.moveTo(cx - 32, cy + 38);
  mouth.quadTo(cx, cy + 46, cx + 32, cy + 38);
  mouth.cubicTo(cx + 26, cy + 78, cx - 26, cy + 78, cx - 32, cy + 38);
  mouth.close();
  p.fill(mouth, Color::rgb(0x7A2230));
  // Nose: a soft darker bump with a small highlight.
  p.ellipse(cx, cy + 24, 9, 7, withAlpha(darker(skin, 0.25f), 0.6f));
  p.ellipse(cx - 2, cy + 21, 3.5f, 2.5f, Color::rgb(0xFFFFFF, 0.6f));
  p.save();
  // The tongue reaches down to cy + 82 and the teeth are a plain rectangle wider than the mouth;
  // the clip cuts both to the mouth's shape. It is lifted before the outline, which would
  // otherwise lose its outer half.
  p.clip(mouth);
  p.ellipse(cx + 4, cy + 70, 20, 12, Color::rgb(0xFF6F7F));
  p.rect(cx - 40, cy + 30, 80, 17, Color::rgb(0xFFFFFF));
  p.restore();
  p.stroke(mouth, ink(skin), 3);
}

void button(Painter& p, const Font& font, float x, float y, float w, float h, const char* label, Color base) {
  const float r = h * 0.35f;
  // The lip is the button's side: it sits 6 lower than the face and is painted first, so 8 units
  // of it show below. The whole button therefore reaches y + h + 6, not y + h.
  const Path lip = Path::roundedRect(x, y + 6, w, h, r);
  const Path face = Path::roundedRect(x, y, w, h - 2, r);
  p.shadow(lip, Shadow{.color = {0, 0, 0, 0.35f}, .blur = 6, .dx = 0, .dy = 6});
  p.fill(lip, darker(base, 0.35f));
  p.stroke(lip, ink(base), 3);
  p.fill(face, Paint::linear(0, y, 0, y + h, lighter(base, 0.25f), darker(base, 0.05f)));
  // A light colour with a positive dy turns the inner shadow into a bright rim along the top edge.
  p.innerShadow(face, Shadow{.color = withAlpha(lighter(base, 0.6f), 0.7f), .blur = 2, .dx = 0, .dy = 3});
  p.gloss(face, Gloss{.strength = 0.45f, .height = 0.5f, .inset = 0.06f});
  p.stroke(face, ink(base), 3);
  float px = h * 0.48f;
  const float natural = font.measure(label, px).width;
  // Keeps 24 free on each side. With w = 280 the limit is 232, so a label measuring 290 is scaled
  // by 0.8 and px falls from 46.08 to about 36.9. This needs w above 48.
  if (natural > w - 48) px *= (w - 48) / natural;
  const TextMetrics m = font.measure(label, px);
  // ty is the baseline, not the top. With ascent 36 and descent 10 it lies 13 below the face's
  // middle, so the text extends 23 both ways.
  const float tx = x + (w - m.width) * 0.5f, ty = y + (h - 2) * 0.5f + (m.ascent - m.descent) * 0.5f;
  const Path glyphs = font.textPath(label, px, tx, ty);
  p.shadow(glyphs, Shadow{.color = withAlpha(ink(base), 0.8f), .blur = 1.0f, .dx = 0, .dy = 3});
  // The outline goes under the fill, which covers its inner half: 3 of the 6 remain visible
  // outside, and the letters keep their full weight.
  p.stroke(glyphs, ink(base), StrokeStyle{.width = 6, .join = LineJoin::Round});
  p.fill(glyphs, Paint::linear(0, ty - m.ascent, 0, ty, Color::rgb(0xFFFFFF), Color::rgb(0xFFF1C2)));
}

// `fraction` is used as given, without clamping, so callers pass 0 to 1. The ring needs r above
// 17, and the star stays clear of it from a radius of about 31.
void meter(Painter& p, float cx, float cy, float r, float fraction) {
  p.shadow(Path::circle(cx, cy, r), Shadow{.color = {0, 0, 0, 0.3f}, .blur = 4, .dy = 4});
  p.circle(cx, cy, r, Color::rgb(0xFFFFFF));
  p.ring(cx, cy, r - 5, r - 17, Color::rgb(0xE5DCCF));
  // Starts at twelve o'clock. A fraction of 0.68 sweeps about 245 degrees, and 0.3 sweeps 108.
  const float a0 = float(-kPi / 2), a1 = a0 + float(2 * kPi) * fraction;
  p.fill(Path::ringSector(cx, cy, r - 5, r - 17, a0, a1),
         Paint::linear(cx - r, cy, cx + r, cy, Color::rgb(0x7BE05A), Color::rgb(0x2EA84A)));
  p.stroke(Path::circle(cx, cy, r), Color::rgb(0x4A3A2A), 3);
  p.star(cx, cy, 5, r * 0.45f, r * 0.2f, Color::rgb(0xFFC531));
  p.stroke(Path::star(cx, cy, 5, r * 0.45f, r * 0.2f), Color::rgb(0xA0620A),
           StrokeStyle{.width = 2.5f, .join = LineJoin::Round});
}

void drink(Painter& p, float cx, float bottom) {
  const Color red = Color::rgb(0xE8413A);
  const float topY = bottom - 150, halfTop = 52, halfBottom = 38;
  const std::array<Vec2, 4> outline{{{cx - halfTop, topY}, {cx + halfTop, topY}, {cx + halfBottom, bottom},
                                     {cx - halfBottom, bottom}}};
  const Path cup = Path::polygon(outline);
  p.shadow(Path::ellipse(cx, bottom, 56, 8), Shadow{.color = {0.25f, 0.12f, 0.05f, 0.5f}, .blur = 5, .dy = 0});
  // Straw behind the lid, striped by clipping stripes to it.
  const Path straw = Path::roundedRect(cx + 6, topY - 70, 12, 80, 4);
  p.save();
  // Turns the straw by about 14 degrees around (cx + 12, topY), the point where its centre line
  // meets the cup's rim, so it leans without leaving the cup.
  p.translate(cx + 12, topY);
  p.rotate(0.25f);
  p.translate(-(cx + 12), -topY);
  p.fill(straw, Color::rgb(0xFFFFFF));
  // The inner save holds only the clip. Its restore frees the outline from the clip while the
  // rotation still applies; the outer restore then ends the rotation.
  p.save();
  p.clip(straw);
  for (int i = 0; i < 6; ++i) p.rect(cx, topY - 70 + float(i) * 16, 30, 8, Color::rgb(0x3FA9F5));
  p.restore();
  p.stroke(straw, Color::rgb(0x1D5A85), 3);
  p.restore();
  p.fill(cup, Paint::linear(cx - halfTop, 0, cx + halfTop, 0, lighter(red, 0.15f), darker(red, 0.15f)));
  p.save();
  // The band is 120 wide and the cup at most 104, so the clip gives the band the cup's slanted
  // sides.
  p.clip(cup);
  // White band with the label, and a vertical sheen down the left side.
  p.rect(cx - 60, topY + 55, 120, 40, Color::rgb(0xFFF6E8));
  p.star(cx, topY + 75, 5, 15, 7, Color::rgb(0xFFC531));
  p.stroke(Path::star(cx, topY + 75, 5, 15, 7), Color::rgb(0xA0620A), 2);
  p.rect(cx - 36, topY, 16, 150, Paint::linear(cx - 36, 0, cx - 20, 0, Color::rgb(0xFFFFFF, 0.5f),
                                                Color::rgb(0xFFFFFF, 0.0f)));
  p.restore();
  // The negative dx shades the right side, opposite the sheen and in line with the cup's
  // left-to-right gradient.
  p.innerShadow(cup, Shadow{.color = withAlpha(darker(red, 0.5f), 0.5f), .blur = 3, .dx = -5, .dy = 0});
  p.stroke(cup, ink(red), kInk);
  const Path lid = Path::roundedRect(cx - halfTop - 8, topY - 14, 2 * halfTop + 16, 18, 9);
  toon(p, lid, Color::rgb(0xF4F4F4), true, 3.0f);
}

}  // namespace

Image paintSheet(const Font& font) {
  Image sheet(1024, 512);
  Painter p(sheet);
  // Warm kitchen-wall backdrop with soft vignette.
  p.rect(0, 0, 1024, 512, Paint::linear(0, 0, 0, 512, Color::rgb(0xFFF3DC), Color::rgb(0xF6D7A8)));
  // The corners farthest from the centre are about 589 away, so they get roughly 92% of the tint.
  // The counter is painted afterwards and keeps its plain colours.
  p.rect(0, 0, 1024, 512,
         Paint::radial({512, 220}, 640, {{0.0f, Color::rgb(0xFFFFFF, 0.0f)}, {1.0f, Color::rgb(0x8A5A2B, 0.35f)}}));
  p.rect(0, 420, 1024, 92, Paint::linear(0, 420, 0, 512, Color::rgb(0xC98A55), Color::rgb(0xA86A3A)));
  p.line(0, 420, 1024, 420, 4, Color::rgb(0x7A4A25));

  drink(p, 350, 410);  // behind the burger
  burger(p, 180, 410);
  face(p, 520, 210);
  button(p, font, 700, 120, 280, 96, "Serve!", Color::rgb(0x44C250));
  button(p, font, 700, 260, 280, 96, "$12 × 2 – Go", Color::rgb(0xFF8C2A));
  meter(p, 520, 400, 60, 0.68f);
  meter(p, 880, 430, 40, 0.3f);

  // Title label rendered on its own (as the game does for atlas text) and blitted.
  const Image title = font.render("Stack & Serve", 44, Color::rgb(0xFFD84A),
                                  TextStyle{.outlineWidth = 4, .outlineColor = Color::rgb(0x6A2E12),
                                            .shadowBlur = 2, .shadowDx = 0, .shadowDy = 4,
                                            .shadowColor = {0.3f, 0.1f, 0.0f, 0.5f}});
  // Copied in after the painter's calls, so the title lies over whatever they left at that spot.
  sheet.blit(title, 30, 18);
  return sheet;
}

}  // namespace ss::draw::demo
