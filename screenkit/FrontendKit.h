// Builders for the front end's shared pieces, for any scene that wants them:
// a canvas for cards, a card's veil and buttons, a card with a question or a
// note, and the 3D back button in a screen corner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace ss {

class ModalCard;

namespace kit {

// The cards' title ink and body text.
inline constexpr Color kCardTitleInk = Color::hex(0x6A2A0A);
inline constexpr Color kCardBodyText = Color::hex(0x5A3418);

// A card's dim veil over the whole screen (hidden until opened); its button
// takes the taps the card's own buttons do not.
GameObject& cardRoot(Scene& s, GameObject& canvas, const std::string& name);
// A button on a card's panel: its picture, and what a tap does.
GameObject& cardButton(Scene& s, GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                       std::function<void()> onClick);

// An interface canvas drawn over every other (cards), scaled by width so a
// card fits across any portrait screen.
GameObject& cardCanvas(Scene& s);

struct CardButton {
  std::string name;    // object name, for scripts ("QuitButton")
  std::string sprite;  // "card/btn-ok", ...
  std::function<void()> onClick;  // may be empty
  bool closesCard = true;         // the card closes first, then onClick runs
};

struct MessageCard {
  std::string name;
  std::string title;
  std::string body;
  std::vector<CardButton> buttons;  // one or two, side by side
};

// A hidden card with a title, one line of text and its buttons. A tap beside
// the buttons does nothing (the veil takes it).
ModalCard& messageCard(Scene& s, GameObject& canvas, const MessageCard& card);

// The ray-tested back button (object "BackButton") in the top-left corner,
// loading backTo when pressed.
GameObject& backButton(Scene& s, const std::string& backTo);

}  // namespace kit
}  // namespace ss
