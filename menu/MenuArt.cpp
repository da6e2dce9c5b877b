/*
 * Draws the menu's pictures in code and files each one in the sprite registry under a fixed name.
 * paintMenuArt is the way in: it paints the backdrop and the title, then the four tiles and the
 * buttons. menuTile gives the tiles one shared body and takes the icon as a function pointer, so
 * an icon drawer needs only a painter, a centre and a radius. Coordinates are picture pixels with
 * y growing downwards.
 */
#include "menu/MenuArt.h"

#include <string>

#include "engine/draw/DetMath.h"
#include "engine/lang/Texts.h"
#include "screenkit/ScreenArt.h"

namespace ss {

namespace {

using art::Color;
using art::Paint;
using art::Painter;
using art::Path;
using art::kWhite;

// Inside ss these names hide the C library's global cosf and sinf, so the backdrop's rays go
// through draw's own functions. The angle, in radians, stays double until the result is narrowed.
float cosf(double a) { return static_cast<float>(draw::detCos(a)); }
float sinf(double a) { return static_cast<float>(draw::detSin(a)); }

void trophyIcon(Painter& p, float cx, float cy, float r) {
  const Color gold = Color::rgb(0xFFC531);
  // The outline starts at the rim's left end, runs down the right side to the foot and comes back
  // up the left side as its mirror image. A point moved on one side needs its twin moved too, or
  // the cup goes lopsided.
  Path cup;
  cup.moveTo(cx - r * 0.62f, cy - r * 0.8f).lineTo(cx + r * 0.62f, cy - r * 0.8f);
  cup.cubicTo(cx + r * 0.62f, cy + r * 0.05f, cx + r * 0.3f, cy + r * 0.25f, cx + r * 0.1f, cy + r * 0.3f);
  cup.lineTo(cx + r * 0.1f, cy + r * 0.55f).lineTo(cx + r * 0.42f, cy + r * 0.62f).lineTo(cx + r * 0.42f, cy + r * 0.85f);
  cup.lineTo(cx - r * 0.42f, cy + r * 0.85f).lineTo(cx - r * 0.42f, cy + r * 0.62f).lineTo(cx - r * 0.1f, cy + r * 0.55f);
  cup.lineTo(cx - r * 0.1f, cy + r * 0.3f);
  cup.cubicTo(cx - r * 0.3f, cy + r * 0.25f, cx - r * 0.62f, cy + r * 0.05f, cx - r * 0.62f, cy - r * 0.8f).close();
  // One handle for each side: side is -1, then 1. The left one sweeps from 90 to 270 degrees and
  // the right one from -90 to 90, so both bulge away from the cup.
  for (int side = -1; side <= 1; side += 2) {
    const float hx = cx + static_cast<float>(side) * r * 0.62f;
    // The stroke comes before the fill, so the fill covers the inner half of the line and the
    // handle keeps its full width of gold.
    p.stroke(Path::ringSector(hx, cy - r * 0.42f, r * 0.34f, r * 0.22f, side < 0 ? static_cast<float>(draw::kPi * 0.5) : static_cast<float>(-draw::kPi * 0.5),
                              side < 0 ? static_cast<float>(draw::kPi * 1.5) : static_cast<float>(draw::kPi * 0.5)),
             art::ink(gold), r * 0.08f);
    p.fill(Path::ringSector(hx, cy - r * 0.42f, r * 0.34f, r * 0.22f, side < 0 ? static_cast<float>(draw::kPi * 0.5) : static_cast<float>(-draw::kPi * 0.5),
                            side < 0 ? static_cast<float>(draw::kPi * 1.5) : static_cast<float>(draw::kPi * 0.5)),
           gold);
  }
  // The cup goes on after the handles, so its rim lies over their upper ends.
  art::toon(p, cup, gold, true, r * 0.08f);
  art::starShape(p, cx, cy - r * 0.3f, r * 0.26f, Color::rgb(0xFFF3B0));
}

// The layers are painted from the bottom bun up, each overlapping the one before. The patty, for
// example, reaches down to 0.35 r while the bun below starts at 0.3 r, so no gap shows at any
// size.
void burgerIcon(Painter& p, float cx, float cy, float r) {
  art::toon(p, Path::roundedRect(cx - r * 0.85f, cy + r * 0.3f, r * 1.7f, r * 0.38f, r * 0.18f), Color::rgb(0xE8A04A), false, r * 0.07f);
  art::toon(p, Path::roundedRect(cx - r * 0.92f, cy + r * 0.05f, r * 1.84f, r * 0.3f, r * 0.15f), Color::rgb(0x7A3E1E), false, r * 0.07f);
  Path cheese;
  cheese.moveTo(cx - r * 0.9f, cy - r * 0.02f).lineTo(cx + r * 0.9f, cy - r * 0.02f).lineTo(cx + r * 0.5f, cy + r * 0.2f);
  cheese.lineTo(cx + r * 0.2f, cy + r * 0.05f).lineTo(cx - r * 0.3f, cy + r * 0.22f).close();
  art::toon(p, cheese, Color::rgb(0xFFD23A), false, r * 0.06f);
  art::toon(p, Path::roundedRect(cx - r * 0.95f, cy - r * 0.16f, r * 1.9f, r * 0.18f, r * 0.09f), Color::rgb(0x6CC04A), false, r * 0.06f);
  Path bun;
  // A cubic rises only three quarters of the way to its control points: from 0.14 r above the
  // centre towards 0.95 r, the dome tops out at about 0.75 r. Raise the controls by more than the
  // height you want to gain.
  bun.moveTo(cx - r * 0.9f, cy - r * 0.14f).cubicTo(cx - r * 0.9f, cy - r * 0.95f, cx + r * 0.9f, cy - r * 0.95f, cx + r * 0.9f, cy - r * 0.14f).close();
  art::toon(p, bun, Color::rgb(0xF0A848), true, r * 0.07f);
  // The five seeds step from -0.45 r to 0.43 r, and the odd ones sit 0.14 r higher.
  for (int i = 0; i < 5; ++i) p.fill(Path::ellipse(cx - r * 0.45f + static_cast<float>(i) * r * 0.22f, cy - r * 0.5f - static_cast<float>(i % 2) * r * 0.14f, r * 0.06f, r * 0.035f), Color::rgb(0xFFF6E0));
}

void mapIcon(Painter& p, float cx, float cy, float r) {
  Path m;
  // The folds stand at -0.9, -0.3, 0.3 and 0.9 r. Each is 1.3 r tall, and every other one is
  // shifted up by 0.2 r, which gives the zigzag of a folded sheet.
  m.moveTo(cx - r * 0.9f, cy - r * 0.55f).lineTo(cx - r * 0.3f, cy - r * 0.75f).lineTo(cx + r * 0.3f, cy - r * 0.55f);
  m.lineTo(cx + r * 0.9f, cy - r * 0.75f).lineTo(cx + r * 0.9f, cy + r * 0.55f).lineTo(cx + r * 0.3f, cy + r * 0.75f);
  m.lineTo(cx - r * 0.3f, cy + r * 0.55f).lineTo(cx - r * 0.9f, cy + r * 0.75f).close();
  art::toon(p, m, Color::rgb(0xFFF0C8), false, r * 0.07f);
  // The shaded middle panel repeats the outline's two inner folds, so those four points must
  // change together with the outline.
  p.fill(Path::polygon({{cx - r * 0.3f, cy - r * 0.75f}, {cx + r * 0.3f, cy - r * 0.55f}, {cx + r * 0.3f, cy + r * 0.75f}, {cx - r * 0.3f, cy + r * 0.55f}}),
         draw::withAlpha(Color::rgb(0xC89A5A), 0.45f));
  Path trail;
  // The trail ends 0.12 r above the pin's tip, where the pin, painted later, covers its end.
  trail.moveTo(cx - r * 0.65f, cy + r * 0.4f).cubicTo(cx - r * 0.2f, cy + r * 0.1f, cx, cy + r * 0.5f, cx + r * 0.5f, cy - r * 0.1f);
  p.stroke(trail, Color::rgb(0xE8412E), r * 0.07f);
  Path pin;
  pin.moveTo(cx + r * 0.5f, cy + r * 0.02f).cubicTo(cx + r * 0.2f, cy - r * 0.3f, cx + r * 0.25f, cy - r * 0.62f, cx + r * 0.5f, cy - r * 0.62f);
  pin.cubicTo(cx + r * 0.75f, cy - r * 0.62f, cx + r * 0.8f, cy - r * 0.3f, cx + r * 0.5f, cy + r * 0.02f).close();
  art::toon(p, pin, Color::rgb(0xE8412E), true, r * 0.06f);
  p.circle(cx + r * 0.5f, cy - r * 0.38f, r * 0.09f, kWhite);
}

void bagIcon(Painter& p, float cx, float cy, float r) {
  // From pi to 2 pi is the upper half of the ring, as y grows downwards. The ring is centred on
  // the bag's top edge, and the bag is painted afterwards so that its outline runs over the
  // handle's ends.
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
  // Counted from the bottom: the coins' centres lie at 0.55, 0.33 and 0.11 r. The step of 0.22 r
  // is less than a coin's height of 0.26 r, so each overlaps the one below.
  for (int i = 0; i < 3; ++i) {
    const float y = cy + r * 0.55f - static_cast<float>(i) * r * 0.22f;
    art::toon(p, Path::roundedRect(cx - r * 0.8f, y - r * 0.13f, r * 0.95f, r * 0.26f, r * 0.12f), Color::rgb(0xF5B21C), false, r * 0.05f);
  }
  art::coinIcon(p, cx + r * 0.32f, cy - r * 0.12f, r * 0.6f);
}

// A chunky 3D tile of the menu: icon above, label below.
void menuTile(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, void (*icon)(Painter&, float, float, float)) {
  // The closure copies label, base and icon, so it does not depend on the caller's strings. The
  // 460 by 340 picture has the proportions of the tile's 2.42 by 1.79 world units; change one and
  // the other must follow, or the icon is stretched.
  art::paintOnce(reg, name, 460, 340, [label, base, icon](Painter& p, float w, float h) {
    art::buttonBody(p, 10, 8, w - 20, h - 20, 60, base);
    p.fill(Path::circle(w / 2, 128, 96), draw::withAlpha(draw::lighter(base, 0.5f), 0.45f));
    icon(p, w / 2, 128, 86);
    art::letters(p, label, w / 2, h - 78, {.px = 60, .outline = art::ink(base), .outlineWidth = 9, .shadowDy = 4, .maxWidth = w - 80});
  });
}

void backdrop(SpriteRegistry& reg) {
  // 3:4, the widest the menu is ever shown; taller screens crop its sides.
  art::paintOnce(reg, "menu/bg", 768, 1024, [](Painter& p, float w, float h) {
    p.rect(0, 0, w, h, Paint::linear(0, 0, 0, h, Color::rgb(0xFFB85C), Color::rgb(0xE8574A)));
    // Eighteen rays, each 10 degrees wide with a 10 degree gap; the first runs from 5 to 15
    // degrees. They start behind the title, and 1400 pixels carries them past the farthest corner,
    // about 868 away.
    for (int i = 0; i < 18; ++i) {
      const double a0 = (static_cast<double>(i) + 0.25) * draw::kPi / 9.0, a1 = a0 + draw::kPi / 18.0;
      Path ray;
      ray.moveTo(w / 2, h * 0.24f);
      ray.lineTo(w / 2 + cosf(a0) * 1400, h * 0.24f + sinf(a0) * 1400);
      ray.lineTo(w / 2 + cosf(a1) * 1400, h * 0.24f + sinf(a1) * 1400);
      ray.close();
      p.fill(ray, draw::withAlpha(kWhite, 0.09f));
    }
    // A checkered tablecloth under the buttons.
    const float y0 = h * 0.8f;
    p.rect(0, y0, w, h - y0, Paint::linear(0, y0, 0, h, Color::rgb(0xD8463A), Color::rgb(0xB8302A)));
    const float cell = 48;
    // The cloth is 204.8 pixels high, so five rows of 48 are drawn and the last runs over the
    // picture's bottom edge. Across, 768 / 48 gives exactly 16 cells.
    for (int y = 0; y * cell < h - y0; ++y)
      for (int x = 0; x * cell < w; ++x)
        if ((x + y) % 2 == 0) p.rect(static_cast<float>(x) * cell, y0 + static_cast<float>(y) * cell, cell, cell, draw::withAlpha(kWhite, 0.35f));
    p.rect(0, y0 - 8, w, 10, draw::withAlpha(Color::rgb(0x7A2A1A), 0.45f));
  });
}

void title(SpriteRegistry& reg) {
  // The height goes unnamed because the vertical positions are fixed numbers made for 420; another
  // height needs them all redone.
  art::paintOnce(reg, "menu/title", 900, 420, [](Painter& p, float w, float) {
    Path bun;
    bun.moveTo(60, 300).cubicTo(40, 60, w - 40, 60, w - 60, 300).quadTo(w / 2, 340, 60, 300).close();
    p.shadow(bun, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 10, .dx = 0, .dy = 10});
    art::toon(p, bun, Color::rgb(0xF2A541), true, 7);
    for (int i = 0; i < 9; ++i) {
      // Saving and restoring keeps one seed's move and turn from adding to the next. The remainder
      // scatters the heights (0, 37, 24, 11, 48 and so on) without a random source, so every
      // painting is the same.
      p.save();
      p.translate(170 + static_cast<float>(i) * 70, 120 + static_cast<float>((i * 37) % 50));
      p.rotate(static_cast<float>(i) * 0.6f);
      p.fill(Path::ellipse(0, 0, 12, 6), Color::rgb(0xFFF6E0));
      p.restore();
    }
    // The bun's lower edge sags to y = 320, and this strip, from 300 to 346, hides the dip.
    art::toon(p, Path::roundedRect(80, 300, w - 160, 46, 22), Color::rgb(0x71C43C), false, 6);
    art::toon(p, Path::roundedRect(100, 338, w - 200, 56, 26), Color::rgb(0x8A4A24), true, 6);
    art::letters(p, "Stack & Serve", w / 2, 215,
                 {.px = 118, .top = Color::rgb(0xFFFFFF), .bottom = Color::rgb(0xFFE7A8), .outline = Color::rgb(0x6A2A0A),
                  .outlineWidth = 16, .shadowDy = 8, .maxWidth = w - 40});
  });
}

}  // namespace

