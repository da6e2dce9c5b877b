/*
 * Paints the lobby's buttons, cards, result rows and dimming veil into the sprite registry. Button
 * words go through tr() first and become part of the picture, so a picture holds the wording of
 * the language in use when it was painted. The lobby scene refers to these pictures by name, so a
 * name changed here must change there too.
 */
#include "lobby/LobbyArt.h"

#include "screenkit/ArtKit.h"
#include "screenkit/ScreenArt.h"
#include "engine/lang/Texts.h"

namespace ss {
namespace {

using art::Color;
using art::Painter;

void button(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, int w, int h, float px) {
  // The body leaves 8 pixels at each side, 6 above and 12 below. The words may take the body's
  // width less 0.4 of its height: for 640 by 170 that is 624 - 60.8 = 563.2.
  art::paintOnce(reg, name, w, h, [label, base, px](Painter& p, float pw, float ph) {
    art::buttonBody(p, 8, 6, pw - 16, ph - 18, (ph - 18) * 0.4f, base);
    art::letters(p, label, pw / 2, (ph - 18) * 0.46f + 5,
                 {.px = px, .outline = art::ink(base), .outlineWidth = px * 0.14f, .shadowDy = 3, .maxWidth = pw - 16 - (ph - 18) * 0.4f});
  });
}

}  // namespace

void paintLobbyArt(SpriteRegistry& reg) {
  using art::textButton;
  textButton(reg, "lobby/btn-play", tr("Play match"), Color::rgb(0x44C250), 640, 170, 64);
  textButton(reg, "lobby/btn-back", tr("Back"), Color::rgb(0x8A6A9A), 640, 170, 64);
  art::paintOnce(reg, "lobby/card", 900, 700, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 56, Color::rgb(0xFFF6E4), Color::rgb(0x6A3FA0));
    // The stars stand 110 apart, and the middle one is larger and 20 higher.
    for (int i = 0; i < 3; ++i) art::starShape(p, w / 2 - 110 + static_cast<float>(i) * 110, 130 - (i == 1 ? 20.f : 0.f), i == 1 ? 56.f : 44.f, Color::rgb(0xFFC531));
  });
  button(reg, "lobby/btn-results", tr("Results"), Color::rgb(0x2D8FD8), 640, 170, 64);
  button(reg, "lobby/btn-name", tr("Change chef"), Color::rgb(0xFF8C2A), 460, 120, 46);
  button(reg, "lobby/btn-another", tr("Another name"), Color::rgb(0xFF8C2A), 640, 150, 56);
  button(reg, "lobby/btn-keep", tr("That's me!"), Color::rgb(0x44C250), 640, 150, 60);
  button(reg, "lobby/btn-close", tr("Close"), Color::rgb(0x8A6A9A), 520, 150, 58);
  art::paintOnce(reg, "lobby/panel", 960, 1500, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 60, Color::rgb(0xFFF6E4), Color::rgb(0x2D6FB8));
    art::starShape(p, w / 2, 86, 50, Color::rgb(0xFFC531));
  });
  art::paintOnce(reg, "lobby/name-card", 900, 760, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 56, Color::rgb(0xFFF6E4), Color::rgb(0xE0702A));
  });
  art::paintOnce(reg, "lobby/row", 880, 84, [](Painter& p, float w, float h) {
    art::card(p, 2, 2, w - 4, h - 6, 26, Color::rgb(0xFFFFFF), Color::rgb(0xE9D8BE));
  });
  // The same size as the plain row, because the results table swaps the two on one image.
  art::paintOnce(reg, "lobby/row-mine", 880, 84, [](Painter& p, float w, float h) {
    art::card(p, 2, 2, w - 4, h - 6, 26, Color::rgb(0xFFF0B8), Color::rgb(0xFFB000));
  });
  // One flat colour, so 8 by 8 pixels are enough to stretch over the screen.
  art::paintFlat(reg, "lobby/veil", 8, 8, [](Painter& p, float w, float h) { p.rect(0, 0, w, h, Color{0.08f, 0.03f, 0.15f, 0.72f}); });
  // Play while a server is asked for a match, and after it could not start one.
  button(reg, "lobby/btn-starting", tr("Starting..."), Color::rgb(0x9AA89C), 640, 170, 64);
  // Like the starting picture, this matches the Play button's size, since all three take turns on
  // it.
  button(reg, "lobby/btn-retry", tr("Try again"), Color::rgb(0xFF8C2A), 640, 170, 64);
}

}  // namespace ss
