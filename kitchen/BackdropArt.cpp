// Backdrop art: wall with window and shelves, floor tiles, counter, decorations.
#include "kitchen/BackdropArt.h"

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
using draw::mix;
using draw::withAlpha;

// Paints the kitchen's backdrop in code: each picture is a lambda handed to art::paintOnce with a
// name and a pixel size. paintBackdropArt runs the wall painter twice with different lights, then
// the floor, the counter and the decorations. Inside a lambda the order of calls is the layering,
// from back to front, so moving a call changes what covers what. World sizes are turned into
// pixels here, and y grows downwards.
constexpr float kPpu = 130;  // wall and floor pixels per world unit

// One lighting of the wall. wallA is the base paper and wallB its stripes; evening also lowers the
// sun, thins the clouds, lights the rooftops' windows and adds a final tint.
struct WallLight {
  Color skyTop, skyBottom, wallA, wallB, sun;
  bool evening;
};

// The three shapes go into one path and are filled once, so a translucent colour does not build up
// where they overlap. s scales both the shapes and their offsets around (cx, cy).
void cloud(Painter& p, float cx, float cy, float s, Color c) {
  Path cl;
  cl.addPath(Path::ellipse(cx, cy, 60 * s, 26 * s));
  cl.addPath(Path::circle(cx - 26 * s, cy - 14 * s, 26 * s));
  cl.addPath(Path::circle(cx + 14 * s, cy - 22 * s, 32 * s));
  p.fill(cl, c);
}

