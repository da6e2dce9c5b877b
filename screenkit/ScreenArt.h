// The pictures several screens share, and the painters their own pictures use:
// white icon glyphs with an ink edge (the gear, the speaker), a text button, a
// round 3D button and a title ribbon; and the shared pictures themselves: the
// cards' buttons, panel and veil, and the round settings, sound, back, home,
// next and restart buttons.
#pragma once

#include <functional>
#include <string>

#include "screenkit/ArtKit.h"

namespace ss::art {

inline constexpr Color kWhite{1, 1, 1, 1};

// A white shape with an ink edge, as icons on buttons are drawn.
void glyph(Painter& p, const Path& path, Color ink, float edge);
void gearIcon(Painter& p, float cx, float cy, float r, Color ink);
void speakerIcon(Painter& p, float cx, float cy, float r, Color ink, bool on);
// A raised text button, with an icon before the text when one is given.
void textButton(SpriteRegistry& reg, const std::string& name, const std::string& label, Color base, int w, int h, float px,
                void (*icon)(Painter&, float, float, float) = nullptr);
// A round 3D button with an icon on its face.
void roundIconButton(SpriteRegistry& reg, const std::string& name, Color base,
                     const std::function<void(Painter&, float, float, float, Color)>& icon);

// The symbol on a round 3D button.
enum class Symbol { Pause, Play, Home, Restart };
// A round 3D button with a white symbol (pause, play or next, home, restart).
void roundSymbolButton(SpriteRegistry& reg, const std::string& name, Color base, Symbol symbol);
// A title ribbon for the top of a screen (900 x 250).
void paintRibbon(SpriteRegistry& reg, const std::string& name, const std::string& title, Color base);

}  // namespace ss::art

namespace ss {
void paintScreenArt(SpriteRegistry& reg);
}  // namespace ss
