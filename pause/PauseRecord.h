// The kitchen's pause as the run last saw it: the scene's pause while it
// lives, whether game time is frozen, and the pause's sound flag (on once a
// kitchen has loaded). One per engine, so the automation dump still shows the
// last kitchen's pause after the kitchen has gone.
#pragma once

#include "engine/core/Engine.h"
#include "pause/KitchenPause.h"

namespace ss {

class PauseRecord {
 public:
  static PauseRecord& of(Engine& engine) {
    if (PauseRecord* s = engine.service<PauseRecord>()) return *s;
    return engine.addService<PauseRecord>();
  }

  // A kitchen's pause woke: it is the one, and its match runs.
  void pauseArrived(KitchenPause& pause) {
    pause_ = &pause;
    soundOn_ = true;
    paused_ = false;
  }
  KitchenPause* pause() const { return pause_.get(); }
  bool pauseAlive() const { return pause_.get() != nullptr; }

  void setPaused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  bool soundOn() const { return soundOn_; }

 private:
  Ref<KitchenPause> pause_;
  bool paused_ = false;
  bool soundOn_ = false;
};

}  // namespace ss
