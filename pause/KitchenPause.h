// The kitchen's pause: freezes and resumes game time, and takes the taps on
// the pause button and the pause panel's buttons (3D buttons found by a ray
// test and told apart by name). A match also pauses when the window loses
// focus, and Escape pauses it (and, paused, leaves it). Leaving a running
// tournament match asks first: it forfeits the entry; so does starting a
// match over from the pause panel: it throws the money made away.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class ModalCard;

class KitchenPause : public ComponentT<KitchenPause> {
 public:
  static constexpr const char* kTypeName = "PauseManager";
  struct Settings {
    Ref<GameObject> panel;  // the pause panel, shown while paused
    // Interface drawn over the world that would cover the pause panel (the
    // countdowns, the tutorial's text panel): hidden while paused, then restored.
    std::vector<Ref<GameObject>> hideWhilePaused;
    Ref<ModalCard> settingsCard;    // opened by "Btn-Settings"
    // "Leave the match?" in a running tournament match; "Restart the match?"
    // from the pause panel, the same card with other words and its first
    // button's picture swapped.
    Ref<ModalCard> leaveMatchCard;
    // The panel's row of small buttons (restart, menu, sound, settings): spread
    // evenly over the ones shown (a tournament match has no restart).
    std::vector<Ref<GameObject>> buttonRow;
    float rowSpacing = 1.0f;
  };
  Settings settings;

  void awake() override;
  void onTap(const PointerEvent& tap) override;
  void onFocusLost() override;
  // Escape: closes the card on top, else pauses, or (paused) asks to leave.
  void onBack() override;
  void dump(nlohmann::json& out) const override;
  void pauseMatch();
  void resumeMatch();
  // Leaves the match for the menu (a tournament match ends with the service);
  // used by "Btn-Menu", Escape while paused, and the leave card's "Leave".
  void leaveMatch();
  // The card's first button: leaves, or starts over, as the card asked.
  void confirmAsked();
  // Starts the same match over (the kitchen scene again).
  void restartMatch();
  // Whether a tournament match is running here (not the tutorial).
  bool inTournamentMatch() const;

 private:
  void pauseWithPanel();
  void resumeWithPanel();
  void askToLeave();
  void askToRestart();
  // Opens the leave card with these words and this picture on its first button.
  void ask(bool restart);
  // The buttons' actions, one each.
  void pauseButton();  // pauses or resumes a match that is not over
  void togglePause();
  void restartButton();  // asks before starting over
  void toggleSound();
  void openSettings();
  // Spreads the row's shown buttons evenly about the panel's middle.
  void spreadButtonRow();

  bool paused_ = false;
  float savedTimeScale_ = 1;  // the game's time scale when it was paused, given back on resume
  std::vector<Ref<GameObject>> hidden_;
  bool askedRestart_ = false;  // what the open card's first button does
};

}  // namespace ss
