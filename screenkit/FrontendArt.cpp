// Front-end art: the menu's backdrop and title, its 3D tiles and interface
// buttons, the round back button, the cards (settings, questions, "coming
// next"), the On/Off switch, and the icons they carry.
#include "screenkit/FrontendArt.h"

#include <string>
#include <utility>

#include "engine/draw/DetMath.h"
#include "engine/lang/Texts.h"
#include "screenkit/ArtKit.h"

namespace ss {

namespace {

using art::Color;
using art::Paint;
using art::Painter;
using art::Path;

constexpr Color kWhite{1, 1, 1, 1};

// Unqualified calls below find these two before the C library's functions of the same names, so
// the shapes are computed with detCos and detSin. Angles are in radians.
float cosf(double a) { return static_cast<float>(draw::detCos(a)); }
float sinf(double a) { return static_cast<float>(draw::detSin(a)); }

// ---------------------------------------------------------------- icons (white on a button, with an ink edge)

void glyph(Painter& p, const Path& path, Color ink, float edge) {
  // The ink goes down first, so the fill covers the part of the stroke that falls inside the
  // shape. In the other order the ink would eat into the white.
  p.stroke(path, ink, draw::StrokeStyle{.width = edge, .join = draw::LineJoin::Round});
  // The gradient spans the path's own bounds, so a shape runs from white to cream over its full
  // height whatever its size.
  p.fill(path, Paint::linear(0, path.bounds().y, 0, path.bounds().y + path.bounds().h, kWhite, Color::rgb(0xFFF1D0)));
}

// Walks 16 steps of 22.5 degrees round the centre, even ones at the full radius and odd ones at
// 0.78 of it. Each step adds two points, so a tooth's top and the floor of a gap are straight
// lines.
Path gearPath(float cx, float cy, float r) {
  Path g;
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = static_cast<double>(i) * draw::kPi / teeth, a1 = a0 + draw::kPi / teeth;
    const float ro = i % 2 == 0 ? r : r * 0.78f;
    // Each end of a step is pulled in by 18%, about 4 degrees, which slopes the flanks. Step 0
    // runs from 4.05 to 18.45 degrees and step 1 starts at 26.55, so the two radii do not meet at
    // one angle.
    const double m = draw::kPi / teeth * 0.18;
    if (i == 0) g.moveTo(cx + cosf(a0 + m) * ro, cy + sinf(a0 + m) * ro);
    else g.lineTo(cx + cosf(a0 + m) * ro, cy + sinf(a0 + m) * ro);
    g.lineTo(cx + cosf(a1 - m) * ro, cy + sinf(a1 - m) * ro);
  }
  g.close();
  return g;
}

void gearIcon(Painter& p, float cx, float cy, float r, Color ink) {
  Path g = gearPath(cx, cy, r);
  // The circle is a second contour of the same path: the even-odd fill below leaves it as a hole,
  // and the stroke inks its rim along with the teeth.
  g.addPath(Path::circle(cx, cy, r * 0.36f));
  p.stroke(g, ink, draw::StrokeStyle{.width = r * 0.16f, .join = draw::LineJoin::Round});
  p.fill(g, Paint::linear(0, cy - r, 0, cy + r, kWhite, Color::rgb(0xFFF1D0)), draw::FillRule::EvenOdd);
}

void speakerIcon(Painter& p, float cx, float cy, float r, Color ink, bool on) {
  Path s;
  s.moveTo(cx - r * 0.9f, cy - r * 0.3f).lineTo(cx - r * 0.45f, cy - r * 0.3f).lineTo(cx + r * 0.05f, cy - r * 0.75f);
  s.lineTo(cx + r * 0.05f, cy + r * 0.75f).lineTo(cx - r * 0.45f, cy + r * 0.3f).lineTo(cx - r * 0.9f, cy + r * 0.3f).close();
  glyph(p, s, ink, r * 0.16f);
  if (on) {
    for (int i = 0; i < 2; ++i) {
      // The waves are centred on radii of 0.42 r and 0.74 r, each band 0.16 r thick and opening
      // about 50 degrees above and below the horizontal.
      const float rr = r * (0.42f + 0.32f * static_cast<float>(i));
      const Path wave = Path::ringSector(cx + r * 0.12f, cy, rr + r * 0.08f, rr - r * 0.08f, static_cast<float>(-draw::kPi * 0.28),
                                         static_cast<float>(draw::kPi * 0.28));
      glyph(p, wave, ink, r * 0.12f);
    }
  } else {
    Path x;
    // Each bar of the cross is built round the origin, turned by 45 degrees and only then moved
    // beside the speaker. Moved first, it would swing round the origin and land elsewhere.
    x.addPath(Path::roundedRect(-r * 0.09f, -r * 0.42f, r * 0.18f, r * 0.84f, r * 0.08f),
              draw::Matrix::rotation(static_cast<float>(draw::kPi / 4)).then(draw::Matrix::translation(cx + r * 0.55f, cy)));
    x.addPath(Path::roundedRect(-r * 0.09f, -r * 0.42f, r * 0.18f, r * 0.84f, r * 0.08f),
              draw::Matrix::rotation(static_cast<float>(-draw::kPi / 4)).then(draw::Matrix::translation(cx + r * 0.55f, cy)));
    // Both bars are in one path, so all the ink is down before any red, and no ink edge cuts
    // through the crossing.
    p.stroke(x, ink, draw::StrokeStyle{.width = r * 0.12f, .join = draw::LineJoin::Round});
    p.fill(x, Color::rgb(0xFF5A4A));
  }
}

void noteIcon(Painter& p, float cx, float cy, float r, Color ink) {
  Path n;
  n.addPath(Path::ellipse(cx - r * 0.45f, cy + r * 0.55f, r * 0.32f, r * 0.24f));
  // The right note sits higher than the left, its head by 0.17 r and its stem by 0.18 r. The beam
  // slopes up to match and covers the tops of both stems.
  n.addPath(Path::ellipse(cx + r * 0.45f, cy + r * 0.38f, r * 0.32f, r * 0.24f));
  n.addPath(Path::rect(cx - r * 0.22f, cy - r * 0.62f, r * 0.13f, r * 1.18f));
  n.addPath(Path::rect(cx + r * 0.68f, cy - r * 0.8f, r * 0.13f, r * 1.18f));
  Path beam;
  beam.moveTo(cx - r * 0.22f, cy - r * 0.62f).lineTo(cx + r * 0.81f, cy - r * 0.86f).lineTo(cx + r * 0.81f, cy - r * 0.6f);
  beam.lineTo(cx - r * 0.22f, cy - r * 0.36f).close();
  n.addPath(beam);
  glyph(p, n, ink, r * 0.14f);
}

void vibrationIcon(Painter& p, float cx, float cy, float r, Color ink) {
  const Path phone = Path::roundedRect(cx - r * 0.38f, cy - r * 0.7f, r * 0.76f, r * 1.4f, r * 0.14f);
  glyph(p, phone, ink, r * 0.14f);
  // The phone's screen is its ink at 35% laid over the finished body, so it has to come after the
  // glyph.
  p.fill(Path::roundedRect(cx - r * 0.26f, cy - r * 0.52f, r * 0.52f, r * 0.92f, r * 0.06f), draw::withAlpha(ink, 0.35f));
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 2; ++i) {
      // The zigzags stand 0.6 r and 0.82 r from the centre on each side. The factor side mirrors
      // both the place and the bends, so the first bend points outwards on the left and on the
      // right.
      const float x = cx + static_cast<float>(side) * r * (0.6f + 0.22f * static_cast<float>(i));
      Path z;
      z.moveTo(x, cy - r * 0.38f).lineTo(x + static_cast<float>(side) * r * 0.08f, cy - r * 0.13f);
      z.lineTo(x - static_cast<float>(side) * r * 0.08f, cy + r * 0.13f).lineTo(x, cy + r * 0.38f);
      // An open line has nothing to fill, so its ink edge comes from a wide stroke under a narrow
      // one: 0.2 r under 0.08 r leaves 0.06 r of ink on either side.
      p.stroke(z, ink, draw::StrokeStyle{.width = r * 0.2f, .join = draw::LineJoin::Round});
      p.stroke(z, kWhite, draw::StrokeStyle{.width = r * 0.08f, .join = draw::LineJoin::Round});
    }
  }
}

