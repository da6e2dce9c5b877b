#include "frontend/MenuController.h"

#include "engine/core/Log.h"
#include "presentation/Audio.h"
#include "state/StoreKeys.h"

namespace ss {

void MenuController::awake() {
  Time::setTimeScale(1);
  PrefsStore& store = Engine::get().store();
  if (UiText* coins = playerCoinsUI.get())
    coins->text = std::to_string(keys::readCount(store, keys::kPlayerMoney, log::warn));
  if (VoMusicPlayer* music = VoMusicPlayer::instance.get()) music->UnMuteMainMusic();
  if (GameObject* tut = TutorialButton.get()) tut->setActive(store.getInt(keys::kTrainingCompleted, 0) != 0);
  if (Engine::get().device().modelName().find("iPad") != std::string::npos)
    if (Canvas* c = mainCanvas.get()) c->matchWidthOrHeight = 0;
}

}  // namespace ss
