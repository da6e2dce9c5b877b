// Match art: HUD, countdown numbers, score panel and end-plane pictures.
#include "match/MatchArt.h"

#include <string>

#include "engine/draw/DetMath.h"
#include "screenkit/ArtKit.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

using art::Color;
using art::Paint;
using art::Painter;
using art::Path;
using draw::darker;
using draw::lighter;
using draw::withAlpha;


void paintBar(SpriteRegistry& reg) {
  // A wooden shelf hanging from the top edge, with brass brackets.
  art::paintOnce(reg, "hud/bar", 900, 110, [](Painter& p, float w, float h) {
    // Starts 40 px above the canvas, so the rounded top corners fall outside it and only the
    // bottom ones show. The body ends at h - 12 = 98, leaving 12 px for the shadow's offset of 5
    // plus its blur of 7.
    const Path body = Path::roundedRect(6, -40, w - 12, h + 28, 40);
    p.shadow(body, draw::Shadow{.color = {0, 0, 0, 0.45f}, .blur = 7, .dx = 0, .dy = 5});
    p.fill(body, Paint::linear(0, 0, 0, h, Color::rgb(0x9A5628), Color::rgb(0x6A3414)));
    // Five grain lines at y = 14, 31, 48, 65 and 82. The remainder shifts their right ends by -2,
    // 0, 2, -1 and 1 px, so the grain looks uneven yet comes out the same at each painting.
    for (int i = 0; i < 5; ++i) {
      const float y = 14.f + static_cast<float>(i) * 17.f;
      p.line(40, y, w - 40, y + static_cast<float>((i * 7) % 5) - 2.f, 2, withAlpha(Color::rgb(0x3E1C08), 0.16f));
    }
    p.innerShadow(body, draw::Shadow{.color = withAlpha(Color::rgb(0xFFD9A0), 0.35f), .blur = 2, .dx = 0, .dy = -3});
    p.stroke(body, Color::rgb(0x2E1406), 5);
    // The brackets mirror each other at x = 24 and x = 876. Each gradient is centred 3 px up and
    // left of its circle, which puts the highlight there.
    for (float x : {24.f, w - 24.f}) {
      p.circle(x, h - 30, 8, Paint::radial(x - 3, h - 33, 9, Color::rgb(0xFFF0B0), Color::rgb(0xC08A2A)));
      p.stroke(Path::circle(x, h - 30, 8), Color::rgb(0x6A4A10), 2);
    }
  });
}

void paintPill(SpriteRegistry& reg) {
  art::paintOnce(reg, "hud/pill", 260, 88, [](Painter& p, float w, float h) {
    // The radius is half the body's height (76 / 2 = 38), so both ends are full half circles. A
    // change of the canvas height keeps that shape, because both values come from h.
    const Path body = Path::roundedRect(4, 4, w - 8, h - 12, (h - 12) * 0.5f);
    p.shadow(body, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 4, .dx = 0, .dy = 4});
    p.fill(body, Paint::linear(0, 4, 0, h - 8, Color::rgb(0xFFF8E8), Color::rgb(0xF1DDB8)));
    p.innerShadow(body, draw::Shadow{.color = {0.45f, 0.25f, 0.1f, 0.35f}, .blur = 3, .dx = 0, .dy = -4});
    p.stroke(body, Color::rgb(0x2E1406), 4);
  });
}

void paintIcons(SpriteRegistry& reg) {
  // Coin, clock and goal share one canvas size, centre and size argument, so one can replace
  // another without a shift. Their centre lies 2 px above the middle of the canvas; the star's
  // does not.
  art::paintOnce(reg, "icon/coin", 96, 96, [](Painter& p, float w, float h) { art::coinIcon(p, w / 2, h / 2 - 2, 40); });
  art::paintOnce(reg, "icon/clock", 96, 96, [](Painter& p, float w, float h) { art::clockIcon(p, w / 2, h / 2 - 2, 40); });
  art::paintOnce(reg, "icon/goal", 96, 96, [](Painter& p, float w, float h) { art::goalIcon(p, w / 2, h / 2 - 2, 40); });
  art::paintOnce(reg, "icon/star", 96, 96,
                 [](Painter& p, float w, float h) { art::starShape(p, w / 2, h / 2, 42, Color::rgb(0xFFC531)); });
}

void paintBadge(SpriteRegistry& reg) {
  art::paintOnce(reg, "hud/badge", 380, 100, [](Painter& p, float w, float h) {
    Path ribbon;
    // Both short sides are notched 24 px inward at half height, to x = 34 and x = 346, which makes
    // the swallow tails.
    ribbon.moveTo(10, 12).lineTo(w - 10, 12).lineTo(w - 34, h * 0.5f).lineTo(w - 10, h - 14).lineTo(10, h - 14).lineTo(34, h * 0.5f).close();
    p.shadow(ribbon, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 4, .dx = 0, .dy = 4});
    art::toon(p, ribbon, Color::rgb(0xFF8C2A), true, 4);
    // The text is looked up when the painter runs, unlike the button labels, which paintMatchArt
    // looks up as it registers them. The width limit of 300 px keeps a long translation between
    // the two notches.
    art::letters(p, tr("TUTORIAL"), w / 2, h / 2 - 1, {.px = 40, .outline = Color::rgb(0x7A3406), .outlineWidth = 6, .maxWidth = w - 80});
  });
}