// A finger tapping: the fingertip with two rings rising from it.
void tapIcon(Painter& p, float cx, float cy, float r, Color ink) {
  // The rings are centred on this point and the finger is placed from it, so moving the tip moves
  // them together; the palm's height hangs on cy instead.
  const float tipX = cx - r * 0.12f, tipY = cy - r * 0.28f;
  for (int i = 0; i < 2; ++i) {
    const float rr = r * (0.3f + 0.24f * static_cast<float>(i));
    // With y growing downwards, negative angles lie above the tip. The arcs have middle radii of
    // 0.3 r and 0.54 r and stop 9 degrees short of a half circle at each end.
    const Path ring = Path::ringSector(tipX, tipY, rr + r * 0.06f, rr - r * 0.06f, static_cast<float>(-draw::kPi * 0.95),
                                       static_cast<float>(-draw::kPi * 0.05));
    glyph(p, ring, ink, r * 0.1f);
  }
  Path hand;
  // Finger and palm go into one path, so that glyph inks them before filling either and leaves no
  // dark line where they overlap.
  hand.addPath(Path::roundedRect(tipX - r * 0.16f, tipY - r * 0.12f, r * 0.32f, r * 0.9f, r * 0.16f));
  hand.addPath(Path::roundedRect(tipX - r * 0.22f, cy + r * 0.12f, r * 0.86f, r * 0.74f, r * 0.26f));
  glyph(p, hand, ink, r * 0.14f);
  // The knuckles of the folded fingers.
  for (int i = 0; i < 2; ++i) {
    // The knuckles start 0.22 r and 0.42 r right of the tip. The second ends at 0.62 r, just
    // inside the palm's right side at 0.64 r, so a wider step would push it out of the hand.
    const float x = tipX + r * (0.22f + 0.2f * static_cast<float>(i));
    p.stroke(Path::roundedRect(x, cy + r * 0.12f, r * 0.2f, r * 0.3f, r * 0.1f), ink, r * 0.07f);
  }
}

