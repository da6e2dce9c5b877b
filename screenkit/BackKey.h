// The platform's back key (Escape on the desktop), one rule for every screen
// that has a way back: it closes the card on top; otherwise it takes the first
// way back the screen lists whose object is showing (the results card before
// the lobby behind it), exactly as a tap on that way would. A scene change
// already on its way takes nothing more.
#pragma once

#include <functional>
#include <initializer_list>

#include "engine/core/Engine.h"

namespace ss {

struct BackWay {
  const GameObject* shownWith;  // taken while this object is showing
  std::function<void()> go;
};

// The screen's ways back, the one on top first. True when the key was taken.
bool takeBackKey(Scene& scene, std::initializer_list<BackWay> ways);

}  // namespace ss
