// Pause and the kitchen's named 3D buttons.
#include "pause/KitchenPause.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "engine/core/InputRouter.h"
#include "engine/lang/Texts.h"
#include "engine/ui/Ui.h"
#include "matchmodel/MatchState.h"
#include "savedata/StoreKeys.h"
#include "pause/PauseRecord.h"
#include "screenkit/InterfaceState.h"
#include "screenkit/ModalCard.h"
#include "screenkit/ScreenActions.h"
#include "tournament/TournamentService.h"

namespace ss {

void KitchenPause::awake() {
  PauseRecord::of(engine()).pauseArrived(*this);
  engine().setTimeScale(1);
  engine().router().hearEveryTap(*this);
  if (GameObject* plane = settings.panel.get()) plane->setActive(false);
}

// The router gives focus first, then the back key, then the tap: a window
// that went away in the same frame as a tap must still end up paused.
void KitchenPause::onFocusLost() {
  if (!match(*this).finished && !paused_) pauseWithPanel();
}

void KitchenPause::onBack() {
  if (ModalCard::closeTop(engine().scene())) return;
  if (paused_) {
    askToLeave();
    return;
  }
  if (!match(*this).finished) {
    pauseWithPanel();
    return;
  }
  // A finished match: the tournament's score screen hands back on its own;
  // any other ending leads to the menu.
  if (!inTournamentMatch() && engine().scene().beginLeaving()) engine().loadScene("Menu");
}

void KitchenPause::pauseWithPanel() {
  if (ScreenActions* ui = InterfaceState::of(engine()).actions()) ui->pause();
  else pauseMatch();
}

void KitchenPause::resumeWithPanel() {
  if (ScreenActions* ui = InterfaceState::of(engine()).actions()) ui->resume();
  else resumeMatch();
}

void KitchenPause::askToLeave() {
  if (settings.leaveMatchCard.get() && inTournamentMatch()) {
    ask(false);
    return;
  }
  leaveMatch();
}

// Starting over throws away the money made so far: the player says so first.
void KitchenPause::askToRestart() {
  if (settings.leaveMatchCard.get()) ask(true);
  else restartMatch();
}

void KitchenPause::ask(bool restart) {
  ModalCard* card = settings.leaveMatchCard.get();
  if (!card) return;
  askedRestart_ = restart;
  if (restart)
    card->open(tr("Restart the match?"), tr("The money made so far will be lost."));
  else
    card->open(tr("Leave the match?"), tr("Your tournament entry will be lost."));
  // Found once the card shows.
  if (GameObject* button = scene().find("LeaveMatchButton"))
    if (auto* img = button->getComponent<UiImage>())
      img->sprite = engine().sprites().find(restart ? "card/btn-restart" : "card/btn-leave");
}

void KitchenPause::confirmAsked() {
  if (askedRestart_) restartMatch();
  else leaveMatch();
}

void KitchenPause::restartButton() {
  if (!inTournamentMatch()) askToRestart();
}

void KitchenPause::leaveMatch() {
  if (!engine().scene().beginLeaving()) return;
  resumeMatch();
  // Leaving a tournament match ends it with the service, which takes over;
  // left running, its shared sequence would feed the next free-play match.
  if (inTournamentMatch()) TournamentService::of(engine()).abortCurrentMatch();
  else engine().loadScene("Menu");
}

// A tap on one of the pause's 3D buttons, told apart by name. The interface
// and a shown panel take their points first, as for every press.
void KitchenPause::onTap(const PointerEvent& tap) {
  // A card over the kitchen (settings, leave the match?) takes every tap.
  if (ModalCard::anyOpen(engine().scene()) || engine().scene().leaving()) return;
  using Action = void (KitchenPause::*)();
  static constexpr std::pair<std::string_view, Action> kButtons[] = {
      {"PauseBtn", &KitchenPause::pauseButton},     {"Btn-Resume", &KitchenPause::togglePause},
      {"Btn-Menu", &KitchenPause::askToLeave},      {"Btn-Restart", &KitchenPause::restartButton},
      {"Btn-Sound", &KitchenPause::toggleSound},    {"Btn-Settings", &KitchenPause::openSettings},
  };
  for (const auto& [name, action] : kButtons)
    if (tap.target->name == name) return (this->*action)();
}

void KitchenPause::pauseButton() {
  if (!match(*this).finished) togglePause();
}

void KitchenPause::togglePause() {
  if (paused_) resumeWithPanel();
  else pauseWithPanel();
}

void KitchenPause::restartMatch() {
  // A tournament match cannot be started over: that would give its entrant
  // more time than the others.
  if (inTournamentMatch() || !engine().scene().beginLeaving()) return;
  resumeMatch();
  engine().loadScene(engine().scene().name());
}

void KitchenPause::toggleSound() {
  if (ScreenActions* ui = InterfaceState::of(engine()).actions()) ui->toggleSound();
}

void KitchenPause::openSettings() {
  if (ModalCard* card = settings.settingsCard.get()) card->open();
}

bool KitchenPause::inTournamentMatch() const {
  return match(*this).mode == keys::kModeChallenge && !match(*this).tutorial && TournamentService::of(engine()).matchInProgress();
}

void KitchenPause::pauseMatch() {
  // A second pause would save the frozen scale and never let time run again.
  if (paused_) return;
  PauseRecord::of(engine()).setPaused(true);
  savedTimeScale_ = engine().timeScale();
  engine().setTimeScale(0);
  paused_ = true;
  hidden_.clear();
  for (const Ref<GameObject>& ref : settings.hideWhilePaused)
    if (GameObject* o = ref.get(); o && o->activeSelf()) {
      o->setActive(false);
      hidden_.push_back(ref);
    }
  if (GameObject* plane = settings.panel.get()) {
    plane->setActive(true);
    for (GameObject* child : plane->transform().children())
      if (child->name == "Btn-Restart") child->setActive(!inTournamentMatch());
  }
  spreadButtonRow();
}

void KitchenPause::spreadButtonRow() {
  std::vector<GameObject*> shown;
  for (const Ref<GameObject>& ref : settings.buttonRow)
    if (GameObject* b = ref.get(); b && b->activeSelf()) shown.push_back(b);
  for (size_t i = 0; i < shown.size(); ++i) {
    Vec3 p = shown[i]->transform().localPosition();
    p.x = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * settings.rowSpacing;
    shown[i]->transform().setLocalPosition(p);
  }
}

void KitchenPause::resumeMatch() {
  if (!paused_) return;
  PauseRecord::of(engine()).setPaused(false);
  engine().setTimeScale(savedTimeScale_);
  paused_ = false;
  if (GameObject* plane = settings.panel.get()) plane->setActive(false);
  for (const Ref<GameObject>& ref : hidden_)
    if (GameObject* o = ref.get()) o->setActive(true);
  hidden_.clear();
}

void KitchenPause::dump(nlohmann::json& out) const {
  out["currentPage"] = paused_ ? "PAUSE" : "PLAY";
  out["savedTimeScale"] = savedTimeScale_;
}

}  // namespace ss