// The kitchen mirrored: a dashed mirror line between a solid arrow pointing
// left and its outlined mirror image pointing right.
void mirrorIcon(Painter& p, float cx, float cy, float r, Color ink) {
  // Four dashes of 0.3 r, one every 0.48 r, run from 0.9 r above the centre to 0.84 r below it.
  for (int i = 0; i < 4; ++i)
    glyph(p, Path::roundedRect(cx - r * 0.07f, cy - r * 0.9f + static_cast<float>(i) * r * 0.48f, r * 0.14f, r * 0.3f, r * 0.06f), ink,
          r * 0.08f);
  // The sign of side flips the arrow about the dashed line: its base stands 0.22 r from the centre
  // and its point 0.95 r, to the left for -1 and to the right for 1.
  auto arrow = [&](float side) {
    Path a;
    a.moveTo(cx + side * r * 0.22f, cy - r * 0.6f).lineTo(cx + side * r * 0.22f, cy + r * 0.6f).lineTo(cx + side * r * 0.95f, cy).close();
    return a;
  };
  glyph(p, arrow(-1), ink, r * 0.14f);
  const Path right = arrow(1);
  // The right arrow is only outlined, so it cannot go through glyph, which fills. White at 0.1 r
  // over ink at 0.24 r leaves 0.07 r of ink along both sides of the line.
  p.stroke(right, ink, draw::StrokeStyle{.width = r * 0.24f, .join = draw::LineJoin::Round});
  p.stroke(right, kWhite, draw::StrokeStyle{.width = r * 0.1f, .join = draw::LineJoin::Round});
}

void trophyIcon(Painter& p, float cx, float cy, float r) {
  const Color gold = Color::rgb(0xFFC531);
  Path cup;
  // The outline runs down the right side, across the foot and back up the left with the same
  // offsets negated. A change on one side needs its mirror on the other, or the cup turns
  // lopsided.
  cup.moveTo(cx - r * 0.62f, cy - r * 0.8f).lineTo(cx + r * 0.62f, cy - r * 0.8f);
  cup.cubicTo(cx + r * 0.62f, cy + r * 0.05f, cx + r * 0.3f, cy + r * 0.25f, cx + r * 0.1f, cy + r * 0.3f);
  cup.lineTo(cx + r * 0.1f, cy + r * 0.55f).lineTo(cx + r * 0.42f, cy + r * 0.62f).lineTo(cx + r * 0.42f, cy + r * 0.85f);
  cup.lineTo(cx - r * 0.42f, cy + r * 0.85f).lineTo(cx - r * 0.42f, cy + r * 0.62f).lineTo(cx - r * 0.1f, cy + r * 0.55f);
  cup.lineTo(cx - r * 0.1f, cy + r * 0.3f);
  cup.cubicTo(cx - r * 0.3f, cy + r * 0.25f, cx - r * 0.62f, cy + r * 0.05f, cx - r * 0.62f, cy - r * 0.8f).close();
  // The handles come before the cup, whose body then hides their inner ends. Each is half a ring
  // centred on the cup's side: 90 to 270 degrees bulges to the left, -90 to 90 to the right.
  for (int side = -1; side <= 1; side += 2) {
    const float hx = cx + static_cast<float>(side) * r * 0.62f;
    p.stroke(Path::ringSector(hx, cy - r * 0.42f, r * 0.34f, r * 0.22f, side < 0 ? static_cast<float>(draw::kPi * 0.5) : static_cast<float>(-draw::kPi * 0.5),
                              side < 0 ? static_cast<float>(draw::kPi * 1.5) : static_cast<float>(draw::kPi * 0.5)),
             art::ink(gold), r * 0.08f);
    p.fill(Path::ringSector(hx, cy - r * 0.42f, r * 0.34f, r * 0.22f, side < 0 ? static_cast<float>(draw::kPi * 0.5) : static_cast<float>(-draw::kPi * 0.5),
                            side < 0 ? static_cast<float>(draw::kPi * 1.5) : static_cast<float>(draw::kPi * 0.5)),
           gold);
  }
  art::toon(p, cup, gold, true, r * 0.08f);
  art::starShape(p, cx, cy - r * 0.3f, r * 0.26f, Color::rgb(0xFFF3B0));
}

