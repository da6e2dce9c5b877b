// Pause and the kitchen's named 3D buttons.
#include "frontend/PauseManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "platform/tournament/TournamentService.h"
#include "state/MatchState.h"

namespace ss {

void PauseManager::awake() {
  instance = this;
  soundEnabled = true;
  isPaused = false;
  Time::setTimeScale(1);
  if (GameObject* plane = pausePlane.get()) plane->setActive(false);
}

void PauseManager::update() { touchManager(); }

void PauseManager::touchManager() {
  if (!Input::pointerUp()) return;
  auto hit = Physics::raycast(Input::pointerPosition());
  if (!hit) return;
  const std::string name = hit->object->name;
  auto toggle = [this] {
    if (currentPage == Page::PAUSE) UnPauseGame();
    else if (currentPage == Page::PLAY) PauseGame();
    else currentPage = Page::PLAY;
  };
  Engine& e = Engine::get();
  if (name == "PauseBtn") {
    if (!match().finished) toggle();
  } else if (name == "Btn-Resume") {
    toggle();
  } else if (name == "Btn-Menu") {
    UnPauseGame();
    // Leaving a tournament match ends it with the service, which takes over;
    // left running, its shared sequence would feed the next free-play match.
    if (inTournamentMatch()) TournamentService::abortCurrentMatch();
    else e.loadScene("Menu");
  } else if (name == "Btn-Restart") {
    // A tournament match cannot be started over: that would give its
    // entrant more time than the others.
    if (inTournamentMatch()) return;
    UnPauseGame();
    e.loadScene(e.scene().name());
  } else if (name == "End-Menu") {
    e.loadScene("Menu");
  } else if (name == "End-Restart") {
    e.loadScene(e.scene().name());
  } else if (name == "End-Next") {
    // Until the career map is part of the build, Next leads to the menu
    // rather than doing nothing.
    if (e.hasScene("LevelSelection")) e.loadScene("LevelSelection");
    else {
      log::warn("PauseManager: no LevelSelection scene; End-Next opens the menu");
      e.loadScene("Menu");
    }
  }
}

bool PauseManager::inTournamentMatch() const {
  return match().mode == "CHALLENGE" && !match().tutorial && TournamentService::matchInProgress();
}

void PauseManager::PauseGame() {
  // A second pause would save the frozen scale and never let time run again.
  if (currentPage == Page::PAUSE) return;
  isPaused = true;
  savedTimeScale = Time::timeScale();
  Time::setTimeScale(0);
  currentPage = Page::PAUSE;
  hidden_.clear();
  for (const Ref<GameObject>& ref : hideWhilePaused)
    if (GameObject* o = ref.get(); o && o->activeSelf()) {
      o->setActive(false);
      hidden_.push_back(ref);
    }
  if (GameObject* plane = pausePlane.get()) {
    plane->setActive(true);
    for (GameObject* child : plane->transform().children())
      if (child->name == "Btn-Restart") child->setActive(!inTournamentMatch());
  }
}

void PauseManager::UnPauseGame() {
  isPaused = false;
  Time::setTimeScale(savedTimeScale);
  currentPage = Page::PLAY;
  if (GameObject* plane = pausePlane.get()) plane->setActive(false);
  for (const Ref<GameObject>& ref : hidden_)
    if (GameObject* o = ref.get()) o->setActive(true);
  hidden_.clear();
}

void PauseManager::dump(nlohmann::json& out) const {
  out["currentPage"] = currentPage == Page::PAUSE ? "PAUSE" : "PLAY";
  out["savedTimeScale"] = savedTimeScale;
}

}  // namespace ss
