// The scripted first match: eighteen steps, each pointing at one station with
// a finger and a highlight, or showing a text panel with a next button.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "matchmodel/MatchEvents.h"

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

class Tutorial : public ComponentT<Tutorial> {
 public:
  static constexpr const char* kTypeName = "TutorialManager";

  struct Settings {
    Ref<GameObject> highlight;  // the pulsing highlight put over the station a step points at
    Ref<GameObject> finger;     // the pointing hand (TutorialFinger plays its gestures)
    Ref<GameObject> textPanel;  // the panel of the text steps, with its next button
    Ref<UiText> description;    // the panel's sentence
  };
  Settings settings;

  void awake() override;
  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;

  // Shows `step` once `delay` seconds have passed (past the last one, nothing shows).
  void goToStep(int step, float delay);
  void showHelpers(bool highlight, bool withFinger);
  // The text panel's next button.
  void onPanelNext();
  // Lets the next scripted customer in once `seconds` have passed.
  void releaseNextCustomer(float seconds);

  // What a match's current tutorial step asks for. The scripted customer (0-3)
  // the step brings in, or -1.
  static int scriptedCustomerDue(const MatchState& m);
  static TutorialAsk currentAsk(const MatchState& m);
  static int askedIngredient(const MatchState& m);  // for TutorialAsk::TakeIngredient

  // What the finger asks for now: the step's own ask, or, while the kitchen
  // stands in its way (both plates full, the burger binned, the coffee maker
  // empty), the move that clears the way. The autoplayer follows it.
  TutorialAsk promptAsk() const;
  int promptIngredient() const;  // for TutorialAsk::TakeIngredient
  const std::string& promptTarget() const { return shownTarget_; }
  // The plate a piece is best dragged to: the first one, unless it is full
  // and the other is not.
  GameObject* platePointedAt() const;

  // The finger's current animation state (the finger draws it).
  const std::string& fingerState() const { return fingerState_; }

 private:
  void resetScript();
  void moveHighlightTo(GameObject* dest);
  Task finishAfterWait();
  Task runStep(int step, float delay);
  Task releaseCustomerAfter(float seconds);
  // Moves the script on when the player did what a step asks in another way,
  // sends it back to the burger's first piece when the burger was binned
  // before it was served, and points at what clears the way when the kitchen
  // blocks the step's own move.
  void keepAWayForward();
  void showPrompt(const char* target, const char* finger);
  void refreshCustomerNeeded();
  void listen();
  // Moves the script on to `next` after `delay`, the helpers hidden meanwhile.
  void advance(int next, float delay);

  std::vector<Subscription> listening_;
  std::string fingerState_;
  // The pointer step whose pointer is showing, and what it points at.
  int shownStep_ = -1;
  std::string shownTarget_;
  TutorialAsk shownAsk_ = TutorialAsk::Nothing;
  int shownIngredient_ = 0;
  // The customer round (1-4) whose next customer has been let in.
  int releasedRound_ = 0;
};


}  // namespace ss
