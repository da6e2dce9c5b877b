// The front end's interface operations.
#include "frontend/UIController.h"

#include <memory>

#include "frontend/PauseManager.h"
#include "frontend/TournamentGameController.h"
#include "platform/tournament/TournamentService.h"
#include "presentation/Audio.h"
#include "state/MatchState.h"
#include "state/StoreKeys.h"

namespace ss {

void UIController::awake() { instance = this; }

void UIController::LoadFreePlay() {
  PrefsStore& store = Engine::get().store();
  store.setString(keys::kGameMode, keys::kModeFreeplay);
  // A free-play match must not run as the tutorial because the tutorial was
  // the last thing played.
  store.setInt(keys::kIsTutorial, 0);
  startCoroutine(LoadSceneDelayed("Game", 0.5f));
}

void UIController::LoadCareerMode() {
  PrefsStore& store = Engine::get().store();
  store.setString(keys::kGameMode, keys::kModeCareer);
  store.setInt(keys::kIsTutorial, 0);
  startCoroutine(LoadSceneDelayed("LevelSelection", 0.5f));
}

void UIController::LoadChallange() {
  PrefsStore& store = Engine::get().store();
  if (store.getInt(keys::kTrainingCompleted, 0) != 0) {
    store.setInt(keys::kIsTutorial, 0);
    store.setString(keys::kGameMode, keys::kModeChallenge);
    TournamentService::launchLobby(std::make_shared<TournamentGameController>());
  } else {
    LoadTutorial();
    store.setInt(keys::kTrainingCompleted, 1);
  }
}

void UIController::LoadTutorial() {
  PrefsStore& store = Engine::get().store();
  store.setInt(keys::kIsTutorial, 1);
  store.setString(keys::kGameMode, keys::kModeChallenge);
  startCoroutine(LoadSceneDelayed("Game", 0.5f));
}

void UIController::LoadMenu() { startCoroutine(LoadSceneDelayed("Menu", 0.5f)); }

namespace {
// Resumes through the kitchen's pause, which restores the time scale it saved
// and hides its panel; without one, time simply runs again.
void unpause() {
  if (PauseManager* pm = PauseManager::instance.get()) pm->UnPauseGame();
  else Time::setTimeScale(1);
}
}  // namespace

void UIController::Restart() {
  unpause();
  Engine::get().loadScene("Game");
}

void UIController::LoadMenuFromGameScene() {
  unpause();
  if (match().tutorial) Engine::get().loadScene("Menu");
  else TournamentService::abortCurrentMatch();
}

Task UIController::LoadSceneDelayed(std::string scene, float delay) {
  playSfx(tapSfx);
  co_await waitSeconds(delay);
  Engine::get().loadScene(scene);
}

void UIController::playSfx(const audio::ClipPtr& clip) { playGated(gameObject().getComponent<AudioSource>(), clip); }

}  // namespace ss
