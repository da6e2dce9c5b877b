// Interface buttons' operations: mode choice, scene changes with a tap sound.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

// Gathers the operations behind the interface's buttons around two text labels and one tap clip.
// The delayed scene change is a coroutine, so its caller must start it, and the sound state is
// static, shared by every instance.
class UIController : public ComponentT<UIController> {
 public:
  static constexpr const char* kTypeName = "UIController";
  static inline Ref<UIController> instance;
  static inline int soundState = 0;

  Ref<UiText> soundButtonLabel;
  Ref<UiText> pauseScoreUI;
  audio::ClipPtr tapSfx;

  void awake() override;
  void LoadFreePlay();
  void LoadCareerMode();
  void LoadChallange();
  void LoadTutorial();
  void LoadMenu();
  void Restart();
  void LoadMenuFromGameScene();
  Task LoadSceneDelayed(std::string scene, float delay);
  void playSfx(const audio::ClipPtr& clip);
};

}  // namespace ss
