// The front end's interface operations.
#include "frontend/UIController.h"

#include <memory>

#include "engine/core/Log.h"
#include "frontend/InterfaceState.h"
#include "frontend/ModalCard.h"
#include "frontend/PauseManager.h"
#include "frontend/TournamentGameController.h"
#include "platform/tournament/TournamentService.h"
#include "presentation/Audio.h"
#include "state/MatchState.h"
#include "state/StoreKeys.h"

#ifndef SS_MORE_GAMES_URL
#define SS_MORE_GAMES_URL "https://stack-serve.example/more-games"
#endif

namespace ss {

const char* moreGamesUrl() { return SS_MORE_GAMES_URL; }

void UIController::awake() { InterfaceState::of(engine()).controller = this; }

std::string UIController::sceneTitle(const std::string& scene) {
  if (scene == "LevelSelection") return "Career";
  if (scene == "BuyCoinPack") return "Coin Packs";
  return scene;
}

bool UIController::comingNext(const std::string& scene) {
  if (engine().hasScene(scene)) return false;
  log::info("UIController: no scene '" + scene + "' in this build; showing the coming-next card");
  playSfx(tapSfx);
  if (ModalCard* card = comingNextCard.get()) card->open("Coming Next!", sceneTitle(scene) + " is on its way.");
  return true;
}

bool UIController::goDelayed(const std::string& scene) {
  if (engine().scene().leaving() || comingNext(scene)) return false;
  if (!engine().scene().beginLeaving()) return false;
  startCoroutine(LoadSceneDelayed(scene, kLoadDelay));
  return true;
}

void UIController::LoadShop() { goDelayed("Shop"); }

void UIController::LoadCareerMode() {
  if (engine().scene().leaving() || comingNext("LevelSelection")) return;
  engine().store().setString(keys::kGameMode, keys::kModeCareer);
  // A career match must not run as the tutorial because the tutorial was the
  // last thing played.
  engine().store().setInt(keys::kIsTutorial, 0);
  goDelayed("LevelSelection");
}

void UIController::LoadFreePlay() {
  if (engine().scene().leaving()) return;
  engine().store().setString(keys::kGameMode, keys::kModeFreeplay);
  engine().store().setInt(keys::kIsTutorial, 0);
  goDelayed("Game");
}

void UIController::LoadChallange() {
  if (engine().scene().leaving()) return;
  if (engine().store().getInt(keys::kTrainingCompleted, 0) != 0) {
    if (!engine().scene().beginLeaving()) return;
    playSfx(tapSfx);
    engine().store().setInt(keys::kIsTutorial, 0);
    engine().store().setString(keys::kGameMode, keys::kModeChallenge);
    TournamentService::of(engine()).launchLobby(std::make_shared<TournamentGameController>(engine()));
  } else {
    // The first use plays the tutorial, and marks it offered.
    LoadTutorial();
    engine().store().setInt(keys::kTrainingCompleted, 1);
  }
}

void UIController::LoadTutorial() {
  if (engine().scene().leaving()) return;
  engine().store().setInt(keys::kIsTutorial, 1);
  engine().store().setString(keys::kGameMode, keys::kModeChallenge);
  goDelayed("Game");
}

void UIController::LoadCoinPack() { goDelayed("BuyCoinPack"); }

void UIController::LoadMenu() { goDelayed("Menu"); }

void UIController::OpenMoreGamesURL() {
  playSfx(tapSfx);
  engine().device().openUrl(moreGamesUrl());
}

// ---------------------------------------------------------------- pause

void UIController::Pause() {
  PauseManager* pm = InterfaceState::of(engine()).pause.get();
  if (!pm) return;
  pm->PauseGame();
  DisplayPausePanel();
  ResolveSoundState();
}

void UIController::Unpause() {
  if (PauseManager* pm = InterfaceState::of(engine()).pause.get()) pm->UnPauseGame();
  else engine().setTimeScale(1);
  HidePausePanel();
}

void UIController::DisplayPausePanel() {
  if (GameObject* holder = engine().scene().findWithTag("PausePanelUI")) {
    const auto& children = holder->transform().children();
    if (!children.empty()) children.front()->setActive(true);
  }
  if (TextMesh* t = pauseScoreUI.get()) t->text = std::to_string(match(*this).money);
}

void UIController::HidePausePanel() {
  if (GameObject* holder = engine().scene().findWithTag("PausePanelUI")) {
    const auto& children = holder->transform().children();
    if (!children.empty()) children.front()->setActive(false);
  }
}

void UIController::ResolveSoundState() {
  const int soundState = InterfaceState::of(engine()).soundSwitch = engine().store().getInt(keys::kSoundState, 1);
  if (TextMesh* t = soundButtonLabel.get()) t->text = soundState == 1 ? "ON" : "OFF";
  if (SpriteRenderer* r = soundButtonPicture.get()) r->setMaterial(soundState == 1 ? soundOnLook : soundOffLook);
}

void UIController::ToggleSound() {
  const int next = engine().store().getInt(keys::kSoundState, 1) == 1 ? 0 : 1;
  engine().store().setInt(keys::kSoundState, next);
  Feedback::of(engine()).sound = next == 1;
  ResolveSoundState();
  playSfx(tapSfx);  // heard only when the sound just came on
}

void UIController::Restart() {
  if (!engine().scene().beginLeaving()) return;
  Unpause();
  engine().loadScene("Game");
}

void UIController::LoadMenuFromGameScene() {
  if (!engine().scene().beginLeaving()) return;
  Unpause();
  // Only a running tournament match is the service's to end; free play, a
  // career level and the tutorial go straight back to the menu.
  const bool tournament = match(*this).mode == keys::kModeChallenge && !match(*this).tutorial &&
                          TournamentService::of(engine()).matchInProgress();
  if (tournament) TournamentService::of(engine()).abortCurrentMatch();
  else engine().loadScene("Menu");
}

Task UIController::LoadSceneDelayed(std::string scene, float delay) {
  playSfx(tapSfx);
  co_await waitSeconds(delay);
  engine().loadScene(scene);
}

void UIController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

}  // namespace ss
