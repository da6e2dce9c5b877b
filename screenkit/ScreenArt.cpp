/*
 * Paints the shared round buttons, worded buttons, ribbon and card pieces, and defines them in the
 * registry by sprite name. paintScreenArt is the entry for the fixed set; it hands colours, words
 * and sizes to the builders, which wrap them in a painting function for paintOnce. Round buttons
 * share one base and differ in the symbol laid on it. Symbols are built as paths, inked first and
 * filled afterwards. Everything a painting function needs is captured by value, so it does not
 * lean on the caller's arguments staying alive.
 */
#include "screenkit/ScreenArt.h"

#include <string>

#include "engine/draw/DetMath.h"
#include "engine/lang/Texts.h"

namespace ss::art {

namespace {

float cosf(double a) { return static_cast<float>(draw::detCos(a)); }
float sinf(double a) { return static_cast<float>(draw::detSin(a)); }

// Walks 16 steps of 22.5 degrees, alternately at the full radius (a tooth) and at 0.78 of it (a
// gap). Each step is one straight edge, trimmed at both ends by m, 18% of the step or about 4
// degrees, so the lines joining tooth and gap slope instead of standing upright.
Path gearPath(float cx, float cy, float r) {
  Path g;
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = static_cast<double>(i) * draw::kPi / teeth, a1 = a0 + draw::kPi / teeth;
    const float ro = i % 2 == 0 ? r : r * 0.78f;
    const double m = draw::kPi / teeth * 0.18;
    if (i == 0) g.moveTo(cx + cosf(a0 + m) * ro, cy + sinf(a0 + m) * ro);
    else g.lineTo(cx + cosf(a0 + m) * ro, cy + sinf(a0 + m) * ro);
    g.lineTo(cx + cosf(a1 - m) * ro, cy + sinf(a1 - m) * ro);
  }
  g.close();
  return g;
}

void roundButtonBase(Painter& p, float w, float h, Color base) {
  // On a 200 square r is 86 and the face's centre is (100, 96). The darker lip has the same radius
  // but sits 8 lower, so only a crescent of it shows under the face, as the button's thickness.
  const float cx = w / 2, cy = h / 2 - 4, r = w / 2 - 14;
  const Path lip = Path::circle(cx, cy + 8, r);
  p.shadow(lip, draw::Shadow{.color = {0, 0, 0, 0.4f}, .blur = 6, .dx = 0, .dy = 6});
  p.fill(lip, draw::darker(base, 0.4f));
  const Path face = Path::circle(cx, cy, r);
  p.fill(face, Paint::linear(0, cy - r, 0, cy + r, draw::lighter(base, 0.3f), draw::darker(base, 0.05f)));
  p.gloss(face, draw::Gloss{.strength = 0.45f, .height = 0.5f, .inset = 0.15f});
  p.stroke(face, art::ink(base), 5);
}

}  // namespace

// The fill covers the inner half of the stroke, so about half of edge stays visible around the
// shape. The gradient runs over the path's own bounds, giving any shape the full range from white
// to cream.
void glyph(Painter& p, const Path& path, Color ink, float edge) {
  p.stroke(path, ink, draw::StrokeStyle{.width = edge, .join = draw::LineJoin::Round});
  p.fill(path, Paint::linear(0, path.bounds().y, 0, path.bounds().y + path.bounds().h, kWhite, Color::rgb(0xFFF1D0)));
}

void gearIcon(Painter& p, float cx, float cy, float r, Color ink) {
  Path g = gearPath(cx, cy, r);
  // The inner circle becomes a hole only through the even-odd rule in the fill below; glyph()
  // passes no rule, so the gear is stroked and filled here instead.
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
      // The two waves are bands 0.16 r thick around 0.42 r and 0.74 r, each opening about 50
      // degrees to either side of the speaker's axis.
      const float rr = r * (0.42f + 0.32f * static_cast<float>(i));
      const Path wave = Path::ringSector(cx + r * 0.12f, cy, rr + r * 0.08f, rr - r * 0.08f, static_cast<float>(-draw::kPi * 0.28),
                                         static_cast<float>(draw::kPi * 0.28));
      glyph(p, wave, ink, r * 0.12f);
    }
  } else {
    Path x;
    // Each bar is built around the origin so that the rotation turns it about its own middle; only
    // then is it moved beside the speaker. Translating first would swing it away from that place.
    x.addPath(Path::roundedRect(-r * 0.09f, -r * 0.42f, r * 0.18f, r * 0.84f, r * 0.08f),
              draw::Matrix::rotation(static_cast<float>(draw::kPi / 4)).then(draw::Matrix::translation(cx + r * 0.55f, cy)));
    x.addPath(Path::roundedRect(-r * 0.09f, -r * 0.42f, r * 0.18f, r * 0.84f, r * 0.08f),
              draw::Matrix::rotation(static_cast<float>(-draw::kPi / 4)).then(draw::Matrix::translation(cx + r * 0.55f, cy)));
    p.stroke(x, ink, draw::StrokeStyle{.width = r * 0.12f, .join = draw::LineJoin::Round});
    p.fill(x, Color::rgb(0xFF5A4A));
  }
}