void burgerIcon(Painter& p, float cx, float cy, float r) {
  // The layers are painted from the bottom bun upwards, each overlapping the one before. The
  // patty, for example, reaches down to 0.35 r while the bun starts at 0.3 r, so no gap opens
  // between them.
  art::toon(p, Path::roundedRect(cx - r * 0.85f, cy + r * 0.3f, r * 1.7f, r * 0.38f, r * 0.18f), Color::rgb(0xE8A04A), false, r * 0.07f);
  art::toon(p, Path::roundedRect(cx - r * 0.92f, cy + r * 0.05f, r * 1.84f, r * 0.3f, r * 0.15f), Color::rgb(0x7A3E1E), false, r * 0.07f);
  Path cheese;
  cheese.moveTo(cx - r * 0.9f, cy - r * 0.02f).lineTo(cx + r * 0.9f, cy - r * 0.02f).lineTo(cx + r * 0.5f, cy + r * 0.2f);
  cheese.lineTo(cx + r * 0.2f, cy + r * 0.05f).lineTo(cx - r * 0.3f, cy + r * 0.22f).close();
  art::toon(p, cheese, Color::rgb(0xFFD23A), false, r * 0.06f);
  art::toon(p, Path::roundedRect(cx - r * 0.95f, cy - r * 0.16f, r * 1.9f, r * 0.18f, r * 0.09f), Color::rgb(0x6CC04A), false, r * 0.06f);
  Path bun;
  bun.moveTo(cx - r * 0.9f, cy - r * 0.14f).cubicTo(cx - r * 0.9f, cy - r * 0.95f, cx + r * 0.9f, cy - r * 0.95f, cx + r * 0.9f, cy - r * 0.14f).close();
  art::toon(p, bun, Color::rgb(0xF0A848), true, r * 0.07f);
  // The seeds lie 0.22 r apart, from 0.45 r left of the centre to 0.43 r right of it, and the odd
  // ones sit 0.14 r higher, which makes two staggered rows.
  for (int i = 0; i < 5; ++i) p.fill(Path::ellipse(cx - r * 0.45f + static_cast<float>(i) * r * 0.22f, cy - r * 0.5f - static_cast<float>(i % 2) * r * 0.14f, r * 0.06f, r * 0.035f), Color::rgb(0xFFF6E0));
}

void mapIcon(Painter& p, float cx, float cy, float r) {
  Path m;
  // The top and bottom edges step up and down together at 0.3 r either side of the centre, which
  // gives the sheet three slanted panels.
  m.moveTo(cx - r * 0.9f, cy - r * 0.55f).lineTo(cx - r * 0.3f, cy - r * 0.75f).lineTo(cx + r * 0.3f, cy - r * 0.55f);
  m.lineTo(cx + r * 0.9f, cy - r * 0.75f).lineTo(cx + r * 0.9f, cy + r * 0.55f).lineTo(cx + r * 0.3f, cy + r * 0.75f);
  m.lineTo(cx - r * 0.3f, cy + r * 0.55f).lineTo(cx - r * 0.9f, cy + r * 0.75f).close();
  art::toon(p, m, Color::rgb(0xFFF0C8), false, r * 0.07f);
  // Only the middle panel is shaded. Its corners repeat the outline's points at the two folds and
  // must move with them.
  p.fill(Path::polygon({{cx - r * 0.3f, cy - r * 0.75f}, {cx + r * 0.3f, cy - r * 0.55f}, {cx + r * 0.3f, cy + r * 0.75f}, {cx - r * 0.3f, cy + r * 0.55f}}),
         draw::withAlpha(Color::rgb(0xC89A5A), 0.45f));
  Path trail;
  trail.moveTo(cx - r * 0.65f, cy + r * 0.4f).cubicTo(cx - r * 0.2f, cy + r * 0.1f, cx, cy + r * 0.5f, cx + r * 0.5f, cy - r * 0.1f);
  p.stroke(trail, Color::rgb(0xE8412E), r * 0.07f);
  Path pin;
  pin.moveTo(cx + r * 0.5f, cy + r * 0.02f).cubicTo(cx + r * 0.2f, cy - r * 0.3f, cx + r * 0.25f, cy - r * 0.62f, cx + r * 0.5f, cy - r * 0.62f);
  pin.cubicTo(cx + r * 0.75f, cy - r * 0.62f, cx + r * 0.8f, cy - r * 0.3f, cx + r * 0.5f, cy + r * 0.02f).close();
  // The trail ends at 0.1 r above the centre, inside the pin's lower part, so painting the pin
  // later hides the loose end.
  art::toon(p, pin, Color::rgb(0xE8412E), true, r * 0.06f);
  p.circle(cx + r * 0.5f, cy - r * 0.38f, r * 0.09f, kWhite);
}

