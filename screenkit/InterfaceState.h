// The interface's run-wide facts: the scene's button actions while they live,
// the sound switch as a panel last showed it, and the score screen's "play
// again" for the lobby. One per engine (its services), not statics: a test's
// engine starts with its own, and the automation dump still shows the last
// scene's actions after the scene has gone.
#pragma once

#include "engine/core/Engine.h"
#include "screenkit/ScreenActions.h"

namespace ss {

class InterfaceState {
 public:
  static InterfaceState& of(Engine& engine) {
    if (InterfaceState* s = engine.service<InterfaceState>()) return *s;
    return engine.addService<InterfaceState>();
  }

  // The scene's button actions, from their awake until their scene goes.
  void actionsArrived(ScreenActions& actions) { actions_ = &actions; }
  ScreenActions* actions() const { return actions_.get(); }

  // The sound switch as a panel last showed it (1 on, 0 off).
  void showedSoundSwitch(int state) { soundSwitch_ = state; }
  int soundSwitch() const { return soundSwitch_; }

  // The score screen's Retry: the lobby starts the next entry at once. Taken
  // once by the lobby it hands back to.
  void askPlayAgain() { playAgain_ = true; }
  bool takePlayAgain() {
    const bool again = playAgain_;
    playAgain_ = false;
    return again;
  }

 private:
  Ref<ScreenActions> actions_;
  int soundSwitch_ = 0;
  bool playAgain_ = false;
};

}  // namespace ss