// A big number on a star burst: the start countdown.
void paintCountNumber(SpriteRegistry& reg, int n) {
  // The number is captured by value because the painter can run after this call has returned. It
  // is also part of the picture's name, so each number is a picture of its own.
  art::paintOnce(reg, "count/" + std::to_string(n), 440, 440, [n](Painter& p, float w, float h) {
    const float cx = w / 2, cy = h / 2;
    const Color colors[] = {Color::rgb(0x44C250), Color::rgb(0xFFB52A), Color::rgb(0xF0483A)};
    // 1 is green, 2 orange and 3 red, so a countdown from 3 runs from red to green; 4 would be
    // green again. n must be at least 1, since 0 would give the index -1.
    const Color base = colors[(n - 1) % 3];
    // The points reach 200 px from the centre of a canvas that has 220 on each side. The 20 px
    // left over hold the shadow, which reaches 18 px further down (offset 8 plus blur 10).
    const Path burst = Path::star(cx, cy, 14, 200, 168);
    p.shadow(burst, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 10, .dx = 0, .dy = 8});
    p.fill(burst, Paint::radial(cx, cy - 40, 220, lighter(base, 0.45f), base));
    p.stroke(burst, art::ink(base), draw::StrokeStyle{.width = 7, .join = draw::LineJoin::Round});
    p.circle(cx, cy, 140, withAlpha(Color::rgb(0xFFFFFF), 0.25f));
    art::letters(p, std::to_string(n), cx, cy + 4,
                 {.px = 260, .top = Color::rgb(0xFFFFFF), .bottom = Color::rgb(0xFFF0C0), .outline = art::ink(base),
                  .outlineWidth = 18, .shadowDy = 8});
  });
}

// The final seconds: red numbers with a pale ring.
void paintFinalNumber(SpriteRegistry& reg, int n) {
  art::paintOnce(reg, "final/" + std::to_string(n), 320, 320, [n](Painter& p, float w, float h) {
    const float cx = w / 2, cy = h / 2;
    const Path ring = Path::circle(cx, cy, 140);
    p.shadow(ring, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 8, .dx = 0, .dy = 6});
    // Both colours keep an alpha of 0.92, so a little of the scene shows through the disc behind
    // the number.
    p.fill(ring, Paint::radial(cx, cy - 30, 160, withAlpha(Color::rgb(0xFFFFFF), 0.92f), withAlpha(Color::rgb(0xFFD6CF), 0.92f)));
    p.stroke(ring, Color::rgb(0xB51F14), 10);
    art::letters(p, std::to_string(n), cx, cy + 4,
                 {.px = 200, .top = Color::rgb(0xFF6A55), .bottom = Color::rgb(0xD11F10), .outline = Color::rgb(0x5A0A04),
                  .outlineWidth = 12, .shadowDy = 6});
  });
}

