// Pictures of the shop and the coin-pack screen: the wooden wall, the item
// and pack cards, the price pills, the "owned" stamp, the candy pack and three
// piles of coins.
#include <string>

#include "engine/draw/DetMath.h"
#include "screenkit/ArtKit.h"
#include "screenkit/ScreenArt.h"
#include "shop/ShopScenes.h"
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

// The wall is built in layers, planks first and light last, so that the light tints the seams and
// knots too.
void paintWall(SpriteRegistry& reg) {
  art::paintOnce(reg, "shop/bg", 360, 720, [](Painter& p, float w, float h) {
    // Warm planks, a shelf line and a soft light from above.
    const Color plank = Color::rgb(0xC98A52);
    for (int i = 0; i < 6; ++i) {
      const float x = static_cast<float>(i) * w / 6;
      // Each of the six planks is 60 wide on the 360 canvas and darkens from left to right; odd
      // ones start 6% lighter, which sets neighbours apart.
      p.rect(x, 0, w / 6, h, Paint::linear(x, 0, x + w / 6, 0, lighter(plank, 0.06f * static_cast<float>(i % 2)), darker(plank, 0.08f)));
      p.rect(x, 0, 2, h, withAlpha(darker(plank, 0.45f), 0.6f));
      // Three knots per plank, placed by arithmetic so that the picture comes out the same each
      // time. Plank 1 has them at 97, 330 and 563; on plank 3 the last would be at 757 and wraps
      // to 57. The remainder keeps centres above 700 on the 720 canvas.
      for (int k = 0; k < 3; ++k)
        p.fill(Path::ellipse(x + w / 12, static_cast<float>((i * 97 + k * 233) % 700), 6, 3), withAlpha(darker(plank, 0.4f), 0.45f));
    }
    p.rect(0, 0, w, h, Paint::radial({w / 2, 0}, h * 0.7f, {{0.0f, withAlpha(Color::rgb(0xFFF3D0), 0.45f)}, {1.0f, withAlpha(Color::rgb(0x3A1E0C), 0.35f)}}));
  });
}

void paintItemCard(SpriteRegistry& reg) {
  art::paintOnce(reg, "shop/card", 470, 500, [](Painter& p, float w, float h) {
    // The card is inset 8 at the sides, 6 at the top and 14 at the bottom.
    art::card(p, 8, 6, w - 16, h - 20, 40, Color::rgb(0xFFF6E4), Color::rgb(0x2FA89A));
    // The picture's round window.
    const Path window = Path::circle(w / 2, 128, 108);
    // The gradient's centre is 18 above the window's, so the brightest spot sits high. The window
    // itself is 122 above the card's middle, close to the 118 at which buildShop puts the icon and
    // the stamp; these have to move together.
    p.fill(window, Paint::radial({w / 2, 110}, 120, {{0.0f, Color::rgb(0xFFFFFF)}, {1.0f, Color::rgb(0xCFEDE8)}}));
    p.stroke(window, Color::rgb(0x1F7268), 5);
  });
  art::paintOnce(reg, "shop/price", 300, 86, [](Painter& p, float w, float h) { art::buttonBody(p, 4, 2, w - 8, h - 6, (h - 6) * 0.45f, Color::rgb(0x44C250)); });
  // Same size and shape as the pill above, so buildShop can swap one for the other without moving
  // the price text.
  art::paintOnce(reg, "shop/price-sold", 300, 86, [](Painter& p, float w, float h) { art::buttonBody(p, 4, 2, w - 8, h - 6, (h - 6) * 0.45f, Color::rgb(0x9A8A7A)); });
  art::paintOnce(reg, "shop/owned", 220, 220, [](Painter& p, float w, float h) {
    const float cx = w / 2, cy = h / 2;
    const Path disc = Path::circle(cx, cy, 92);
    p.shadow(disc, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 6, .dx = 0, .dy = 6});
    art::toon(p, disc, Color::rgb(0x44C250), true, 7);
    Path tick;
    tick.moveTo(cx - 48, cy + 2).lineTo(cx - 14, cy + 38).lineTo(cx + 50, cy - 36);
    // The tick is stroked twice along one path: 30 wide in dark green, then 18 wide in white,
    // which leaves a 6 wide outline on either side.
    p.stroke(tick, Color::rgb(0x1E5A24), draw::StrokeStyle{.width = 30, .join = draw::LineJoin::Round});
    p.stroke(tick, Color::rgb(0xFFFFFF), draw::StrokeStyle{.width = 18, .join = draw::LineJoin::Round});
  });
}