// Paints a wide button with a caption and, when icon is not null, a symbol to its left. Both are
// centred as one group, and the caption's width is limited so that it stays on the face.
void textButton(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, int w, int h, float px,
                void (*icon)(Painter&, float, float, float)) {
  art::paintOnce(reg, name, w, h, [=](Painter& p, float bw, float bh) {
    art::buttonBody(p, 8, 6, bw - 16, bh - 18, (bh - 18) * 0.42f, base);
    const float cy = (bh - 18) * 0.46f + 4;
    // The words may reach half way into each rounded end of the face.
    const float room = bw - 16 - (bh - 18) * 0.42f;
    if (icon) {
      const float iw = bh * 0.3f;
      // The icon takes 2 iw and the gap after it 0.3 iw, which is where 2.3 comes from. On a 340
      // by 140 button iw is 42, so the words keep about 176 of the 273 units of room.
      const art::Lettering style{.px = px, .outline = art::ink(base), .outlineWidth = px * 0.13f, .shadowDy = 4, .maxWidth = room - iw * 2.3f};
      // Measured at the fitted size, not the asked one: a caption that had to shrink would
      // otherwise push the group off centre.
      const float tw = art::textWidth(label, art::fitted(label, style).px);
      const float x0 = bw / 2 - (tw + iw * 2.3f) / 2;
      icon(p, x0 + iw, cy, iw);
      art::letters(p, label, x0 + iw * 2.3f + tw / 2, cy, style);
    } else {
      art::letters(p, label, bw / 2, cy, {.px = px, .outline = art::ink(base), .outlineWidth = px * 0.13f, .shadowDy = 4, .maxWidth = room});
    }
  });
}

void roundIconButton(SpriteRegistry& reg, const std::string& name, Color base, const std::function<void(Painter&, float, float, float, Color)>& icon) {
  art::paintOnce(reg, name, 200, 200, [base, icon](Painter& p, float w, float h) {
    roundButtonBase(p, w, h, base);
    // The centre must match the face's centre in roundButtonBase, which also sits 4 above the
    // middle of the picture.
    icon(p, w / 2, h / 2 - 4, 52, art::ink(base));
  });
}

// A round 3D button with a white symbol.
void roundSymbolButton(SpriteRegistry& reg, const std::string& name, Color base, Symbol symbol) {
  paintOnce(reg, name, 200, 200, [base, symbol](Painter& p, float w, float h) {
    roundButtonBase(p, w, h, base);
    const float cx = w / 2, cy = h / 2 - 4;
    const Color white = Color::rgb(0xFFFFFF);
    const Color line = art::ink(base);
    auto symbolPath = [&]() {
      Path s;
      switch (symbol) {
        case Symbol::Pause:
          // The bars stand 16 apart; the outline takes 5 from each side, so a strip 6 wide of the
          // button's colour stays between them.
          s.addPath(Path::roundedRect(cx - 30, cy - 36, 22, 72, 7));
          s.addPath(Path::roundedRect(cx + 8, cy - 36, 22, 72, 7));
          break;
        case Symbol::Play:  // and next
          // The triangle reaches 38 to the right but 24 to the left, which keeps its centre of
          // area within about 3 units of cx.
          s.moveTo(cx - 24, cy - 40).lineTo(cx + 38, cy).lineTo(cx - 24, cy + 40).close();
          break;
        case Symbol::Home:
          s.moveTo(cx, cy - 44).lineTo(cx + 46, cy - 2).lineTo(cx + 30, cy - 2).lineTo(cx + 30, cy + 40);
          s.lineTo(cx + 8, cy + 40).lineTo(cx + 8, cy + 14).lineTo(cx - 8, cy + 14).lineTo(cx - 8, cy + 40);
          s.lineTo(cx - 30, cy + 40).lineTo(cx - 30, cy - 2).lineTo(cx - 46, cy - 2).close();
          break;
        case Symbol::Restart:  // an open ring with an arrow head
          // The ring sweeps 1.8 pi, or 324 degrees, leaving 36 open; the arrow head is laid over
          // one of its ends.
          s.addPath(Path::ringSector(cx, cy, 42, 24, static_cast<float>(-draw::kPi * 0.35), static_cast<float>(draw::kPi * 1.45)));
          s.moveTo(cx + 8, cy - 62).lineTo(cx + 44, cy - 40).lineTo(cx + 10, cy - 16).close();
          break;
      }
      return s;
    };
    const Path s = symbolPath();
    p.stroke(s, line, draw::StrokeStyle{.width = 10, .join = draw::LineJoin::Round});
    p.fill(s, white);
  });
}

