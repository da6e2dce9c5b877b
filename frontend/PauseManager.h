// The kitchen's pause: freezes and resumes game time, and takes the taps on
// the pause, pause-panel and career end-plane buttons (3D buttons found by a
// ray test and told apart by name).
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class PauseManager : public ComponentT<PauseManager> {
 public:
  static constexpr const char* kTypeName = "PauseManager";
  enum class Page { PLAY = 0, PAUSE = 1 };

  static inline Ref<PauseManager> instance;
  static inline bool isPaused = false;
  static inline bool soundEnabled = false;

  float savedTimeScale = 1;
  Ref<GameObject> pausePlane;
  Page currentPage = Page::PLAY;
  // Interface drawn over the world that would cover the pause panel (the
  // countdowns, the tutorial's text panel): hidden while paused, then restored.
  std::vector<Ref<GameObject>> hideWhilePaused;

  void awake() override;
  void update() override;
  void dump(nlohmann::json& out) const override;
  void touchManager();
  void PauseGame();
  void UnPauseGame();

 private:
  bool inTournamentMatch() const;
  std::vector<Ref<GameObject>> hidden_;
};

}  // namespace ss