// buildMenuScene asks for these pictures by the same names, so a rename must be made in both
// places. Labels are painted into the pictures, in whatever language tr() answers with when this
// runs.
void paintMenuArt(SpriteRegistry& reg) {
  using art::gearIcon;
  using art::roundIconButton;
  using art::textButton;
  backdrop(reg);
  title(reg);
  menuTile(reg, "menu/tile-free", tr("Free Play"), Color::rgb(0xFF8C2A), burgerIcon);
  menuTile(reg, "menu/tile-career", tr("Career"), Color::rgb(0x2DB36A), mapIcon);
  menuTile(reg, "menu/tile-shop", tr("Shop"), Color::rgb(0xC04AA0), bagIcon);
  menuTile(reg, "menu/tile-coins", tr("Coins"), Color::rgb(0x2D8FD8), coinStackIcon);
  // The sizes of the text buttons equal those of their nodes in the menu scene, 820 by 210 here,
  // so the pictures are shown unstretched.
  textButton(reg, "menu/btn-tournament", tr("Tournament"), Color::rgb(0x44C250), 820, 210, 78, trophyIcon);
  textButton(reg, "menu/btn-tutorial", tr("Tutorial"), Color::rgb(0x2D8FD8), 420, 150, 54);
  textButton(reg, "menu/btn-more", tr("More Games"), Color::rgb(0x8A5AC0), 420, 150, 50);
  roundIconButton(reg, "menu/btn-settings", Color::rgb(0x8A6A9A), [](Painter& p, float cx, float cy, float r, Color ink) { gearIcon(p, cx, cy, r * 1.05f, ink); });
}

}  // namespace ss
