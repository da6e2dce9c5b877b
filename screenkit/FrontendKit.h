// Builders for the front end's shared pieces, for any scene that wants them:
// a canvas for cards, a card with a question or a note, the settings card with
// its switches, and the 3D back button in a screen corner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace ss {

class ModalCard;

namespace kit {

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

// The settings card: "Sound Effects", "Music", "Vibration", "Tap Assist" and
// "Left-Handed", each an On/Off switch that is stored at once ("SoundState",
// "MusicState", "VibrationState", "TapAssist", "LeftHanded"), and Close. The
// first three act at once, the tap assist from the next piece made, the
// left-handed kitchen from the next kitchen built. Switches are named
// "Switch-Sound", "Switch-Music", "Switch-Vibration", "Switch-TapAssist" and
// "Switch-LeftHanded".
ModalCard& settingsCard(Scene& s, GameObject& canvas);

// The ray-tested back button (object "BackButton") in the top-left corner,
// loading backTo when pressed.
GameObject& backButton(Scene& s, const std::string& backTo);

}  // namespace kit
}  // namespace ss
