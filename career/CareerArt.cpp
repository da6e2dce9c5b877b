/*
 * Draws the pictures of the career map in code and registers them under names that start with
 * "career/". paintCareerArt is the one entry point; it calls the helpers above it, and each hands
 * art::paintOnce a name, a pixel size and a function that draws. Shapes are layered in call order,
 * so later ones cover earlier ones, and several pictures rely on that for crescents, outlines and
 * hidden joints. Positions come from fixed numbers and formulas with no random source, so a
 * picture has the same layout each time it is painted.
 */
#include "career/CareerArt.h"

#include <string>

#include "engine/draw/DetMath.h"
#include "screenkit/ArtKit.h"
#include "screenkit/ScreenArt.h"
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

// The colours of one backdrop. The top colour also cuts the moon into a crescent, and motif tints
// both the day sun and the hills.
struct PageLook {
  Color top, bottom, motif;
  bool night;
};

// A soft backdrop for one page: a sky gradient, a sun, a low sun or a moon,
// and a faint checkered tablecloth at the bottom.
void paintPage(SpriteRegistry& reg, int page, const PageLook& look) {
  // The page number is part of the name, so each page gets its own picture. The look is captured
  // by value and doesn't depend on the caller's temporary.
  art::paintOnce(reg, "career/page-" + std::to_string(page), 400, 720, [look, page](Painter& p, float w, float h) {
    p.rect(0, 0, w, h, Paint::linear(0, 0, 0, h, look.top, look.bottom));
    // Wide soft rays or stars.
    if (look.night) {
      // Multiplying and wrapping scatters the stars without a random source: star 0 lands at (11,
      // 29) and star 6 at (49, 295). The remainder of i by 3 varies radius and opacity together,
      // from 1.2 at 0.35 to 3.2 at 0.65.
      for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 73 + 11) % 400), y = static_cast<float>((i * 131 + 29) % 520);
        p.circle(x, y, 1.2f + static_cast<float>(i % 3), withAlpha(Color::rgb(0xFFFFFF), 0.35f + 0.15f * static_cast<float>(i % 3)));
      }
      p.circle(310, 90, 38, Color::rgb(0xFFF4C8));
      // A second disc in the sky's top colour covers part of the moon and leaves a crescent. It
      // blends in because the gradient is still close to that colour so near the top.
      p.circle(326, 80, 34, look.top);
    } else {
      // y grows downwards, so page 1 has the high sun and the other day page the low one.
      const float sunY = page == 1 ? 110.f : 200.f;
      for (int i = 0; i < 12; ++i) {
        // Rays start 30 degrees apart and are about 13 degrees wide, which leaves gaps of about
        // 17. Their length of 700 passes the farthest corner, about 680 away from the high sun.
        const double a0 = static_cast<double>(i) * draw::kPi / 6.0, a1 = a0 + draw::kPi / 14.0;
        Path ray;
        ray.moveTo(300, sunY);
        ray.lineTo(300 + static_cast<float>(draw::detCos(a0)) * 700, sunY + static_cast<float>(draw::detSin(a0)) * 700);
        ray.lineTo(300 + static_cast<float>(draw::detCos(a1)) * 700, sunY + static_cast<float>(draw::detSin(a1)) * 700);
        ray.close();
        p.fill(ray, withAlpha(Color::rgb(0xFFFFFF), 0.08f));
      }
      // Drawn after the rays to cover the point where they meet.
      p.circle(300, sunY, 44, withAlpha(look.motif, 0.9f));
    }
    // Rolling hills of soft colour behind the cards.
    Path hill;
    // The curve is closed through both bottom corners, so the tint reaches down behind the
    // tablecloth.
    hill.moveTo(0, h * 0.62f).cubicTo(w * 0.3f, h * 0.55f, w * 0.6f, h * 0.7f, w, h * 0.6f).lineTo(w, h).lineTo(0, h).close();
    p.fill(hill, withAlpha(look.motif, 0.22f));
    // The tablecloth.
    const float y0 = h * 0.86f;
    // Ten squares of 40 span the width of 400. Four rows from y0, about 619, run past the bottom
    // edge at 720, so no gap is left there.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 10; ++x)
        if ((x + y) % 2 == 0) p.rect(static_cast<float>(x) * 40, y0 + static_cast<float>(y) * 40, 40, 40, withAlpha(Color::rgb(0xFFFFFF), 0.18f));
  });
}