void bagIcon(Painter& p, float cx, float cy, float r) {
  // From 180 to 360 degrees is the upper half of the ring. Its centre lies on the bag's top edge,
  // and the bag painted afterwards covers the ink at the handle's ends.
  p.stroke(Path::ringSector(cx, cy - r * 0.35f, r * 0.42f, r * 0.3f, static_cast<float>(draw::kPi), static_cast<float>(draw::kPi * 2)),
           Color::rgb(0x7A3E1E), r * 0.06f);
  p.fill(Path::ringSector(cx, cy - r * 0.35f, r * 0.42f, r * 0.3f, static_cast<float>(draw::kPi), static_cast<float>(draw::kPi * 2)),
         Color::rgb(0xB8703A));
  Path bag;
  bag.moveTo(cx - r * 0.75f, cy - r * 0.35f).lineTo(cx + r * 0.75f, cy - r * 0.35f).lineTo(cx + r * 0.88f, cy + r * 0.8f);
  bag.lineTo(cx - r * 0.88f, cy + r * 0.8f).close();
  art::toon(p, bag, Color::rgb(0xFF7AA8), true, r * 0.07f);
  art::starShape(p, cx, cy + r * 0.22f, r * 0.3f, Color::rgb(0xFFE27A));
}

void coinStackIcon(Painter& p, float cx, float cy, float r) {
  for (int i = 0; i < 3; ++i) {
    // The coins are 0.26 r thick but rise by only 0.22 r, so each one overlaps the one below by
    // 0.04 r and the pile has no gaps.
    const float y = cy + r * 0.55f - static_cast<float>(i) * r * 0.22f;
    art::toon(p, Path::roundedRect(cx - r * 0.8f, y - r * 0.13f, r * 0.95f, r * 0.26f, r * 0.12f), Color::rgb(0xF5B21C), false, r * 0.05f);
  }
  art::coinIcon(p, cx + r * 0.32f, cy - r * 0.12f, r * 0.6f);
}

// ---------------------------------------------------------------- buttons

// A chunky 3D tile of the menu: icon above, label below.
void menuTile(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, void (*icon)(Painter&, float, float, float)) {
  // The painter captures copies of the label, the colour and the icon function, so it does not
  // depend on the caller's arguments staying alive.
  art::paintOnce(reg, name, 460, 340, [label, base, icon](Painter& p, float w, float h) {
    art::buttonBody(p, 10, 8, w - 20, h - 20, 60, base);
    // The pale disc shares the icon's centre and is 10 pixels larger in radius, 96 against 86; the
    // two calls have to move together.
    p.fill(Path::circle(w / 2, 128, 96), draw::withAlpha(draw::lighter(base, 0.5f), 0.45f));
    icon(p, w / 2, 128, 86);
    art::letters(p, label, w / 2, h - 78, {.px = 60, .outline = art::ink(base), .outlineWidth = 9, .shadowDy = 4, .maxWidth = w - 80});
  });
}

void textButton(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, int w, int h, float px,
                void (*icon)(Painter&, float, float, float) = nullptr) {
  art::paintOnce(reg, name, w, h, [=](Painter& p, float bw, float bh) {
    art::buttonBody(p, 8, 6, bw - 16, bh - 18, (bh - 18) * 0.42f, base);
    // The contents sit a little above the middle of the body. At a height of 140 this gives about
    // 60, while the body's middle is at 67.
    const float cy = (bh - 18) * 0.46f + 4;
    // The words may reach half way into each rounded end of the face.
    const float room = bw - 16 - (bh - 18) * 0.42f;
    if (icon) {
      const float iw = bh * 0.3f;
      // The icon takes 2 iw and the gap after it 0.3 iw, and the words get what is left. For a
      // button of 820 by 210, iw is 63 and room about 723, so the words may be about 578 wide.
      const art::Lettering style{.px = px, .outline = art::ink(base), .outlineWidth = px * 0.13f, .shadowDy = 4, .maxWidth = room - iw * 2.3f};
      // Measured at the size the words are fitted to, not at px: a long translation that has to
      // shrink would otherwise be taken as too wide, and the icon and words would sit off centre.
      const float tw = art::textWidth(label, art::fitted(label, style).px);
      // This is the left edge of icon, gap and words taken as one group and centred on the button;
      // both draw calls below count from it.
      const float x0 = bw / 2 - (tw + iw * 2.3f) / 2;
      icon(p, x0 + iw, cy, iw);
      art::letters(p, label, x0 + iw * 2.3f + tw / 2, cy, style);
    } else {
      art::letters(p, label, bw / 2, cy, {.px = px, .outline = art::ink(base), .outlineWidth = px * 0.13f, .shadowDy = 4, .maxWidth = room});
    }
  });
}