void paintWall(SpriteRegistry& reg, const std::string& name, const WallLight& L) {
  // 8.8 by 5.6 world units at 130 pixels each give a picture of 1144 by 728.
  const int W = static_cast<int>(backdrop::kWallWidth * kPpu), H = static_cast<int>(backdrop::kWallHeight * kPpu);
  // The light is captured by value, so the painter does not depend on the caller's temporary
  // staying alive.
  art::paintOnce(reg, name, W, H, [L](Painter& p, float w, float h) {
    // Striped wallpaper.
    p.rect(0, 0, w, h, L.wallA);
    // Stripes 36 px wide every 72 px leave equal bands of the base colour between them.
    for (float x = 0; x < w; x += 72) p.rect(x, 0, 36, h, L.wallB);
    p.rect(0, 0, w, h, Paint::linear(0, 0, 0, h, withAlpha(Color::rgb(0x000000), 0.12f), withAlpha(Color::rgb(0x000000), 0.0f)));
    // Crown moulding at the top.
    p.rect(0, 0, w, 26, Paint::linear(0, 0, 0, 26, Color::rgb(0xFFFFFF), Color::rgb(0xE6D8C0)));
    p.line(0, 26, w, 26, 3, withAlpha(Color::rgb(0x6A4A2A), 0.5f));

    // Two tall windows.
    const float winW = 300, winH = 300, winY = h - 150 - winH;
    // At a width of 1144 the panes start at x = 82 and x = 762. With the awning's 30 px overhang
    // the left window ends at 412, clear of the menu board that starts at 442.
    for (float wx : {w * 0.5f - 340 - winW * 0.5f, w * 0.5f + 340 - winW * 0.5f}) {
      const Path frame = Path::roundedRect(wx - 18, winY - 18, winW + 36, winH + 36, 22);
      p.shadow(frame, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 8, .dx = 0, .dy = 6});
      p.fill(frame, Paint::linear(0, winY, 0, winY + winH, Color::rgb(0xFFFFFF), Color::rgb(0xDCCFB8)));
      p.stroke(frame, Color::rgb(0x7A5A3A), 4);
      const Path glass = Path::roundedRect(wx, winY, winW, winH, 12);
      p.save();
      // Keeps the sky, sun, clouds and rooftops inside the rounded pane; the first roof starts 10
      // px left of it and the last ends 20 px beyond it.
      p.clip(glass);
      p.rect(wx, winY, winW, winH, Paint::linear(0, winY, 0, winY + winH, L.skyTop, L.skyBottom));
      // By day the sun's centre is 75 px below the pane's top, in the evening 216 px. The rooftops
      // are painted later, so the evening sun sits partly behind them.
      p.circle(wx + winW * 0.7f, winY + winH * (L.evening ? 0.72f : 0.25f), 46, L.sun);
      cloud(p, wx + 80, winY + 90, 0.9f, withAlpha(Color::rgb(0xFFFFFF), L.evening ? 0.5f : 0.9f));
      cloud(p, wx + 220, winY + 160, 0.6f, withAlpha(Color::rgb(0xFFFFFF), L.evening ? 0.4f : 0.8f));
      // Rooftops far away.
      const Color town = L.evening ? Color::rgb(0x5A3A6A) : Color::rgb(0x9FC7A8);
      for (int i = 0; i < 6; ++i) {
        // The remainder gives uneven but repeatable heights without a random draw: 60, 97, 64,
        // 101, 68 and 105 px.
        const float bx = wx + static_cast<float>(i) * 56 - 10, bh = 60 + static_cast<float>((i * 37) % 70);
        p.rect(bx, winY + winH - bh, 50, bh, town);
        // Three lit windows in a zigzag, 10, 28 and 10 px from the left. The lowest ends 59 px
        // below the roof, just inside the shortest building of 60 px.
        if (L.evening)
          for (int k = 0; k < 3; ++k) p.rect(bx + 10 + static_cast<float>(k % 2) * 18, winY + winH - bh + 14 + static_cast<float>(k) * 18, 9, 9, Color::rgb(0xFFD66A));
      }
      p.gloss(glass, draw::Gloss{.strength = 0.25f, .height = 0.6f, .inset = 0.05f});
      // The clip must end here: the awning lies wholly above the pane and would otherwise not
      // show.
      p.restore();
      // Mullions.
      p.line(wx + winW / 2, winY, wx + winW / 2, winY + winH, 10, Color::rgb(0xF3EBDD));
      p.line(wx, winY + winH * 0.45f, wx + winW, winY + winH * 0.45f, 10, Color::rgb(0xF3EBDD));
      p.stroke(glass, Color::rgb(0x7A5A3A), 3);
      // Awning above the window.
      const float ay = winY - 64;
      // Six strips of 60 px cover the 300 px pane and 30 px on either side, red first and then
      // alternating with white.
      for (int i = 0; i < 6; ++i) {
        const float sx = wx - 30 + static_cast<float>(i) * (winW + 60) / 6.f;
        Path strip;
        strip.moveTo(sx, ay).lineTo(sx + (winW + 60) / 6.f, ay).lineTo(sx + (winW + 60) / 6.f, ay + 44);
        // A quadratic curve reaches only halfway to its control point, so each scallop hangs to ay
        // + 54, 10 px short of the pane's top.
        strip.quadTo(sx + (winW + 60) / 12.f, ay + 64, sx, ay + 44).close();
        p.fill(strip, i % 2 ? Color::rgb(0xFFFFFF) : Color::rgb(0xE8412E));
      }
      p.stroke(Path::rect(wx - 30, ay, winW + 60, 44), Color::rgb(0x7A2A1A), 3);
    }

    // Menu board in the middle.
    // Low enough that its heading clears the top bar on a 16:9 phone.
    const float bx = w * 0.5f - 130, by = h - 360;
    const Path board = Path::roundedRect(bx, by, 260, 250, 16);
    p.shadow(board, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 8, .dx = 0, .dy = 6});
    p.fill(board, Color::rgb(0x8A5A30));
    p.fill(Path::roundedRect(bx + 14, by + 14, 232, 222, 10), Paint::linear(0, by, 0, by + 250, Color::rgb(0x35504A), Color::rgb(0x223633)));
    p.stroke(board, Color::rgb(0x4A2A10), 4);
    // The heading is translated, so its width is capped at 200 px to stay within the 232 px slate.
    art::letters(p, tr("MENU"), bx + 130, by + 52, {.px = 42, .top = Color::rgb(0xFFFFFF), .bottom = Color::rgb(0xE8F0E8), .outline = Color::rgb(0x1A2A28), .outlineWidth = 3, .shadowDy = 0, .maxWidth = 200});
    // The last row lies at y = 570 in the 728 px picture, above the wainscot rail at 592, which is
    // painted later and covers the board's lower edge.
    for (int i = 0; i < 4; ++i) {
      const float ly = by + 100 + static_cast<float>(i) * 34;
      // The dish lines shorten by 0, 23, 6 and 29 px, so they look like names of different
      // lengths; the short strokes on the right stand in a straight column.
      p.line(bx + 40, ly, bx + 160 - static_cast<float>((i * 23) % 40), ly, 5, withAlpha(Color::rgb(0xFFFFFF), 0.7f));
      p.line(bx + 190, ly, bx + 220, ly, 5, withAlpha(Color::rgb(0xFFE08A), 0.8f));
    }

    // Wainscot panel along the bottom, behind the customers.
    const float wy = h - 120;
    p.rect(0, wy, w, h - wy, Paint::linear(0, wy, 0, h, Color::rgb(0xB9774A), Color::rgb(0x8A5230)));
    // Panels of 110 px with 30 px gaps; the ninth starts at x = 1140 and is cut off by the
    // picture's edge.
    for (float x = 20; x < w; x += 140) {
      const Path panel = Path::roundedRect(x, wy + 22, 110, h - wy - 40, 10);
      p.fill(panel, withAlpha(Color::rgb(0x6A3A1A), 0.25f));
      p.stroke(panel, withAlpha(Color::rgb(0xFFD6A8), 0.35f), 3);
    }
    // Painted after the panelling so that it covers the seam, from 16 px above the wainscot's top
    // to 4 px below it.
    p.rect(0, wy - 16, w, 20, Paint::linear(0, wy - 16, 0, wy + 4, Color::rgb(0xF6E8D2), Color::rgb(0xC9A680)));
    p.line(0, wy + 4, w, wy + 4, 3, Color::rgb(0x5A3218));
    // Comes last so that the tint falls on the windows, board and wainscot alike; anything painted
    // after it would keep its daylight colours.
    if (L.evening) p.rect(0, 0, w, h, withAlpha(Color::rgb(0x3A2060), 0.16f));
  });
}