// A level card: the round badge for the number on the left, room for the
// goal and time on the right; the rim and a sun or moon say which kitchen.
void paintCard(SpriteRegistry& reg, const std::string& name, Color rim, bool evening) {
  art::paintOnce(reg, name, 630, 343, [rim, evening](Painter& p, float w, float h) {
    art::card(p, 8, 6, w - 16, h - 22, 44, Color::rgb(0xFFF6E4), rim);
    const float cx = 118, cy = (h - 16) / 2;
    const Path badge = Path::circle(cx, cy, 86);
    p.shadow(badge, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 5, .dx = 0, .dy = 5});
    art::toon(p, badge, rim, true, 6);
    // The kitchen's time of day, in the top right corner.
    if (evening) {
      p.circle(w - 74, 64, 22, Color::rgb(0xFFE9A0));
      // This disc has the card's own fill colour and turns the moon into a crescent; change the
      // two colours together.
      p.circle(w - 64, 58, 19, Color::rgb(0xFFF6E4));
    } else {
      for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart, run from radius 22 to 31 and so stay clear of the sun's
        // disc of radius 16.
        const double a = static_cast<double>(i) * draw::kPi / 4.0;
        p.line(w - 72 + static_cast<float>(draw::detCos(a)) * 22, 64 + static_cast<float>(draw::detSin(a)) * 22,
               w - 72 + static_cast<float>(draw::detCos(a)) * 31, 64 + static_cast<float>(draw::detSin(a)) * 31, 5, Color::rgb(0xFFB52A));
      }
      p.circle(w - 72, 64, 16, Color::rgb(0xFFC531));
    }
  });
}

// One picture for each result from 0 to 3, so showing a result is a choice of sprite. In
// "career/stars-2" the first two stars are gold and the third is a faint outlined shape. The
// middle star is larger and sits higher.
void paintStars(SpriteRegistry& reg) {
  for (int n = 0; n <= 3; ++n) {
    art::paintOnce(reg, "career/stars-" + std::to_string(n), 300, 100, [n](Painter& p, float, float) {
      for (int i = 0; i < 3; ++i) {
        const float cx = 55 + static_cast<float>(i) * 95, cy = i == 1 ? 46.f : 54.f, r = i == 1 ? 44.f : 38.f;
        if (i < n) art::starShape(p, cx, cy, r, Color::rgb(0xFFC531));
        else {
          const Path s = Path::star(cx, cy, 5, r, r * 0.48f);
          p.fill(s, withAlpha(Color::rgb(0x8A6A50), 0.28f));
          p.stroke(s, withAlpha(Color::rgb(0x6A4A30), 0.55f), draw::StrokeStyle{.width = 4, .join = draw::LineJoin::Round});
        }
      }
    });
  }
}

void paintLock(SpriteRegistry& reg) {
  art::paintOnce(reg, "career/lock", 160, 180, [](Painter& p, float w, float) {
    const Color metal = Color::rgb(0x9AA4B0);
    // The outline is stroked first and the metal filled over it, which leaves only the outer part
    // of the stroke visible. The two short legs carry the arch down to y 84, and the body, drawn
    // later from y 78, hides their ends.
    p.stroke(Path::ringSector(w / 2, 72, 40, 14, static_cast<float>(draw::kPi), static_cast<float>(2 * draw::kPi)), Color::rgb(0x4A525C), 6);
    p.fill(Path::ringSector(w / 2, 72, 40, 14, static_cast<float>(draw::kPi), static_cast<float>(2 * draw::kPi)), metal);
    p.rect(w / 2 - 47, 68, 14, 16, metal);
    p.rect(w / 2 + 33, 68, 14, 16, metal);
    const Path body = Path::roundedRect(w / 2 - 58, 78, 116, 90, 18);
    art::toon(p, body, Color::rgb(0xFFB52A), true, 6);
    p.circle(w / 2, 112, 12, Color::rgb(0x5A3418));
    p.rect(w / 2 - 5, 114, 10, 28, Color::rgb(0x5A3418));
  });
}