void roundButtonBase(Painter& p, float w, float h, Color base) {
  // The centre is raised by 4 to leave room underneath. At 200 by 200 the radius is 86, the face
  // spans 10 to 182 down the picture and the lip reaches 190, with the shadow below that.
  const float cx = w / 2, cy = h / 2 - 4, r = w / 2 - 14;
  const Path lip = Path::circle(cx, cy + 8, r);
  p.shadow(lip, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 6, .dx = 0, .dy = 6});
  // The lip is the face's circle moved down by 8. As it is painted first, only a dark crescent
  // stays visible along the bottom.
  p.fill(lip, draw::darker(base, 0.4f));
  const Path face = Path::circle(cx, cy, r);
  p.fill(face, Paint::linear(0, cy - r, 0, cy + r, draw::lighter(base, 0.3f), draw::darker(base, 0.05f)));
  p.gloss(face, draw::Gloss{.strength = 0.45f, .height = 0.5f, .inset = 0.15f});
  p.stroke(face, art::ink(base), 5);
}

void roundIconButton(SpriteRegistry& reg, const std::string& name, Color base, const std::function<void(Painter&, float, float, float, Color)>& icon) {
  art::paintOnce(reg, name, 200, 200, [base, icon](Painter& p, float w, float h) {
    roundButtonBase(p, w, h, base);
    // The centre repeats the one in roundButtonBase, 4 above the picture's middle, and has to
    // follow it if that changes.
    icon(p, w / 2, h / 2 - 4, 52, art::ink(base));
  });
}

// The On/Off switch: a pill with a knob, green and right when on.
void switchPicture(SpriteRegistry& reg, const std::string& name, bool on) {
  art::paintOnce(reg, name, 240, 120, [on](Painter& p, float w, float h) {
    const Color base = on ? Color::rgb(0x44C250) : Color::rgb(0xB8A89A);
    const Path track = Path::roundedRect(8, 10, w - 16, h - 24, (h - 24) / 2);
    p.shadow(track, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 4, .dx = 0, .dy = 4});
    // Dark at the top and light at the bottom, the reverse of the button faces, and together with
    // the inner shadow this makes the track look sunken.
    p.fill(track, Paint::linear(0, 10, 0, h - 14, draw::darker(base, 0.15f), draw::lighter(base, 0.12f)));
    p.innerShadow(track, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 4, .dx = 0, .dy = 4});
    p.stroke(track, art::ink(base), 4);
    const float r = (h - 24) / 2 - 6;
    // At 240 by 120 the knob's radius is 42 and its centre lies at 182 when on and 58 when off,
    // which keeps it 8 from the track's end in both states.
    const float kx = on ? w - 8 - r - 8 : 8 + r + 8;
    const float ky = 10 + (h - 24) / 2;
    const Path knob = Path::circle(kx, ky, r);
    p.shadow(knob, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 3, .dx = 0, .dy = 3});
    p.fill(knob, Paint::linear(0, ky - r, 0, ky + r, kWhite, Color::rgb(0xE8E0D8)));
    p.stroke(knob, draw::withAlpha(art::ink(base), 0.8f), 3);
    // The state in words on the free side of the track.
    const float tx = on ? 8 + (w - 16 - 2 * r - 16) / 2 + 4 : w - 8 - (w - 16 - 2 * r - 16) / 2 - 4;
    // At a width of 240 the words are centred at 74 when on and at 166 when off. The free stretch
    // is 124 wide and the words may use 112 of it.
    art::letters(p, on ? "ON" : "OFF", tx, ky, {.px = 34, .outline = art::ink(base), .outlineWidth = 5, .shadowDy = 2, .maxWidth = w - 16 - 2 * r - 28});
  });
}

void backdrop(SpriteRegistry& reg) {
  // 3:4, the widest the menu is ever shown; taller screens crop its sides.
  art::paintOnce(reg, "menu/bg", 768, 1024, [](Painter& p, float w, float h) {
    p.rect(0, 0, w, h, Paint::linear(0, 0, 0, h, Color::rgb(0xFFB85C), Color::rgb(0xE8574A)));
    // One ray starts every 20 degrees and is 10 degrees wide, so rays and gaps are equal; the
    // quarter step turns the whole fan by 5 degrees.
    for (int i = 0; i < 18; ++i) {
      const double a0 = (static_cast<double>(i) + 0.25) * draw::kPi / 9.0, a1 = a0 + draw::kPi / 18.0;
      Path ray;
      ray.moveTo(w / 2, h * 0.24f);
      // The farthest corner is about 870 away from the rays' centre, so at a length of 1400 their
      // outer ends fall outside the picture.
      ray.lineTo(w / 2 + cosf(a0) * 1400, h * 0.24f + sinf(a0) * 1400);
      ray.lineTo(w / 2 + cosf(a1) * 1400, h * 0.24f + sinf(a1) * 1400);
      ray.close();
      p.fill(ray, draw::withAlpha(kWhite, 0.09f));
    }
    // A checkered tablecloth under the buttons.
    const float y0 = h * 0.8f;
    p.rect(0, y0, w, h - y0, Paint::linear(0, y0, 0, h, Color::rgb(0xD8463A), Color::rgb(0xB8302A)));
    const float cell = 48;
    // The cloth is about 205 high, which takes five rows of 48, the last one cut off by the
    // picture's edge. The 16 columns fill the width of 768 exactly.
    for (int y = 0; y * cell < h - y0; ++y)
      for (int x = 0; x * cell < w; ++x)
        if ((x + y) % 2 == 0) p.rect(static_cast<float>(x) * cell, y0 + static_cast<float>(y) * cell, cell, cell, draw::withAlpha(kWhite, 0.35f));
    // Painted last, from 8 above the cloth to 2 below its top, so the band covers the seam between
    // backdrop and cloth.
    p.rect(0, y0 - 8, w, 10, draw::withAlpha(Color::rgb(0x7A2A1A), 0.45f));
  });
}