void paintFloor(SpriteRegistry& reg) {
  // At 100 pixels per unit the floor is 880 by 860, which holds exactly eight tiles across; the
  // eighth row is cut off at the bottom.
  const int W = static_cast<int>(backdrop::kFloorWidth * 100), H = static_cast<int>(backdrop::kFloorHeight * 100);
  art::paintOnce(reg, "kitchen/floor", W, H, [](Painter& p, float w, float h) {
    const float tile = 110;
    for (int y = 0; y * tile < h; ++y)
      for (int x = 0; x * tile < w; ++x) {
        // Neighbours in a row or column differ by one in x + y, which makes the chequerboard.
        const bool dark = (x + y) % 2 == 0;
        const float tx = static_cast<float>(x) * tile, ty = static_cast<float>(y) * tile;
        p.rect(tx, ty, tile, tile, dark ? Color::rgb(0xCFE3E0) : Color::rgb(0xF4F1EA));
        p.rect(tx + 6, ty + 6, tile - 12, 10, withAlpha(Color::rgb(0xFFFFFF), 0.35f));
      }
    // The joints are drawn after all the tiles, or the next tile would cover half of each line.
    // The test includes w, so the right edge at 880 gets a line too.
    for (float x = 0; x <= w; x += tile) p.line(x, 0, x, h, 3, withAlpha(Color::rgb(0x8AA8A4), 0.6f));
    for (float y = 0; y <= h; y += tile) p.line(0, y, w, y, 3, withAlpha(Color::rgb(0x8AA8A4), 0.6f));
    // Shade under the counter and a soft vignette.
    p.rect(0, 0, w, 160, Paint::linear(0, 0, 0, 160, withAlpha(Color::rgb(0x2A3A38), 0.45f), withAlpha(Color::rgb(0x2A3A38), 0.0f)));
    p.rect(0, 0, w, h, Paint::radial({w / 2, h * 0.45f}, w * 0.85f, {{0.0f, withAlpha(Color::rgb(0x000000), 0.0f)}, {1.0f, withAlpha(Color::rgb(0x1A2A28), 0.35f)}}));
  });
}

