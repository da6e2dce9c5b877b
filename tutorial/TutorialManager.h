// The scripted first match: eighteen steps, each pointing at one station with
// a finger and a highlight, or showing a text panel with a next button.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class TutorialManager : public ComponentT<TutorialManager> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";
  static inline Ref<TutorialManager> instance;
  static inline int currentTutorialStep = 0;
  static inline bool tutorialIsFinished = false;

  Ref<GameObject> tutorialPlane;
  Ref<GameObject> finger;
  Ref<GameObject> tutorialTextPanel;
  Ref<UiText> tutorialDescription;

  void awake() override;
  void start() override;
  void dump(nlohmann::json& out) const override;

  void UpdateTutorialStep(int step, float delay);
  void DisableHelperElements(bool tp, bool showFinger);
  void SetPosition(GameObject* dest);
  void ClickOnTpNextButton();
  void SpawnThirdCustomer();
  void SpawnFouthCustomer();
  Task SpawnThirdCustomerCo();
  Task SpawnFourthCustomerCo();
  void FinishIt();
  Task FinishItCo();
  void TutorialReference();

  // The finger's current animation state (the finger draws it).
  std::string fingerState;

 private:
  Task runStep(int step, float delay);
};

// Helpers that kitchen components call: each does nothing when no tutorial
// component exists in the scene.
namespace Tutorial {
bool active();  // a tutorial component exists
void disableHelpers();
void updateStep(int step, float delay);
}  // namespace Tutorial

}  // namespace ss