// A wrapped sweet under a red "not allowed" ring.
void paintNoCandy(SpriteRegistry& reg) {
  // The wrapper ends go first so that the sweet's ellipse, 26 wide to each side, covers their tips
  // at 22. The ring and slash come last, on top; the slash ends about 49.5 from the centre, on the
  // ring of radius 50.
  art::paintOnce(reg, "career/no-candy", 120, 120, [](Painter& p, float w, float h) {
    const float cx = w / 2, cy = h / 2;
    Path wrapL, wrapR;
    wrapL.moveTo(cx - 22, cy).lineTo(cx - 46, cy - 18).lineTo(cx - 46, cy + 18).close();
    wrapR.moveTo(cx + 22, cy).lineTo(cx + 46, cy - 18).lineTo(cx + 46, cy + 18).close();
    art::toon(p, wrapL, Color::rgb(0xFF6FA8), false, 3);
    art::toon(p, wrapR, Color::rgb(0xFF6FA8), false, 3);
    art::toon(p, Path::ellipse(cx, cy, 26, 20), Color::rgb(0xFF3D7F), true, 3);
    p.stroke(Path::circle(cx, cy, 50), Color::rgb(0xE8412E), 9);
    p.line(cx - 35, cy + 35, cx + 35, cy - 35, 9, Color::rgb(0xE8412E));
  });
}

}  // namespace

// The ribbon and the Play button have their words drawn into the picture, so they show what tr
// returned when this ran.
void paintCareerArt(SpriteRegistry& reg) {
  paintPage(reg, 1, {.top = Color::rgb(0x8FD8FF), .bottom = Color::rgb(0xFFF0B8), .motif = Color::rgb(0xFFE066), .night = false});
  paintPage(reg, 2, {.top = Color::rgb(0xFF9A5C), .bottom = Color::rgb(0xFFD6A0), .motif = Color::rgb(0xFFF0A0), .night = false});
  paintPage(reg, 3, {.top = Color::rgb(0x1E2A5A), .bottom = Color::rgb(0x5A3A8A), .motif = Color::rgb(0x8A6AD0), .night = true});
  paintCard(reg, "career/card-day", Color::rgb(0xFF8C2A), false);
  paintCard(reg, "career/card-evening", Color::rgb(0x7A4FC0), true);
  paintStars(reg);
  paintLock(reg);
  paintNoCandy(reg);
  art::paintRibbon(reg, "career/header", tr("Career"), Color::rgb(0xE8574A));
  // The level's card: its panel, the rows behind its figures, and Play.
  art::paintOnce(reg, "career/info-panel", 900, 1320, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 60, Color::rgb(0xFFF6E4), Color::rgb(0xE88A2A));
    // The title's band across the top.
    const Path band = Path::roundedRect(40, 40, w - 80, 130, 40);
    art::toon(p, band, Color::rgb(0xE8574A), true, 5);
  });
  art::paintOnce(reg, "career/info-row", 760, 112, [](Painter& p, float w, float h) {
    // Less than half opaque, so the panel's colour shows through behind the figures.
    p.fill(Path::roundedRect(4, 4, w - 8, h - 8, 36), withAlpha(Color::rgb(0xE8C8A0), 0.45f));
  });
  art::textButton(reg, "career/btn-play", tr("Play"), Color::rgb(0x44C250), 340, 140, 60);
  art::paintOnce(reg, "career/dot", 48, 48, [](Painter& p, float w, float h) {
    const Path d = Path::circle(w / 2, h / 2, 18);
    p.fill(d, Color::rgb(0xFFFFFF));
    p.stroke(d, Color::rgb(0x5A3418), 4);
  });
}

}  // namespace ss