void paintCounter(SpriteRegistry& reg) {
  // 180 pixels per unit give 1584 by 171, a finer scale than the floor's.
  const int W = static_cast<int>(backdrop::kCounterWidth * 180), H = static_cast<int>(backdrop::kCounterHeight * 180);
  art::paintOnce(reg, "kitchen/counter", W, H, [](Painter& p, float w, float h) {
    const float topH = h * 0.32f;
    // Front face: wooden panels with a brass foot rail.
    const Path face = Path::rect(0, topH - 4, w, h - topH + 4);
    p.fill(face, Paint::linear(0, topH, 0, h, Color::rgb(0xC2703E), Color::rgb(0x8A4220)));
    // Each panel ends 30 px above the bottom, which leaves 5 px between it and the 10 px thick
    // foot rail centred 20 px up.
    for (float x = 18; x < w; x += 170) {
      const Path pnl = Path::roundedRect(x, topH + 16, 140, h - topH - 46, 10);
      p.fill(pnl, withAlpha(Color::rgb(0x5A2A10), 0.22f));
      p.stroke(pnl, withAlpha(Color::rgb(0xFFD3A8), 0.3f), 3);
    }
    p.line(0, h - 20, w, h - 20, 10, Paint::linear(0, h - 26, 0, h - 14, Color::rgb(0xFFF0B0), Color::rgb(0xB8862A)));
    // The top: cream marble with a rounded front edge.
    const Path top = Path::roundedRect(-10, 0, w + 20, topH, 12);
    // The shadow falls on the front face, so the face must already be painted. The slab runs 10 px
    // past both sides, which keeps its rounded ends out of the picture.
    p.shadow(top, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 6, .dx = 0, .dy = 6});
    p.fill(top, Paint::linear(0, 0, 0, topH, Color::rgb(0xFFFBF3), Color::rgb(0xE9DCC6)));
    // The veins are about 113 px apart and lean 60 px to the right; the last ends near x = 1561,
    // still on the slab.
    for (int i = 0; i < 14; ++i) {
      const float x = static_cast<float>(i) * w / 14.f + 30;
      p.line(x, 8, x + 60, topH - 10, 2, withAlpha(Color::rgb(0xB8A58A), 0.35f));
    }
    p.rect(0, topH - 12, w, 12, Paint::linear(0, topH - 12, 0, topH, Color::rgb(0xE0CFB4), Color::rgb(0xB89C78)));
    p.stroke(top, Color::rgb(0x6A4A2A), 4);
  });
  art::paintOnce(reg, "kitchen/placemat", 240, 90, [](Painter& p, float w, float h) {
    const Path mat = Path::ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 8);
    p.fill(mat, Paint::linear(0, 0, 0, h, Color::rgb(0xFF8C6A), Color::rgb(0xE0583A)));
    p.stroke(mat, Color::rgb(0x8A2A1A), 3);
    p.stroke(Path::ellipse(w / 2, h / 2, w / 2 - 22, h / 2 - 18), withAlpha(Color::rgb(0xFFFFFF), 0.55f), 3);
    const Path plate = Path::ellipse(w / 2, h / 2, 54, 20);
    p.fill(plate, Paint::linear(0, h / 2 - 20, 0, h / 2 + 20, Color::rgb(0xFFFFFF), Color::rgb(0xDDE6EE)));
    p.stroke(plate, Color::rgb(0x7A8A9A), 2.5f);
  });
}

