// Until the front end's BackButton is in the build: a finger or the mouse
// going down on the object named "BackButton" loads the scene in backTo
// 0.15 s later, once.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "presentation/Audio.h"

namespace ss {

class BackButtonStandIn : public ComponentT<BackButtonStandIn> {
 public:
  static constexpr const char* kTypeName = "BackButton";
  std::string backTo = "Menu";
  audio::ClipPtr menuClickSfx;

  void update() override {
    if (leaving_ || !Input::pointerDown()) return;
    auto hit = Physics::raycast(Input::pointerPosition());
    if (!hit || hit->object->name != "BackButton") return;
    startCoroutine(goBack());
  }

 private:
  Task goBack() {
    leaving_ = true;
    playGated(*this, menuClickSfx);
    co_await waitSeconds(0.15);
    engine().loadScene(backTo);
  }
  bool leaving_ = false;
};

}  // namespace ss
