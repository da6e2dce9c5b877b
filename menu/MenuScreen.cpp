/*
 * Sets up the menu as it wakes, then turns a tap on one of four named tiles into a scene change.
 * The tapped object's name picks an entry of kEntries, which gives the scene to load and, for two
 * tiles, the game mode to store first. Two coroutines then run side by side: one shrinks the tile
 * and springs it back, the other waits and loads the scene. The scene's leaving state and canTap_
 * are what hold off further taps meanwhile.
 */
#include "menu/MenuScreen.h"

#include <nlohmann/json.hpp>

#include "engine/core/InputRouter.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "savedata/StoreKeys.h"
#include "screenkit/ArtKit.h"
#include "screenkit/Audio.h"
#include "screenkit/InterfaceState.h"
#include "screenkit/ModalCard.h"
#include "screenkit/ScreenActions.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

struct MenuEntry {
  const char* button;
  const char* scene;
  std::string_view mode;  // stored as "gameMode" when not empty
};

// Names are compared exactly with the tapped object's name. An empty mode leaves the store alone:
// "Button-03" opens the shop and keeps the last "gameMode".
constexpr MenuEntry kEntries[] = {
    {"Button-01", "Game", keys::kModeFreeplay},
    {"Button-02", "LevelSelection", keys::kModeCareer},
    {"Button-03", "Shop", {}},
    {"Button-04", "BuyCoinPack", {}},
};

}  // namespace

void MenuScreen::awake() {
  engine().setTimeScale(1);
  engine().router().hearEveryTap(*this);
  PrefsStore& store = engine().store();
  if (UiText* coins = settings.balanceLabel.get()) {
    coins->text = lang::number(keys::readCount(store, keys::kPlayerMoney, log::warn), lang::Grouping::FromFiveDigits);
    // Comes after the new text is set, so that the fit is made for the balance now shown.
    art::fitToRect(*coins, coins->fontSize);
  }
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->unmuteMusic();
  if (GameObject* tut = settings.tutorialButton.get()) {
    tut->setActive(store.getInt(keys::kTrainingCompleted, 0) != 0);
    if (RectTransform* other = settings.besideTutorial.get(); other && !tut->activeSelf()) other->anchoredPosition.x = 0;
  }
  if (engine().device().modelName().find("iPad") != std::string::npos)
    if (Canvas* c = settings.canvas.get()) c->matchWidthOrHeight = 0;
}

void MenuScreen::onBack() {
  // A scene change on its way takes nothing more, not even Escape.
  if (engine().scene().leaving() || ModalCard::closeTop(engine().scene())) return;
  if (ModalCard* q = settings.quitCard.get()) q->open();
  else engine().requestQuit();
}

// Taken on release, on the tile the press began on.
void MenuScreen::onTap(const PointerEvent& tap) {
  // A card over the menu takes the taps; so does a scene change on its way,
  // or a game about to quit.
  Engine& e = engine();
  // canTap_ covers a case the leaving test does not: a tile whose scene is not in the build plays
  // its animation without beginLeaving().
  if (e.scene().leaving() || e.quitRequested() || ModalCard::anyOpen(e.scene()) || !canTap_) return;
  const MenuEntry* entry = nullptr;
  for (const MenuEntry& m : kEntries)
    if (tap.target->name == m.button) entry = &m;
  if (!entry) return;

  // The animation runs on after this call, so it holds a Ref and looks the tile up again at each
  // step.
  Ref<GameObject> button(tap.target);
  if (!engine().hasScene(entry->scene)) {
    // Not in this build yet: the press still answers, and a card says so.
    startCoroutine(animateButton(button));
    if (ScreenActions* ui = InterfaceState::of(engine()).actions()) ui->comingNext(entry->scene);
    return;
  }
  // Past this gate come the sound, the store writes and the load, so a refused change leaves the
  // saved mode as it was.
  if (!engine().scene().beginLeaving()) return;
  playGated(*this, settings.tapSound);
  PrefsStore& store = engine().store();
  if (!entry->mode.empty()) {
    store.setString(keys::kGameMode, entry->mode);
    store.setInt(keys::kIsTutorial, 0);
  }
  startCoroutine(animateButton(button));
  startCoroutine(loadAfterPress(entry->scene));
}

// The name is taken by value so that it lives in the coroutine across the wait; a reference would
// point to a temporary string already gone.
Task MenuScreen::loadAfterPress(std::string scene) {
  co_await waitSeconds(kLoadDelay);
  engine().loadScene(scene);
}

Task MenuScreen::animateButton(Ref<GameObject> button) {
  canTap_ = false;
  GameObject* b = button.get();
  if (!b) {
    canTap_ = true;
    co_return;
  }
  const Vec3 start = b->transform().localScale();
  const Vec3 pressed{start.x * 0.85f, start.y * 0.85f, start.z};
  auto scaleTo = [&](float x, float y) {
    if (GameObject* o = button.get()) o->transform().setLocalScale({x, y, o->transform().localScale().z});
  };
  // Each frame adds deltaTime times pressSpeed. At 60 frames a second and speed 9 that is 0.15, so
  // t passes 1 on the seventh frame; with the way back, about 0.23 seconds, well within
  // kLoadDelay.
  for (float t = 0; t <= 1;) {
    t += engine().deltaTime() * settings.pressSpeed;
    scaleTo(smoothstep(start.x, pressed.x, t), smoothstep(start.y, pressed.y, t));
    co_await nextFrame();
  }
  for (float r = 0; r <= 1;) {
    r += engine().deltaTime() * settings.pressSpeed;
    scaleTo(smoothstep(pressed.x, start.x, r), smoothstep(pressed.y, start.y, r));
    co_await nextFrame();
  }
  canTap_ = true;
}

void MenuScreen::dump(nlohmann::json& out) const { out["canTap"] = canTap_; }

}  // namespace ss