void paintDecorations(SpriteRegistry& reg) {
  // The burger and the word's limits are laid out in fixed pixels for this board, so a change of
  // its size stops the build until they are looked at again.
  static_assert(backdrop::kNeonWidth == 320 && backdrop::kNeonHeight == 130);
  // A potted fern.
  art::paintOnce(reg, "deco/plant", 200, 240, [](Painter& p, float w, float) {
    p.shadow(Path::ellipse(w / 2, 204, 60, 10), draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 5, .dx = 0, .dy = 0});
    const Color leaf = Color::rgb(0x4CB050);
    // Nine leaves fan out from one root, at angles from -2.6 to 2.6 radians in steps of 0.65. The
    // root at y = 120 is hidden by the pot's rim, painted later from y = 116.
    for (int i = 0; i < 9; ++i) {
      const double a = -2.6 + static_cast<double>(i) * 0.65;
      const float dx = static_cast<float>(draw::detCos(a)), dy = static_cast<float>(draw::detSin(a));
      Path l;
      const float x0 = w / 2, y0 = 120;
      // The extra 30 px on the tip makes the leaves droop: at angle 0 the tip is at (188, 150), 30
      // px lower than the root.
      l.moveTo(x0, y0).quadTo(x0 + dx * 60 - dy * 20, y0 + dy * 60 + dx * 20, x0 + dx * 88, y0 + dy * 70 + 30);
      l.quadTo(x0 + dx * 50 + dy * 20, y0 + dy * 40 - dx * 20 + 10, x0, y0).close();
      art::toon(p, l, i % 2 ? leaf : lighter(leaf, 0.15f), false, 2.5f);
    }
    Path pot;
    pot.moveTo(w / 2 - 56, 120).lineTo(w / 2 + 56, 120).lineTo(w / 2 + 40, 190).quadTo(w / 2, 206, w / 2 - 40, 190).close();
    art::toon(p, pot, Color::rgb(0xD9793E), true, 3.5f);
    p.rect(w / 2 - 58, 116, 116, 16, Color::rgb(0xE88A4E));
    p.stroke(Path::rect(w / 2 - 58, 116, 116, 16), Color::rgb(0x7A3A14), 3);
  });
  // A glowing neon burger sign.
  art::paintOnce(reg, "deco/neon", backdrop::kNeonWidth, backdrop::kNeonHeight, [](Painter& p, float w, float h) {
    const Path board = Path::roundedRect(8, 8, w - 16, h - 20, 24);
    p.shadow(board, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 6, .dx = 0, .dy = 5});
    p.fill(board, Paint::linear(0, 0, 0, h, Color::rgb(0x2A1A3A), Color::rgb(0x140A20)));
    p.stroke(board, Color::rgb(0x0A0410), 4);
    // Without a font this path is empty, and the sign shows only its board and burger.
    const Path glyphs = backdrop::neonSignWord(tr("OPEN"));
    // The glow, then the coloured tube, then the pale core: each layer leaves the one beneath
    // visible around the letters.
    p.shadow(glyphs, draw::Shadow{.color = withAlpha(Color::rgb(0xFF3FA0), 0.9f), .blur = 7, .dx = 0, .dy = 0});
    p.stroke(glyphs, Color::rgb(0xFF7AC4), draw::StrokeStyle{.width = 5, .join = draw::LineJoin::Round});
    p.fill(glyphs, Color::rgb(0xFFE6F4));
    // Burger outline in blue neon.
    Path bun;
    // The bun and both layers lie between x = 34 and 92, which keeps 20 px free before the word
    // starts at 112.
    bun.moveTo(34, 62).quadTo(62, 18, 92, 62).close();
    bun.addPath(Path::roundedRect(34, 70, 58, 10, 5));
    bun.addPath(Path::roundedRect(34, 86, 58, 10, 5));
    p.shadow(bun, draw::Shadow{.color = withAlpha(Color::rgb(0x3FD8FF), 0.9f), .blur = 6, .dx = 0, .dy = 0});
    p.stroke(bun, Color::rgb(0x8AEBFF), 5);
  });
  // A round wall clock.
  art::paintOnce(reg, "deco/clock", 150, 150, [](Painter& p, float w, float h) {
    const float cx = w / 2, cy = h / 2, r = 64;
    const Path rim = Path::circle(cx, cy, r);
    p.shadow(rim, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 6, .dx = 0, .dy = 5});
    p.fill(rim, Paint::linear(0, cy - r, 0, cy + r, Color::rgb(0xF0483A), Color::rgb(0xB02A1E)));
    p.stroke(rim, Color::rgb(0x5A1008), 4);
    p.circle(cx, cy, r - 12, Paint::radial(cx - 10, cy - 14, r, Color::rgb(0xFFFFFF), Color::rgb(0xEDE4D6)));
    for (int i = 0; i < 12; ++i) {
      const double a = static_cast<double>(i) * draw::kPi / 6.0;
      // Angles run clockwise from twelve: x takes the sine and y the negative cosine. At i = 3
      // this gives (1, 0), the three o'clock mark.
      const float s = static_cast<float>(draw::detSin(a)), c = static_cast<float>(draw::detCos(a));
      // All marks end 16 px inside the rim; the quarter marks start deeper and are 12 px long, the
      // others 6.
      const float r0 = i % 3 == 0 ? r - 28 : r - 22;
      p.line(cx + s * r0, cy - c * r0, cx + s * (r - 16), cy - c * (r - 16), i % 3 == 0 ? 5.f : 3.f, Color::rgb(0x3A2A2A));
    }
    p.line(cx, cy, cx - 18, cy - 26, 6, Color::rgb(0x2A1A1A));
    p.line(cx, cy, cx + 34, cy + 8, 4, Color::rgb(0x2A1A1A));
    p.circle(cx, cy, 6, Color::rgb(0xF0483A));
    p.gloss(Path::circle(cx, cy, r - 12), draw::Gloss{.strength = 0.35f, .height = 0.45f, .inset = 0.15f});
  });
}

}  // namespace

