// The shared hand of the game's procedural art: the cartoon treatment of a
// shape, glossy buttons and pills, lettering, and painting a picture once.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/render/Sprites.h"

namespace ss::art {

using draw::Color;
using draw::Paint;
using draw::Painter;
using draw::Path;

// The one font of the game; null when it cannot be loaded (lettering is then skipped).
const draw::Font* font();

// Defines the picture designed at w x h: it is painted the first time a frame
// shows it, at its size on screen. `fn` is kept, so it must own what it uses.
SpriteId paintOnce(SpriteRegistry& reg, const std::string& name, int w, int h, const std::function<void(Painter&, float w, float h)>& fn);
// The same for a flat picture (one colour, a plain gradient): painted once at
// w x h and stretched to whatever size it is shown at, a full-screen veil too.
SpriteId paintFlat(SpriteRegistry& reg, const std::string& name, int w, int h, const std::function<void(Painter&, float w, float h)>& fn);

// The ink line colour of a base colour.
Color ink(Color base);
// Body gradient, inner shade, optional gloss and ink outline.
void toon(Painter& p, const Path& path, Color base, bool shine = true, float outline = 3.5f);
// A raised, glossy rounded button face with a darker lip under it.
void buttonBody(Painter& p, float x, float y, float w, float h, float radius, Color base);
// A soft rounded panel: cream card with a coloured rim.
void card(Painter& p, float x, float y, float w, float h, float radius, Color fill, Color rim);

struct Lettering {
  float px = 48;
  Color top{1, 1, 1, 1};
  Color bottom{1, 0.95f, 0.78f, 1};
  Color outline{0.25f, 0.12f, 0.05f, 1};
  float outlineWidth = 6;
  float shadowDy = 3;
  // The widest the lettering may be painted, outline included (0: no limit):
  // a longer text (another language's) is painted smaller, to fit.
  float maxWidth = 0;
};
// One line of text centred on cx with its vertical middle at cy.
void letters(Painter& p, std::string_view text, float cx, float cy, const Lettering& style);
// The style the text is painted in: smaller than asked when it is wider than
// its maxWidth, the outline and shadow in proportion.
Lettering fitted(std::string_view text, const Lettering& style);
// How wide the text is painted in that style, outline included.
float letteringWidth(std::string_view text, const Lettering& style);

// What was painted: the words on pictures, for the tests that check that they
// fit and stay readable in every language.
struct LetteringSeen {
  std::string text;
  float designPx = 0;  // the size asked for
  float px = 0;        // the size painted
  float width = 0;     // painted, outline included
  float maxWidth = 0;
  float outlineWidth = 0;  // as asked for
};
// Calls `watcher` for every lettering painted from now on (empty: no longer).
void watchLettering(std::function<void(const LetteringSeen&)> watcher);
// Text width at a pixel height (0 without a font).
float textWidth(std::string_view text, float px);
// The largest size up to `designPx` at which `text` is at most `width` wide.
float fittedSize(std::string_view text, float designPx, float width);
// `text` as it fits `width` at `px`: whole, or cut short with an ellipsis
// (never inside a character).
std::string ellipsized(std::string_view text, float px, float width);
}  // namespace ss::art
namespace ss {
class UiText;
}
namespace ss::art {
// Sets a label's size to the largest up to `designPx` at which its text fits
// the width of its rectangle: a counter's largest value stays inside its pill.
void fitToRect(UiText& label, float designPx);

// Common picture pieces.
void coinIcon(Painter& p, float cx, float cy, float r);
void clockIcon(Painter& p, float cx, float cy, float r);
void goalIcon(Painter& p, float cx, float cy, float r);
void starShape(Painter& p, float cx, float cy, float r, Color base);

}  // namespace ss::art