// A jar of wrapped sweets with a ribbon and a "+5" tag.
void paintCandyPack(SpriteRegistry& reg) {
  art::paintOnce(reg, "shop/candy-pack", 220, 220, [](Painter& p, float w, float) {
    const float cx = w / 2;
    const Path jar = Path::roundedRect(cx - 70, 58, 140, 140, 36);
    p.shadow(jar, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 6, .dx = 0, .dy = 6});
    p.fill(jar, withAlpha(Color::rgb(0xDFF4FF), 0.9f));
    const Color sweets[] = {Color::rgb(0xFF3D7F), Color::rgb(0xFFC531), Color::rgb(0x44C250), Color::rgb(0x2D8FD8), Color::rgb(0xB45AE0)};
    // Three rows of three, 44 apart across and 30 down, each sweet lowered by 0 to 8 so the rows
    // look loose. Sweet 4 is in the middle column at 108 + 30 + 1 = 139.
    for (int i = 0; i < 9; ++i) {
      const float x = cx - 44 + static_cast<float>(i % 3) * 44, y = 108 + static_cast<float>(i / 3) * 30 + static_cast<float>((i * 7) % 9);
      Path l, r;
      l.moveTo(x - 12, y).lineTo(x - 24, y - 9).lineTo(x - 24, y + 9).close();
      r.moveTo(x + 12, y).lineTo(x + 24, y - 9).lineTo(x + 24, y + 9).close();
      const Color c = sweets[i % 5];
      // The wrapper ends go down before the sweet, whose half width of 14 covers their inner
      // points at 12.
      p.fill(l, lighter(c, 0.25f));
      p.fill(r, lighter(c, 0.25f));
      art::toon(p, Path::ellipse(x, y, 14, 11), c, true, 2.5f);
    }
    // Gloss and outline come after the sweets, so the sweets appear to be behind the glass.
    p.gloss(jar, draw::Gloss{.strength = 0.5f, .height = 0.5f, .inset = 0.1f});
    p.stroke(jar, Color::rgb(0x5A7A90), 5);
    art::toon(p, Path::roundedRect(cx - 60, 38, 120, 30, 10), Color::rgb(0xE8574A), true, 4);
    art::toon(p, Path::circle(w - 46, 52, 34), Color::rgb(0xFFC531), true, 4);
    // The number is painted into the picture and not taken from kCandyPerPack, so the two have to
    // be changed together.
    art::letters(p, "+5", w - 46, 52, {.px = 34, .outline = Color::rgb(0x8A5205), .outlineWidth = 5, .shadowDy = 0});
  });
}

// Piles of coins, each bigger than the last.
void paintCoinPiles(SpriteRegistry& reg) {
  // The names made here are the ones kPacks refers to, so another pack there needs another pass of
  // this loop.
  for (int pack = 1; pack <= 3; ++pack) {
    art::paintOnce(reg, "coins/pack-" + std::to_string(pack), 260, 220, [pack](Painter& p, float w, float h) {
      const int stacks = pack + 1;
      for (int s = 0; s < stacks; ++s) {
        // Centres the row of stacks: pack 2 has three, at -52, 0 and +52 from the middle.
        const float x = w / 2 + (static_cast<float>(s) - static_cast<float>(stacks - 1) / 2) * 52;
        // Even stacks are one coin taller: pack 1 gets 4 and 3 coins, pack 3 gets 6, 5, 6 and 5.
        const int coins = 2 + pack + (s % 2 == 0 ? 1 : 0);
        // Coins are painted from the bottom up, so each one overlaps the coin beneath it.
        for (int c = 0; c < coins; ++c) {
          const float y = h - 40 - static_cast<float>(c) * 16;
          const Path rim = Path::ellipse(x, y + 6, 30, 12);
          p.fill(rim, Color::rgb(0xC07A0A));
          p.stroke(rim, Color::rgb(0x8A5205), 3);
          const Path face = Path::ellipse(x, y, 30, 12);
          p.fill(face, Paint::linear(x - 30, 0, x + 30, 0, Color::rgb(0xFFE27A), Color::rgb(0xF5B21C)));
          p.stroke(face, Color::rgb(0x8A5205), 3);
        }
      }
      art::coinIcon(p, w / 2 + 10, 60 - static_cast<float>(pack) * 6, 34 + static_cast<float>(pack) * 4);
    });
  }
  art::paintOnce(reg, "coins/card", 940, 330, [](Painter& p, float w, float h) {
    art::card(p, 8, 6, w - 16, h - 20, 44, Color::rgb(0xFFF6E4), Color::rgb(0xF0A020));
    // The light disc is centred at x 190, where buildCoinPacks puts the picture: half of 940, less
    // 280.
    p.fill(Path::circle(190, (h - 14) / 2, 128), Paint::radial({190, (h - 14) / 2}, 128, {{0.0f, Color::rgb(0xFFFFFF)}, {1.0f, Color::rgb(0xFFE9B8)}}));
  });
  art::paintOnce(reg, "coins/price", 330, 100, [](Painter& p, float w, float h) { art::buttonBody(p, 4, 2, w - 8, h - 6, (h - 6) * 0.45f, Color::rgb(0x2D8FD8)); });
}

}  // namespace

void paintShopArt(SpriteRegistry& reg) {
  paintWall(reg);
  paintItemCard(reg);
  paintCandyPack(reg);
  paintCoinPiles(reg);
  // The title is translated at this call and handed over as finished text, so the header picture
  // carries the words and the scenes add no title label.
  art::paintRibbon(reg, "shop/header", tr("Shop"), draw::Color::rgb(0x2FA89A));
  art::paintRibbon(reg, "coins/header", tr("Coins"), draw::Color::rgb(0xF0A020));
}

}  // namespace ss
