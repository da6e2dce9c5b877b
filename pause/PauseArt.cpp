/*
 * Registers the pause's sprites under the names by which the pause panel later asks for them, with
 * translated words painted into the card and the restart button.
 */
#include "pause/PauseArt.h"

#include "engine/lang/Texts.h"
#include "screenkit/ArtKit.h"
#include "screenkit/ScreenArt.h"

namespace ss {

using art::Color;
using art::Painter;
using art::Path;

void paintPauseArt(SpriteRegistry& reg) {
  using art::gearIcon;
  using art::roundIconButton;
  using art::speakerIcon;
  // 700 by 760 has nearly the proportions of the 4.4 by 4.78 sprite that shows it, so the card is
  // not stretched.
  art::paintOnce(reg, "pause/card", 700, 760, [title = tr("Paused")](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 56, Color::rgb(0xFFF6E4), Color::rgb(0x2D8FD8));
    art::letters(p, title, w / 2, 120, {.px = 86, .outline = Color::rgb(0x164A7A), .outlineWidth = 10, .shadowDy = 5, .maxWidth = w - 120});
  });
  art::roundSymbolButton(reg, "btn3d/pause", Color::rgb(0xFF8C2A), art::Symbol::Pause);
  // "Restart the match?": the card's yes.
  art::textButton(reg, "card/btn-restart", tr("Restart"), Color::rgb(0xFF8C2A), 340, 140, 58);
  art::roundSymbolButton(reg, "btn3d/resume", Color::rgb(0x44C250), art::Symbol::Play);
  roundIconButton(reg, "btn3d/settings", Color::rgb(0x8A6A9A), [](Painter& p, float cx, float cy, float r, Color ink) { gearIcon(p, cx, cy, r * 1.05f, ink); });
  // Both sound pictures shift the speaker left by the same tenth of the radius, so it stays put
  // when one replaces the other.
  roundIconButton(reg, "btn3d/sound-on", Color::rgb(0x2DB3A0), [](Painter& p, float cx, float cy, float r, Color ink) { speakerIcon(p, cx - r * 0.1f, cy, r, ink, true); });
  roundIconButton(reg, "btn3d/sound-off", Color::rgb(0x9A8A80), [](Painter& p, float cx, float cy, float r, Color ink) { speakerIcon(p, cx - r * 0.1f, cy, r, ink, false); });
  // The pause panel's money line.
  art::paintOnce(reg, "pause/money", 560, 120, [](Painter& p, float w, float h) {
    // The radius is half the bar's height, which makes the ends half circles: at h = 120 the bar
    // is 112 high and the radius 56.
    p.fill(Path::roundedRect(4, 4, w - 8, h - 8, (h - 8) / 2), draw::withAlpha(Color::rgb(0xE8C8A0), 0.6f));
    art::coinIcon(p, 62, h / 2, 40);
  });
}

}  // namespace ss
