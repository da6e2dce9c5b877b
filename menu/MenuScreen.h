// The menu: its set-up (time runs again, the coin balance, the music, the
// tutorial replay button, the tablet canvas rule) and its ray-tested 3D
// buttons "Button-01" to "Button-04", taken when the finger that went down on
// one lifts from it, each with a press animation and its scene loaded one
// second later. Escape asks before quitting.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class ModalCard;

class MenuScreen : public ComponentT<MenuScreen> {
 public:
  static constexpr const char* kTypeName = "MenuController";
  static constexpr float kLoadDelay = 1.0f;

  struct Settings {
    float pressSpeed = 9;  // of a pressed tile's shrink and spring back
    audio::ClipPtr tapSound;
    Ref<UiText> balanceLabel;
    Ref<GameObject> tutorialButton;  // shown once the tutorial has been played
    // The button beside the tutorial button; centred while the tutorial button is hidden.
    Ref<RectTransform> besideTutorial;
    Ref<Canvas> canvas;
    Ref<ModalCard> quitCard;  // "Quit the game?", opened by Escape
  };
  Settings settings;

  void awake() override;
  void onTap(const PointerEvent& tap) override;
  void onBack() override;
  void dump(nlohmann::json& out) const override;

 private:
  Task loadAfterPress(std::string scene);
  Task animateButton(Ref<GameObject> button);

  bool canTap_ = true;  // false while a tile is pressed
};

}  // namespace ss
