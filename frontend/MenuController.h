// The menu's set-up: time runs again, the coin balance, the music, the
// tutorial replay button.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class MenuController : public ComponentT<MenuController> {
 public:
  static constexpr const char* kTypeName = "MenuController";
  float buttonAnimationSpeed = 9;
  bool canTap = true;
  audio::ClipPtr tapSfx;
  Ref<UiText> playerCoinsUI;
  Ref<GameObject> TutorialButton;
  Ref<Canvas> mainCanvas;

  void awake() override;
};

}  // namespace ss