// Gives an empty path when no font is loaded, so callers must accept a word without outlines.
draw::Path backdrop::neonSignWord(std::string_view word) {
  const draw::Font* f = art::font();
  if (!f) return {};
  // The word lights the glass right of the burger, at 62 px while it fits there;
  // a longer word (another language's) is lit smaller, its middle kept level.
  const float px = art::fittedSize(word, 62, kNeonWordRight - kNeonWordLeft);
  // The middle of the painted board, which runs from y = 8 to y = 118.
  const float glassMiddle = 63;
  // The drop from middle to baseline shrinks with the letters: 62 px puts the baseline at 85, 31
  // px at 74.
  return f->textPath(word, px, kNeonWordLeft, glassMiddle + 22 * px / 62);
}

// Both walls come from the same painter with the same measures, so changing from day to evening
// moves no window or board.
void paintBackdropArt(SpriteRegistry& reg) {
  paintWall(reg, "kitchen/wall-day", {.skyTop = Color::rgb(0x6EC6FF), .skyBottom = Color::rgb(0xCDEFFF), .wallA = Color::rgb(0xFFF1D6),
                                 .wallB = Color::rgb(0xFBE3BA), .sun = Color::rgb(0xFFF2A0), .evening = false});
  paintWall(reg, "kitchen/wall-evening", {.skyTop = Color::rgb(0x3A2A7A), .skyBottom = Color::rgb(0xFF9A6A), .wallA = Color::rgb(0xF7E0C8),
                                     .wallB = Color::rgb(0xEDCDAE), .sun = Color::rgb(0xFFB15A), .evening = true});
  paintFloor(reg);
  paintCounter(reg);
  paintDecorations(reg);
}

}  // namespace ss