void paintPanel(SpriteRegistry& reg) {
  art::paintOnce(reg, "panel/card", 940, 1280, [](Painter& p, float w, float h) {
    art::card(p, 10, 60, w - 20, h - 80, 60, Color::rgb(0xFFF6E4), Color::rgb(0xE8743B));
  });
  art::paintOnce(reg, "panel/title", 780, 170, [](Painter& p, float w, float h) {
    Path ribbon;
    // The tails are notched to x = 70 and x = 710. The front plate drawn afterwards spans x = 90
    // to 690, so it hides the ribbon's middle but leaves the notches in view; drawing them in the
    // other order would cover the plate.
    ribbon.moveTo(20, 40).lineTo(w - 20, 40).lineTo(w - 70, h * 0.5f + 18).lineTo(w - 20, h - 20).lineTo(20, h - 20).lineTo(70, h * 0.5f + 18).close();
    p.shadow(ribbon, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 6, .dx = 0, .dy = 6});
    art::toon(p, ribbon, Color::rgb(0xF0483A), false, 5);
    const Path front = Path::roundedRect(90, 10, w - 180, h - 40, 24);
    art::toon(p, front, Color::rgb(0xFF5E4A), true, 5);
  });
  art::paintOnce(reg, "panel/row", 860, 108, [](Painter& p, float w, float h) {
    const Path r = Path::roundedRect(4, 4, w - 8, h - 12, 30);
    p.shadow(r, draw::Shadow{.color = {0.3f, 0.15f, 0.05f, 0.3f}, .blur = 3, .dx = 0, .dy = 4});
    p.fill(r, Paint::linear(0, 0, 0, h, Color::rgb(0xFFFFFF), Color::rgb(0xF6E7CC)));
    p.stroke(r, Color::rgb(0xC9A27A), 3);
  });
  art::paintOnce(reg, "panel/score", 800, 250, [](Painter& p, float w, float h) {
    const Path r = Path::roundedRect(6, 6, w - 12, h - 18, 44);
    p.shadow(r, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 6, .dx = 0, .dy = 6});
    p.fill(r, Paint::linear(0, 0, 0, h, Color::rgb(0x4A2A6A), Color::rgb(0x2A1640)));
    p.innerShadow(r, draw::Shadow{.color = withAlpha(Color::rgb(0xB890FF), 0.5f), .blur = 3, .dx = 0, .dy = -4});
    p.stroke(r, Color::rgb(0x1A0A28), 5);
    // Nine sparkles, 85 px apart from x = 60 to x = 740, so both margins are 60 px. Even ones sit
    // near the bottom (y = 200) and odd ones near the top (y = 40), clear of the middle.
    for (int i = 0; i < 9; ++i) {
      const float x = 60.f + static_cast<float>(i) * 85.f, y = (i % 2) ? 40.f : h - 50.f;
      p.star(x, y, 4, 7, 2.5f, withAlpha(Color::rgb(0xFFFFFF), 0.55f));
    }
  });
  art::paintOnce(reg, "bar/frame", 700, 48, [](Painter& p, float w, float h) {
    const Path r = Path::roundedRect(3, 3, w - 6, h - 6, (h - 6) * 0.5f);
    p.fill(r, Color::rgb(0x5E3A1E));
    p.innerShadow(r, draw::Shadow{.color = {0, 0, 0, 0.5f}, .blur = 3, .dx = 0, .dy = 3});
    p.stroke(r, Color::rgb(0x2E1406), 4);
  });
  // Has the frame's canvas size, with a body inset 8 px instead of 3. Laid over each other at the
  // same place, the two leave an even 5 px rim of the frame around the fill, so their sizes should
  // change together.
  art::paintOnce(reg, "bar/fill", 700, 48, [](Painter& p, float w, float h) {
    const Path r = Path::roundedRect(8, 8, w - 16, h - 16, (h - 16) * 0.5f);
    p.fill(r, Paint::linear(0, 8, 0, h - 8, Color::rgb(0x9BF07A), Color::rgb(0x2EA84A)));
    p.gloss(r, draw::Gloss{.strength = 0.5f, .height = 0.5f, .inset = 0.02f});
  });
}

void paintTextButton(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, float w = 340, float h = 140) {
  // The label is copied into the painter, which may outlive the caller's string. The size is cut
  // to whole pixels here, and the painter works only from the size it is handed.
  art::paintOnce(reg, name, static_cast<int>(w), static_cast<int>(h), [label, base](Painter& p, float bw, float bh) {
    art::buttonBody(p, 8, 6, bw - 16, bh - 16, (bh - 16) * 0.38f, base);
    // Text size and width limit follow the button's height. At 340 x 140 the body is 124 high, so
    // the letters are about 52 px and may fill about 277 px, which keeps them off the rounded
    // ends. Their centre is at y = 61, 7 px above the body's middle.
    art::letters(p, label, bw / 2, (bh - 16) * 0.46f + 4,
                 {.px = (bh - 16) * 0.42f, .outline = art::ink(base), .outlineWidth = 7, .maxWidth = bw - 16 - (bh - 16) * 0.38f});
  });
}

void paintEndCard(SpriteRegistry& reg) {
  // Both results use the same geometry and differ only in the last colour, green for won and red
  // for lost, so swapping them moves nothing on the plane.
  for (bool won : {true, false}) {
    art::paintOnce(reg, won ? "end/card-won" : "end/card-lost", 700, 660, [won](Painter& p, float w, float h) {
      art::card(p, 10, 10, w - 20, h - 30, 56, Color::rgb(0xFFF6E4), won ? Color::rgb(0x3FA34D) : Color::rgb(0xC2483A));
    });
  }
  // The stars stand on the card by themselves: as many earned as the map shows.
  for (bool earned : {true, false})
    art::paintOnce(reg, earned ? "end/star-earned" : "end/star-missing", 200, 200, [earned](Painter& p, float w, float h) {
      art::starShape(p, w / 2, h / 2 + 6, 88, earned ? Color::rgb(0xFFC531) : Color::rgb(0xD9D0C4));
    });
}

}  // namespace

// The loop bounds fix which numbers exist: "count/1" to "count/3" and "final/1" to "final/5". A
// longer countdown needs a higher bound here as well.
void paintMatchArt(SpriteRegistry& reg) {
  paintBar(reg);
  paintPill(reg);
  paintIcons(reg);
  paintBadge(reg);
  for (int n = 1; n <= 3; ++n) paintCountNumber(reg, n);
  for (int n = 1; n <= 5; ++n) paintFinalNumber(reg, n);
  paintPanel(reg);
  paintTextButton(reg, "btn/submit", tr("Submit"), Color::rgb(0x44C250));
  paintTextButton(reg, "btn/retry", tr("Retry"), Color::rgb(0xFF8C2A));
  paintTextButton(reg, "btn/menu", tr("Menu"), Color::rgb(0x2D8FD8));
  paintEndCard(reg);
}

}  // namespace ss
