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
// A fallback for builds that do not name the page themselves: a definition made before this point
// is kept.
#define SS_MORE_GAMES_URL "https://stack-serve.example/more-games"
#endif

namespace ss {

// Turns button taps into stored mode choices, scene changes and pause-panel updates. Choices that
// a later scene reads are written to the store first; goDelayed then claims the scene's exit
// through beginLeaving and starts a coroutine that plays the tap, waits and loads. Restart and
// quit claim the exit themselves and resume the match before leaving, with no delay. That claim is
// the guard shared by these paths, so a second tap during the delay starts no second load.
const char* moreGamesUrl() { return SS_MORE_GAMES_URL; }

void UIController::awake() { InterfaceState::of(engine()).controller = this; }

std::string UIController::sceneTitle(const std::string& scene) {
  if (scene == "LevelSelection") return "Career";
  if (scene == "BuyCoinPack") return "Coin Packs";
  return scene;
}

// True means the scene is missing and the tap has been dealt with here, so callers must stop. It
// is also true when no card is linked and nothing could be shown.
bool UIController::comingNext(const std::string& scene) {
  if (engine().hasScene(scene)) return false;
  log::info("UIController: no scene '" + scene + "' in this build; showing the coming-next card");
  playTap();
  if (ModalCard* card = settings.comingNextCard.get()) card->open("Coming Next!", sceneTitle(scene) + " is on its way.");
  return true;
}

// The missing-scene test comes before beginLeaving: after a coming-next card the player stays
// here, so the exit must not have been claimed. False means no load was started.
bool UIController::goDelayed(const std::string& scene) {
  if (engine().scene().leaving() || comingNext(scene)) return false;
  if (!engine().scene().beginLeaving()) return false;
  startCoroutine(loadSceneAfter(scene, kLoadDelay));
  return true;
}

void UIController::openShop() { goDelayed("Shop"); }

void UIController::startCareer() {
  // Tested before the store is written, so a tap that only brings up the card leaves the stored
  // mode as it was.
  if (engine().scene().leaving() || comingNext("LevelSelection")) return;
  engine().store().setString(keys::kGameMode, keys::kModeCareer);
  // A career match must not run as the tutorial because the tutorial was the
  // last thing played.
  engine().store().setInt(keys::kIsTutorial, 0);
  goDelayed("LevelSelection");
}

void UIController::startFreePlay() {
  if (engine().scene().leaving()) return;
  engine().store().setString(keys::kGameMode, keys::kModeFreeplay);
  engine().store().setInt(keys::kIsTutorial, 0);
  goDelayed("Game");
}

void UIController::openTournament() {
  if (engine().scene().leaving()) return;
  if (engine().store().getInt(keys::kTrainingCompleted, 0) != 0) {
    if (!engine().scene().beginLeaving()) return;
    playTap();
    engine().store().setInt(keys::kIsTutorial, 0);
    engine().store().setString(keys::kGameMode, keys::kModeChallenge);
    TournamentService::of(engine()).launchLobby(std::make_shared<TournamentGameController>(engine()));
  } else {
    // The first use plays the tutorial, and marks it offered.
    startTutorial();
    engine().store().setInt(keys::kTrainingCompleted, 1);
  }
}

void UIController::startTutorial() {
  if (engine().scene().leaving()) return;
  engine().store().setInt(keys::kIsTutorial, 1);
  engine().store().setString(keys::kGameMode, keys::kModeChallenge);
  goDelayed("Game");
}

void UIController::openCoinPacks() { goDelayed("BuyCoinPack"); }

void UIController::openMenu() { goDelayed("Menu"); }

void UIController::openMoreGames() {
  playTap();
  engine().device().openUrl(moreGamesUrl());
}

// ---------------------------------------------------------------- pause

void UIController::pause() {
  PauseManager* pm = InterfaceState::of(engine()).pause.get();
  if (!pm) return;
  pm->pauseMatch();
  showPausePanel();
  showSoundState();
}

void UIController::resume() {
  // With no pause manager to restore the time scale, it is set to 1 directly, so the game cannot
  // stay frozen.
  if (PauseManager* pm = InterfaceState::of(engine()).pause.get()) pm->resumeMatch();
  else engine().setTimeScale(1);
  hidePausePanel();
}

void UIController::showPausePanel() {
  if (GameObject* holder = engine().scene().findWithTag("PausePanelUI")) {
    // Only the tagged holder's first child is switched, never the holder itself; a holder without
    // children is left alone.
    const auto& children = holder->transform().children();
    if (!children.empty()) children.front()->setActive(true);
  }
  if (TextMesh* t = settings.moneyMadeLabel.get()) t->text = std::to_string(match(*this).money);
}

void UIController::hidePausePanel() {
  if (GameObject* holder = engine().scene().findWithTag("PausePanelUI")) {
    const auto& children = holder->transform().children();
    if (!children.empty()) children.front()->setActive(false);
  }
}

void UIController::showSoundState() {
  // An unset store counts as 1, sound on. The value is copied to the shared interface state as
  // well, and anything other than 1 shows as OFF.
  const int soundState = InterfaceState::of(engine()).soundSwitch = engine().store().getInt(keys::kSoundState, 1);
  if (TextMesh* t = settings.soundLabel.get()) t->text = soundState == 1 ? "ON" : "OFF";
  if (SpriteRenderer* r = settings.soundPicture.get()) r->setMaterial(soundState == 1 ? settings.soundOnLook : settings.soundOffLook);
}

void UIController::toggleSound() {
  const int next = engine().store().getInt(keys::kSoundState, 1) == 1 ? 0 : 1;
  engine().store().setInt(keys::kSoundState, next);
  Feedback::of(engine()).sound = next == 1;
  showSoundState();
  playTap();  // heard only when the sound just came on
}

void UIController::restartMatch() {
  // Claimed before resuming, so a refused tap leaves the match paused and its panel open.
  if (!engine().scene().beginLeaving()) return;
  resume();
  engine().loadScene("Game");
}

void UIController::quitToMenu() {
  if (!engine().scene().beginLeaving()) return;
  resume();
  // Only a running tournament match is the service's to end; free play, a
  // career level and the tutorial go straight back to the menu.
  const bool tournament = match(*this).mode == keys::kModeChallenge && !match(*this).tutorial &&
                          TournamentService::of(engine()).matchInProgress();
  // In the tournament case no scene is loaded here; ending the match is handed to the service.
  if (tournament) TournamentService::of(engine()).abortCurrentMatch();
  else engine().loadScene("Menu");
}

Task UIController::loadSceneAfter(std::string scene, float delay) {
  playTap();
  co_await waitSeconds(delay);
  engine().loadScene(scene);
}

void UIController::playTap() { playGated(*this, settings.tapSound); }

}  // namespace ss
