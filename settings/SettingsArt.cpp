/*
 * Paints the settings card's pictures as vector shapes and registers them by name.
 * paintSettingsArt is the one entry point; it hands paintOnce a name, a pixel size and a painting
 * function for each picture. The icon functions share one signature, so a single badge helper can
 * put any of them on a coloured disc. They work in fractions of r around a centre, with y growing
 * downward, and so scale with the badge. The names must match those the card's builder looks up.
 */
#include "settings/SettingsArt.h"

#include <string>

#include "engine/draw/DetMath.h"
#include "screenkit/ScreenArt.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

using art::Color;
using art::Paint;
using art::Painter;
using art::Path;
using art::glyph;
using art::kWhite;

// Heads, stems and beam are gathered in one path and drawn by a single glyph call. Each stem ends
// at about the height of its head's centre, and the beam runs from the left stem's outer edge
// (-0.22r) to the right one's (0.81r).
void noteIcon(Painter& p, float cx, float cy, float r, Color ink) {
  Path n;
  n.addPath(Path::ellipse(cx - r * 0.45f, cy + r * 0.55f, r * 0.32f, r * 0.24f));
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
  p.fill(Path::roundedRect(cx - r * 0.26f, cy - r * 0.52f, r * 0.52f, r * 0.92f, r * 0.06f), draw::withAlpha(ink, 0.35f));
  // Side mirrors the zigzags left and right of the phone; i sets them 0.6r and 0.82r from the
  // centre.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 2; ++i) {
      const float x = cx + static_cast<float>(side) * r * (0.6f + 0.22f * static_cast<float>(i));
      Path z;
      z.moveTo(x, cy - r * 0.38f).lineTo(x + static_cast<float>(side) * r * 0.08f, cy - r * 0.13f);
      z.lineTo(x - static_cast<float>(side) * r * 0.08f, cy + r * 0.13f).lineTo(x, cy + r * 0.38f);
      // The wide ink stroke goes first and the narrow white one on top, which leaves a 0.06r ink
      // border on either side. Swapped, the ink would cover the white.
      p.stroke(z, ink, draw::StrokeStyle{.width = r * 0.2f, .join = draw::LineJoin::Round});
      p.stroke(z, kWhite, draw::StrokeStyle{.width = r * 0.08f, .join = draw::LineJoin::Round});
    }
  }
}

// A finger tapping: the fingertip with two rings rising from it.
void tapIcon(Painter& p, float cx, float cy, float r, Color ink) {
  const float tipX = cx - r * 0.12f, tipY = cy - r * 0.28f;
  for (int i = 0; i < 2; ++i) {
    // Gives bands 0.12r thick, from 0.24r to 0.36r and from 0.48r to 0.6r around the fingertip.
    const float rr = r * (0.3f + 0.24f * static_cast<float>(i));
    // The angles run from -171 to -9 degrees. With y downward, negative angles point up, so the
    // arcs stand above the finger.
    const Path ring = Path::ringSector(tipX, tipY, rr + r * 0.06f, rr - r * 0.06f, static_cast<float>(-draw::kPi * 0.95),
                                       static_cast<float>(-draw::kPi * 0.05));
    glyph(p, ring, ink, r * 0.1f);
  }
  Path hand;
  // The finger reaches down to cy + 0.5r and the palm starts at cy + 0.12r; the overlap joins them
  // into one hand.
  hand.addPath(Path::roundedRect(tipX - r * 0.16f, tipY - r * 0.12f, r * 0.32f, r * 0.9f, r * 0.16f));
  hand.addPath(Path::roundedRect(tipX - r * 0.22f, cy + r * 0.12f, r * 0.86f, r * 0.74f, r * 0.26f));
  glyph(p, hand, ink, r * 0.14f);
  // The knuckles of the folded fingers.
  for (int i = 0; i < 2; ++i) {
    // The two outlines adjoin, from 0.1r to 0.3r and from 0.3r to 0.5r right of cx, just inside
    // the palm's edge at 0.52r.
    const float x = tipX + r * (0.22f + 0.2f * static_cast<float>(i));
    p.stroke(Path::roundedRect(x, cy + r * 0.12f, r * 0.2f, r * 0.3f, r * 0.1f), ink, r * 0.07f);
  }
}

// The kitchen mirrored: a dashed mirror line between a solid arrow pointing
// left and its outlined mirror image pointing right.
void mirrorIcon(Painter& p, float cx, float cy, float r, Color ink) {
  // Dashes of 0.3r at a step of 0.48r leave gaps of 0.18r; the four span cy - 0.9r to cy + 0.84r.
  for (int i = 0; i < 4; ++i)
    glyph(p, Path::roundedRect(cx - r * 0.07f, cy - r * 0.9f + static_cast<float>(i) * r * 0.48f, r * 0.14f, r * 0.3f, r * 0.06f), ink,
          r * 0.08f);
  // Side is -1 or 1 and flips only the x offsets, so both arrows have the same shape.
  auto arrow = [&](float side) {
    Path a;
    a.moveTo(cx + side * r * 0.22f, cy - r * 0.6f).lineTo(cx + side * r * 0.22f, cy + r * 0.6f).lineTo(cx + side * r * 0.95f, cy).close();
    return a;
  };
  glyph(p, arrow(-1), ink, r * 0.14f);
  const Path right = arrow(1);
  p.stroke(right, ink, draw::StrokeStyle{.width = r * 0.24f, .join = draw::LineJoin::Round});
  p.stroke(right, kWhite, draw::StrokeStyle{.width = r * 0.1f, .join = draw::LineJoin::Round});
}

