// Pause and the kitchen's named 3D buttons.
#include "frontend/PauseManager.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "match/MainGameController.h"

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
    if (!MainGameController::gameIsFinished) toggle();
  } else if (name == "Btn-Resume") {
    toggle();
  } else if (name == "Btn-Menu") {
    UnPauseGame();
    e.loadScene("Menu");
  } else if (name == "Btn-Restart") {
    UnPauseGame();
    e.loadScene(e.scene().name());
  } else if (name == "End-Menu") {
    e.loadScene("Menu");
  } else if (name == "End-Restart") {
    e.loadScene(e.scene().name());
  } else if (name == "End-Next") {
    e.loadScene("LevelSelection");
  }
}

void PauseManager::PauseGame() {
  // A second pause would save the frozen scale and never let time run again.
  if (currentPage == Page::PAUSE) return;
  isPaused = true;
  savedTimeScale = Time::timeScale();
  Time::setTimeScale(0);
  currentPage = Page::PAUSE;
  if (GameObject* plane = pausePlane.get()) plane->setActive(true);
}

void PauseManager::UnPauseGame() {
  isPaused = false;
  Time::setTimeScale(savedTimeScale);
  currentPage = Page::PLAY;
  if (GameObject* plane = pausePlane.get()) plane->setActive(false);
}

void PauseManager::dump(nlohmann::json& out) const {
  out["currentPage"] = currentPage == Page::PAUSE ? "PAUSE" : "PLAY";
  out["savedTimeScale"] = savedTimeScale;
}

}  // namespace ss