void title(SpriteRegistry& reg) {
  art::paintOnce(reg, "menu/title", 900, 420, [](Painter& p, float w, float) {
    Path bun;
    bun.moveTo(60, 300).cubicTo(40, 60, w - 40, 60, w - 60, 300).quadTo(w / 2, 340, 60, 300).close();
    p.shadow(bun, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 10, .dx = 0, .dy = 10});
    art::toon(p, bun, Color::rgb(0xF2A541), true, 7);
    for (int i = 0; i < 9; ++i) {
      // Each seed is drawn round the origin under its own shift and turn. Without save and restore
      // these would add up from seed to seed.
      p.save();
      // The remainder scatters the heights in a fixed pattern: 0, 37, 24, 11, 48 and so on, added
      // to 120, so the picture comes out the same whenever it is painted.
      p.translate(170 + static_cast<float>(i) * 70, 120 + static_cast<float>((i * 37) % 50));
      p.rotate(static_cast<float>(i) * 0.6f);
      p.fill(Path::ellipse(0, 0, 12, 6), Color::rgb(0xFFF6E0));
      p.restore();
    }
    art::toon(p, Path::roundedRect(80, 300, w - 160, 46, 22), Color::rgb(0x71C43C), false, 6);
    art::toon(p, Path::roundedRect(100, 338, w - 200, 56, 26), Color::rgb(0x8A4A24), true, 6);
    art::letters(p, "Stack & Serve", w / 2, 215,
                 {.px = 118, .top = Color::rgb(0xFFFFFF), .bottom = Color::rgb(0xFFE7A8), .outline = Color::rgb(0x6A2A0A),
                  .outlineWidth = 16, .shadowDy = 8, .maxWidth = w - 40});
  });
}

}  // namespace

