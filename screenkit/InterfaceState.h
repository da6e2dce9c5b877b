// The front end's run-wide facts: the kitchen's pause and the interface's
// sound switch as the run last saw them, and the scene's pause and interface
// controllers while they live. One per engine (its services), not statics: a
// test's engine starts with its own, and the automation dump still shows the
// last kitchen's pause after the kitchen has gone.
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class KitchenPause;
class ScreenActions;

struct InterfaceState {
  Ref<KitchenPause> pause;          // the kitchen's pause, while its scene lives
  Ref<ScreenActions> controller;     // the scene's interface operations, while its scene lives
  bool paused = false;              // the kitchen's game time is frozen by its pause
  bool pauseSoundOn = false;        // the pause's sound flag: on once a kitchen has loaded
  int soundSwitch = 0;              // the sound switch as the pause panel last showed it (1 on, 0 off)
  bool playAgain = false;           // the score screen's Retry: the lobby starts the next entry at once

  static InterfaceState& of(Engine& engine) {
    if (InterfaceState* s = engine.service<InterfaceState>()) return *s;
    return engine.addService<InterfaceState>();
  }
};

}  // namespace ss
