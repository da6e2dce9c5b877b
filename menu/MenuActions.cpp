// The menu's button actions: the mode choices and the screens its tiles open,
// each with its tap sound and a short wait, and the more-games page.
#include "screenkit/ScreenActions.h"

#include <memory>

#include "savedata/StoreKeys.h"
#include "tournament/TournamentSceneLoader.h"
#include "tournament/TournamentService.h"

namespace ss {

void ScreenActions::openShop() { goDelayed("Shop"); }

void ScreenActions::startCareer() {
  if (engine().scene().leaving() || comingNext("LevelSelection")) return;
  engine().store().setString(keys::kGameMode, keys::kModeCareer);
  // A career match must not run as the tutorial because the tutorial was the
  // last thing played.
  engine().store().setInt(keys::kIsTutorial, 0);
  goDelayed("LevelSelection");
}

void ScreenActions::startFreePlay() {
  if (engine().scene().leaving()) return;
  engine().store().setString(keys::kGameMode, keys::kModeFreeplay);
  engine().store().setInt(keys::kIsTutorial, 0);
  goDelayed("Game");
}

void ScreenActions::openTournament() {
  if (engine().scene().leaving()) return;
  if (engine().store().getInt(keys::kTrainingCompleted, 0) != 0) {
    if (!engine().scene().beginLeaving()) return;
    playTap();
    engine().store().setInt(keys::kIsTutorial, 0);
    engine().store().setString(keys::kGameMode, keys::kModeChallenge);
    TournamentService::of(engine()).launchLobby(std::make_shared<TournamentSceneLoader>(engine()));
  } else {
    // The first use plays the tutorial, and marks it offered.
    startTutorial();
    engine().store().setInt(keys::kTrainingCompleted, 1);
  }
}

void ScreenActions::startTutorial() {
  if (engine().scene().leaving()) return;
  engine().store().setInt(keys::kIsTutorial, 1);
  engine().store().setString(keys::kGameMode, keys::kModeChallenge);
  goDelayed("Game");
}

void ScreenActions::openCoinPacks() { goDelayed("BuyCoinPack"); }

void ScreenActions::openMoreGames() {
  playTap();
  engine().device().openUrl(moreGamesUrl());
}

}  // namespace ss
