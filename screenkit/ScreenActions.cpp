// What the screens' button actions share: one scene change per tap, the
// coming-next card for a scene the build does not have, the tap sound.
#include "screenkit/ScreenActions.h"

#include "engine/core/Log.h"
#include "screenkit/Audio.h"
#include "screenkit/InterfaceState.h"
#include "screenkit/ModalCard.h"
#include "engine/lang/Texts.h"

#ifndef SS_MORE_GAMES_URL
// Used only when the build does not define the address itself.
#define SS_MORE_GAMES_URL "https://stack-serve.example/more-games"
#endif

namespace ss {

const char* moreGamesUrl() { return SS_MORE_GAMES_URL; }

void ScreenActions::awake() { InterfaceState::of(engine()).actionsArrived(*this); }

std::string ScreenActions::sceneTitle(const std::string& scene) {
  if (scene == "LevelSelection") return tr("Career");
  if (scene == "BuyCoinPack") return tr("Coin Packs");
  if (scene == "Shop") return tr("Shop");
  if (scene == "TournamentLobby") return tr("Tournament");
  // A scene without a title above shows its raw name on the card, untranslated.
  return scene;
}

bool ScreenActions::comingNext(const std::string& scene) {
  if (engine().hasScene(scene)) return false;
  log::info("UIController: no scene '" + scene + "' in this build; showing the coming-next card");
  playTap();
  // Without a card nothing is shown, but the result is still true, so goDelayed drops the change
  // either way.
  if (ModalCard* card = settings.comingNextCard.get()) card->open(tr("Coming Next!"), fill(tr("{screen} is on its way."), {{"screen", sceneTitle(scene)}}));
  return true;
}

bool ScreenActions::goDelayed(const std::string& scene) {
  // leaving() is asked first because comingNext acts as well as answers: a tap during the wait
  // must not open the card or play the sound.
  if (engine().scene().leaving() || comingNext(scene)) return false;
  // Claimed only once the scene is known to exist, so a tap for a missing one leaves the next tap
  // free to change scene.
  if (!engine().scene().beginLeaving()) return false;
  startCoroutine(loadSceneAfter(scene, kLoadDelay));
  return true;
}

void ScreenActions::openMenu() { goDelayed("Menu"); }

// The name is taken by value because the coroutine reads it after the wait, when the caller's
// string may be gone.
Task ScreenActions::loadSceneAfter(std::string scene, float delay) {
  playTap();
  co_await waitSeconds(delay);
  engine().loadScene(scene);
}

void ScreenActions::playTap() { playGated(*this, settings.tapSound); }

}  // namespace ss