// The On/Off switch: a pill with a knob, green and right when on.
void switchPicture(SpriteRegistry& reg, const std::string& name, bool on) {
  art::paintOnce(reg, name, 240, 120, [on](Painter& p, float w, float h) {
    const Color base = on ? Color::rgb(0x44C250) : Color::rgb(0xB8A89A);
    // The corner radius is half the track's height, which makes the ends full half circles.
    const Path track = Path::roundedRect(8, 10, w - 16, h - 24, (h - 24) / 2);
    p.shadow(track, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 4, .dx = 0, .dy = 4});
    p.fill(track, Paint::linear(0, 10, 0, h - 14, draw::darker(base, 0.15f), draw::lighter(base, 0.12f)));
    p.innerShadow(track, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 4, .dx = 0, .dy = 4});
    p.stroke(track, art::ink(base), 4);
    const float r = (h - 24) / 2 - 6;
    // At 240 by 120 the radius is 42 and the knob's centre is at x 182 when on, 58 when off;
    // either way it stops 8 short of the track's end.
    const float kx = on ? w - 8 - r - 8 : 8 + r + 8;
    const float ky = 10 + (h - 24) / 2;
    const Path knob = Path::circle(kx, ky, r);
    p.shadow(knob, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 3, .dx = 0, .dy = 3});
    p.fill(knob, Paint::linear(0, ky - r, 0, ky + r, kWhite, Color::rgb(0xE8E0D8)));
    p.stroke(knob, draw::withAlpha(art::ink(base), 0.8f), 3);
    // The state in words on the free side of the track.
    const float tx = on ? 8 + (w - 16 - 2 * r - 16) / 2 + 4 : w - 8 - (w - 16 - 2 * r - 16) / 2 - 4;
    // With the knob on the right the free track runs from 8 to 140 and tx is its middle, 74; when
    // off it is 166. The width limit of 112 leaves 10 on either side of the word.
    art::letters(p, on ? tr("ON") : tr("OFF"), tx, ky, {.px = 34, .outline = art::ink(base), .outlineWidth = 5, .shadowDy = 2, .maxWidth = w - 16 - 2 * r - 28});
  });
}

}  // namespace

void paintSettingsArt(SpriteRegistry& reg) {
  using art::speakerIcon;
  switchPicture(reg, "switch/on", true);
  switchPicture(reg, "switch/off", false);
  // Row icons of the settings card, drawn on a round badge.
  auto badge = [&reg](const std::string& name, Color base, void (*icon)(Painter&, float, float, float, Color)) {
    // The painter captures its colour and icon by value, so it does not depend on this call's
    // arguments staying alive.
    art::paintOnce(reg, name, 140, 140, [base, icon](Painter& p, float w, float h) {
      const Path c = Path::circle(w / 2, h / 2, w / 2 - 8);
      art::toon(p, c, base, true, 5);
      // On the 140 pixel badge r is 42, inside a disc of radius 62.
      icon(p, w / 2, h / 2, w * 0.3f, art::ink(base));
    });
  };
  // The lambda supplies speakerIcon's extra argument and moves the picture 0.1r left. It captures
  // nothing, which is what lets it convert to the plain function pointer badge takes.
  badge("icon/sound", Color::rgb(0x2DB3A0), [](Painter& p, float cx, float cy, float r, Color ink) { speakerIcon(p, cx - r * 0.1f, cy, r, ink, true); });
  badge("icon/music", Color::rgb(0xE88A2A), noteIcon);
  badge("icon/vibration", Color::rgb(0x8A6AC0), vibrationIcon);
  badge("icon/tap-assist", Color::rgb(0xD8508A), tapIcon);
  badge("icon/left-handed", Color::rgb(0x3C8ED0), mirrorIcon);
  // Five rows give 4 * 160 + 520 = 1160 pixels, the size of the panel object that shows it, so the
  // picture is not stretched.
  art::paintOnce(reg, "card/settings", 900, static_cast<int>(kSettingsPanelHeight), [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 60, Color::rgb(0xFFF6E4), Color::rgb(0xE88A2A));
  });
  // Partly transparent, so the panel shows through. The language card uses the same picture for
  // its smaller buttons and tints it to mark the current language.
  art::paintOnce(reg, "card/row", 760, 150, [](Painter& p, float w, float h) {
    p.fill(Path::roundedRect(4, 4, w - 8, h - 8, 40), draw::withAlpha(Color::rgb(0xE8C8A0), 0.45f));
  });
}

}  // namespace ss