// A ribbon with folded ends and a title, for the top of a screen.
void paintRibbon(SpriteRegistry& reg, const std::string& name, const std::string& title, Color base) {
  paintOnce(reg, name, 900, 250, [title, base](Painter& p, float w, float) {
    // The tails run in to x = 120 while the band starts at 90, so 30 units lie beneath it. They
    // must be painted before the band, which then hides the joint.
    Path left, right;
    left.moveTo(20, 70).lineTo(120, 70).lineTo(120, 170).lineTo(20, 170).lineTo(60, 120).close();
    right.moveTo(w - 20, 70).lineTo(w - 120, 70).lineTo(w - 120, 170).lineTo(w - 20, 170).lineTo(w - 60, 120).close();
    toon(p, left, draw::darker(base, 0.2f), false, 5);
    toon(p, right, draw::darker(base, 0.2f), false, 5);
    const Path band = Path::roundedRect(90, 30, w - 180, 150, 30);
    p.shadow(band, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 8, .dx = 0, .dy = 8});
    toon(p, band, base, true, 7);
    // The band is w - 180 wide, so this limit keeps at least 30 units free on each side of a long
    // title.
    letters(p, title, w / 2, 95, {.px = 92, .outline = draw::darker(base, 0.55f), .outlineWidth = 12, .shadowDy = 5, .maxWidth = w - 240});
  });
}

}  // namespace ss::art

namespace ss {

using art::Color;
using art::Painter;
using art::Path;

// Captions are translated at the moment this runs, so it has to run again after a language change
// for the pictures to follow. The sprite names stay the same in every language, since other code
// looks the pictures up by them.
void paintScreenArt(SpriteRegistry& reg) {
  using art::glyph;
  using art::roundIconButton;
  using art::textButton;
  art::roundSymbolButton(reg, "btn3d/next", Color::rgb(0x44C250), art::Symbol::Play);
  art::roundSymbolButton(reg, "btn3d/home", Color::rgb(0x2D8FD8), art::Symbol::Home);
  art::roundSymbolButton(reg, "btn3d/restart", Color::rgb(0xFF8C2A), art::Symbol::Restart);
  textButton(reg, "card/btn-ok", tr("OK"), Color::rgb(0x44C250), 340, 140, 60);
  textButton(reg, "card/btn-close", tr("Close"), Color::rgb(0x2D8FD8), 340, 140, 56);
  textButton(reg, "card/btn-quit", tr("Quit"), Color::rgb(0xE8574A), 340, 140, 58);
  textButton(reg, "card/btn-stay", tr("Stay"), Color::rgb(0x44C250), 340, 140, 58);
  textButton(reg, "card/btn-leave", tr("Leave"), Color::rgb(0xE8574A), 340, 140, 58);
  // The longer caption gets a wider button and smaller letters: about 333 units of room at 46 px,
  // before any shrinking.
  textButton(reg, "card/btn-keep", tr("Keep Playing"), Color::rgb(0x44C250), 400, 140, 46);
  roundIconButton(reg, "btn3d/back", Color::rgb(0xE8574A), [](Painter& p, float cx, float cy, float r, Color ink) {
    Path a;
    // The arrow's tip lies 0.85 r left of the centre, and the second half of the outline mirrors
    // the first across cy.
    a.moveTo(cx - r * 0.85f, cy).lineTo(cx - r * 0.05f, cy - r * 0.75f).lineTo(cx - r * 0.05f, cy - r * 0.32f);
    a.lineTo(cx + r * 0.8f, cy - r * 0.32f).lineTo(cx + r * 0.8f, cy + r * 0.32f).lineTo(cx - r * 0.05f, cy + r * 0.32f);
    a.lineTo(cx - r * 0.05f, cy + r * 0.75f).close();
    glyph(p, a, ink, r * 0.16f);
  });
  // One even colour, so a tiny picture can be stretched to any size without showing it; its 0.55
  // alpha lets the screen behind show through.
  art::paintFlat(reg, "card/veil", 8, 8, [](Painter& p, float w, float h) { p.rect(0, 0, w, h, Color{0.12f, 0.05f, 0.02f, 0.55f}); });
  art::paintOnce(reg, "card/panel", 900, 1000, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 60, Color::rgb(0xFFF6E4), Color::rgb(0xE88A2A));
  });
}

}  // namespace ss
