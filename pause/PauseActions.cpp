// The pause panel's button actions: pause, resume, restart, back to the menu,
// the money made and the sound switch.
#include "screenkit/ScreenActions.h"

#include <string>

#include "matchmodel/MatchState.h"
#include "pause/KitchenPause.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Feedback.h"
#include "pause/PauseRecord.h"
#include "screenkit/InterfaceState.h"
#include "tournament/TournamentService.h"
#include "engine/lang/Texts.h"

namespace ss {

void ScreenActions::pause() {
  KitchenPause* pm = PauseRecord::of(engine()).pause();
  if (!pm) return;
  pm->pauseMatch();
  showPausePanel();
  showSoundState();
}

void ScreenActions::resume() {
  if (KitchenPause* pm = PauseRecord::of(engine()).pause()) pm->resumeMatch();
  else engine().setTimeScale(1);
  hidePausePanel();
}

void ScreenActions::showPausePanel() {
  if (GameObject* holder = engine().scene().findWithTag("PausePanelUI")) {
    const auto& children = holder->transform().children();
    if (!children.empty()) children.front()->setActive(true);
  }
  if (TextMesh* t = settings.moneyMadeLabel.get()) t->text = std::to_string(match(*this).money);
}

void ScreenActions::hidePausePanel() {
  if (GameObject* holder = engine().scene().findWithTag("PausePanelUI")) {
    const auto& children = holder->transform().children();
    if (!children.empty()) children.front()->setActive(false);
  }
}

void ScreenActions::showSoundState() {
  const int soundState = engine().store().getInt(keys::kSoundState, 1);
  InterfaceState::of(engine()).showedSoundSwitch(soundState);
  if (TextMesh* t = settings.soundLabel.get()) t->text = soundState == 1 ? tr("ON") : tr("OFF");
  if (SpriteRenderer* r = settings.soundPicture.get()) r->setMaterial(soundState == 1 ? settings.soundOnLook : settings.soundOffLook);
}

void ScreenActions::toggleSound() {
  const int next = engine().store().getInt(keys::kSoundState, 1) == 1 ? 0 : 1;
  engine().store().setInt(keys::kSoundState, next);
  Feedback::of(engine()).sound = next == 1;
  showSoundState();
  playTap();  // heard only when the sound just came on
}

void ScreenActions::restartMatch() {
  if (!engine().scene().beginLeaving()) return;
  resume();
  engine().loadScene("Game");
}

void ScreenActions::quitToMenu() {
  if (!engine().scene().beginLeaving()) return;
  resume();
  // Only a running tournament match is the service's to end; free play, a
  // career level and the tutorial go straight back to the menu.
  const bool tournament = match(*this).mode == keys::kModeChallenge && !match(*this).tutorial &&
                          TournamentService::of(engine()).matchInProgress();
  if (tournament) TournamentService::of(engine()).abortCurrentMatch();
  else engine().loadScene("Menu");
}

}  // namespace ss
