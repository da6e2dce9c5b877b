// The settings card, opened from the menu and from the pause panel.
#pragma once

#include "engine/core/Scene.h"

namespace ss {

class ModalCard;

// The settings card: "Sound Effects", "Music", "Vibration", "Tap Assist" and
// "Left-Handed", each an On/Off switch that is stored at once ("SoundState",
// "MusicState", "VibrationState", "TapAssist", "LeftHanded"), and Close. The
// first three act at once, the tap assist from the next piece made, the
// left-handed kitchen from the next kitchen built. Switches are named
// "Switch-Sound", "Switch-Music", "Switch-Vibration", "Switch-TapAssist" and
// "Switch-LeftHanded". On a card opened during a match, the left-handed row
// says the kitchen changes from the next match while its switch differs from
// the kitchen in use.
ModalCard& settingsCard(Scene& s, GameObject& canvas, bool duringMatch = false);

}  // namespace ss
