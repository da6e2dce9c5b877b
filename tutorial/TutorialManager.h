// The scripted first match: eighteen steps, each pointing at one station with
// a finger and a highlight, or showing a text panel with a next button.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "state/MatchEvents.h"

namespace ss {

// What the current step asks the player to do (the autoplayer reads it).
enum class TutorialAsk {
  Nothing,
  TakeIngredient,     // from its dispenser onto the first plate: askedIngredient()
  GrillPatty,
  PlateCookedPatty,
  HandOverPlate,
  BrewCoffee,
  ServeCoffee,
  ReadPanel,
  GiveCandy,
  GiveColdDrink,
  BinPlate,
  InspectOrder,
};

struct MatchState;

class TutorialManager : public ComponentT<TutorialManager> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";

  Ref<GameObject> tutorialPlane;
  Ref<GameObject> finger;
  Ref<GameObject> tutorialTextPanel;
  Ref<UiText> tutorialDescription;

  void awake() override;
  void start() override;
  void dump(nlohmann::json& out) const override;

  void goToStep(int step, float delay);
  void showHelpers(bool highlight, bool withFinger);
  void moveHighlightTo(GameObject* dest);
  void onPanelNext();
  // Lets the next scripted customer in once `seconds` have passed.
  void releaseNextCustomer(float seconds);
  void finishTutorial();
  Task finishTutorialAfterWait();
  void resetScript();

  // What a match's current tutorial step asks for. The scripted customer (0-3)
  // the step brings in, or -1.
  static int scriptedCustomerDue(const MatchState& m);
  static TutorialAsk currentAsk(const MatchState& m);
  static int askedIngredient(const MatchState& m);  // for TutorialAsk::TakeIngredient

  // The finger's current animation state (the finger draws it).
  std::string fingerState;

 private:
  Task runStep(int step, float delay);
  Task releaseCustomerAfter(float seconds);
  void listen();
  // Moves the script on to `next` after `delay`, the helpers hidden meanwhile.
  void advance(int next, float delay);

  std::vector<Subscription> listening_;
};


}  // namespace ss
