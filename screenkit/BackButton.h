// A ray-tested 3D back button, on the object it serves ("BackButton"): a
// finger or the mouse going down on it (or Escape on the desktop) grows it a
// little and loads the scene it leads to 0.15 s later, once.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace ss {

class BackButton : public ComponentT<BackButton> {
 public:
  static constexpr const char* kTypeName = "BackButton";
  static constexpr float kDelay = 0.15f;

  struct Settings {
    std::string backTo = "Menu";  // the scene it leads to
    audio::ClipPtr clickSound;
  };
  Settings settings;

  void onPointerDown() override;
  void onBack() override;
  void dump(nlohmann::json& out) const override;
  bool leaving() const { return leaving_; }

  // Grows a pressed button: 0.25 wider, and 0.25 deeper away from 0.
  static void makeButtonBigger(GameObject& button);

 private:
  Task goBack(Ref<GameObject> button);

  // One tap, one scene load: a second tap during the wait does nothing.
  bool leaving_ = false;
};

}  // namespace ss