// The names are the keys by which other code asks for the pictures, as FrontendKit does with
// "card/veil" and "btn3d/back", so a rename has to be made on both sides. Labels go through tr as
// this runs and become part of the picture, not live text.
void paintFrontendArt(SpriteRegistry& reg) {
  backdrop(reg);
  title(reg);
  menuTile(reg, "menu/tile-free", tr("Free Play"), Color::rgb(0xFF8C2A), burgerIcon);
  menuTile(reg, "menu/tile-career", tr("Career"), Color::rgb(0x2DB36A), mapIcon);
  menuTile(reg, "menu/tile-shop", tr("Shop"), Color::rgb(0xC04AA0), bagIcon);
  menuTile(reg, "menu/tile-coins", tr("Coins"), Color::rgb(0x2D8FD8), coinStackIcon);
  textButton(reg, "menu/btn-tournament", tr("Tournament"), Color::rgb(0x44C250), 820, 210, 78, trophyIcon);
  textButton(reg, "menu/btn-tutorial", tr("Tutorial"), Color::rgb(0x2D8FD8), 420, 150, 54);
  textButton(reg, "menu/btn-more", tr("More Games"), Color::rgb(0x8A5AC0), 420, 150, 50);
  textButton(reg, "card/btn-ok", tr("OK"), Color::rgb(0x44C250), 340, 140, 60);
  textButton(reg, "card/btn-close", tr("Close"), Color::rgb(0x2D8FD8), 340, 140, 56);
  textButton(reg, "card/btn-quit", tr("Quit"), Color::rgb(0xE8574A), 340, 140, 58);
  textButton(reg, "card/btn-stay", tr("Stay"), Color::rgb(0x44C250), 340, 140, 58);
  textButton(reg, "card/btn-leave", tr("Leave"), Color::rgb(0xE8574A), 340, 140, 58);
  textButton(reg, "card/btn-keep", tr("Keep Playing"), Color::rgb(0x44C250), 400, 140, 46);
  roundIconButton(reg, "menu/btn-settings", Color::rgb(0x8A6A9A), [](Painter& p, float cx, float cy, float r, Color ink) { gearIcon(p, cx, cy, r * 1.05f, ink); });
  roundIconButton(reg, "btn3d/settings", Color::rgb(0x8A6A9A), [](Painter& p, float cx, float cy, float r, Color ink) { gearIcon(p, cx, cy, r * 1.05f, ink); });
  roundIconButton(reg, "btn3d/sound-on", Color::rgb(0x2DB3A0), [](Painter& p, float cx, float cy, float r, Color ink) { speakerIcon(p, cx - r * 0.1f, cy, r, ink, true); });
  roundIconButton(reg, "btn3d/sound-off", Color::rgb(0x9A8A80), [](Painter& p, float cx, float cy, float r, Color ink) { speakerIcon(p, cx - r * 0.1f, cy, r, ink, false); });
  roundIconButton(reg, "btn3d/back", Color::rgb(0xE8574A), [](Painter& p, float cx, float cy, float r, Color ink) {
    Path a;
    a.moveTo(cx - r * 0.85f, cy).lineTo(cx - r * 0.05f, cy - r * 0.75f).lineTo(cx - r * 0.05f, cy - r * 0.32f);
    a.lineTo(cx + r * 0.8f, cy - r * 0.32f).lineTo(cx + r * 0.8f, cy + r * 0.32f).lineTo(cx - r * 0.05f, cy + r * 0.32f);
    a.lineTo(cx - r * 0.05f, cy + r * 0.75f).close();
    glyph(p, a, ink, r * 0.16f);
  });
  // The tournament lobby's stand-in screen.
  textButton(reg, "lobby/btn-play", "Play match", Color::rgb(0x44C250), 640, 170, 64);
  textButton(reg, "lobby/btn-back", "Back", Color::rgb(0x8A6A9A), 640, 170, 64);
  art::paintOnce(reg, "lobby/card", 900, 700, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 56, Color::rgb(0xFFF6E4), Color::rgb(0x6A3FA0));
    // The middle star is larger than its neighbours, 56 against 44, and stands 20 higher; the
    // three are 110 apart and centred on the card.
    for (int i = 0; i < 3; ++i) art::starShape(p, w / 2 - 110 + static_cast<float>(i) * 110, 130 - (i == 1 ? 20.f : 0.f), i == 1 ? 56.f : 44.f, Color::rgb(0xFFC531));
  });
  switchPicture(reg, "switch/on", true);
  switchPicture(reg, "switch/off", false);
  // Row icons of the settings card, drawn on a round badge.
  auto badge = [&reg](const std::string& name, Color base, void (*icon)(Painter&, float, float, float, Color)) {
    // The outer lambda may hold reg by reference because it is used only during this call, while
    // the painter it passes on takes copies of the colour and the icon function.
    art::paintOnce(reg, name, 140, 140, [base, icon](Painter& p, float w, float h) {
      const Path c = Path::circle(w / 2, h / 2, w / 2 - 8);
      art::toon(p, c, base, true, 5);
      icon(p, w / 2, h / 2, w * 0.3f, art::ink(base));
    });
  };
  // speakerIcon takes one more argument than badge's function pointer allows, so it needs a
  // wrapper. A lambda without captures converts to such a pointer; one with captures would not
  // compile here.
  badge("icon/sound", Color::rgb(0x2DB3A0), [](Painter& p, float cx, float cy, float r, Color ink) { speakerIcon(p, cx - r * 0.1f, cy, r, ink, true); });
  badge("icon/music", Color::rgb(0xE88A2A), noteIcon);
  badge("icon/vibration", Color::rgb(0x8A6AC0), vibrationIcon);
  badge("icon/tap-assist", Color::rgb(0xD8508A), tapIcon);
  badge("icon/left-handed", Color::rgb(0x3C8ED0), mirrorIcon);
  // The two panels differ only in height. The cast makes both pairs the same type, which the
  // braced list needs, whatever type the constant has.
  for (const auto& [name, height] : {std::pair{"card/panel", 1000}, std::pair{"card/settings", static_cast<int>(kSettingsPanelHeight)}})
    art::paintOnce(reg, name, 900, height, [](Painter& p, float w, float h) {
      art::card(p, 10, 10, w - 20, h - 30, 60, Color::rgb(0xFFF6E4), Color::rgb(0xE88A2A));
    });
  art::paintOnce(reg, "card/row", 760, 150, [](Painter& p, float w, float h) {
    // The fill is translucent, so the row takes its tint from the card beneath it.
    p.fill(Path::roundedRect(4, 4, w - 8, h - 8, 40), draw::withAlpha(Color::rgb(0xE8C8A0), 0.45f));
  });
  // One even colour loses nothing when stretched, so 8 by 8 pixels are enough for a veil that
  // cardRoot lays over the whole screen.
  art::paintFlat(reg, "card/veil", 8, 8, [](Painter& p, float w, float h) { p.rect(0, 0, w, h, Color{0.12f, 0.05f, 0.02f, 0.55f}); });
  // The pause panel's money line.
  art::paintOnce(reg, "pause/money", 560, 120, [](Painter& p, float w, float h) {
    p.fill(Path::roundedRect(4, 4, w - 8, h - 8, (h - 8) / 2), draw::withAlpha(Color::rgb(0xE8C8A0), 0.6f));
    // The coin covers 22 to 102 from the left, and the rest of the pill stays empty.
    art::coinIcon(p, 62, h / 2, 40);
  });
}

}  // namespace ss
