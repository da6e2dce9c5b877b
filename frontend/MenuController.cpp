/*
 * Runs the main menu: sets the scene up on awake, then on each update takes either the back key or
 * one released tap. A tap is matched by object name to a table entry, which gives the scene to
 * load and the game mode to store first, if it has one. The press animation and the delayed load
 * run as separate coroutines; canTap holds off taps during the animation, and the scene's leaving
 * state stops all input once a change is under way.
 */
#include "frontend/MenuController.h"

#include <nlohmann/json.hpp>

#include "engine/core/InputRouter.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "frontend/InterfaceState.h"
#include "frontend/ModalCard.h"
#include "frontend/UIController.h"
#include "presentation/Audio.h"
#include "state/StoreKeys.h"

namespace ss {

namespace {

struct MenuEntry {
  const char* button;
  const char* scene;
  std::string_view mode;  // stored as "gameMode" when not empty
};

constexpr MenuEntry kEntries[] = {
    {"Button-01", "Game", keys::kModeFreeplay},
    {"Button-02", "LevelSelection", keys::kModeCareer},
    {"Button-03", "Shop", {}},
    {"Button-04", "BuyCoinPack", {}},
};

}  // namespace

void MenuController::awake() {
  Time::setTimeScale(1);
  PrefsStore& store = engine().store();
  if (UiText* coins = playerCoinsUI.get())
    coins->text = std::to_string(keys::readCount(store, keys::kPlayerMoney, log::warn));
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->UnMuteMainMusic();
  if (GameObject* tut = TutorialButton.get()) {
    tut->setActive(store.getInt(keys::kTrainingCompleted, 0) != 0);
    // With the tutorial button hidden, its neighbour moves to its own anchor's x, so no gap is
    // left.
    if (RectTransform* other = besideTutorial.get(); other && !tut->activeSelf()) other->anchoredPosition.x = 0;
  }
  // A match of 0 scales by width alone: 1620 pixels across a reference of 1080 give 1.5 whatever
  // the height.
  if (engine().device().modelName().find("iPad") != std::string::npos)
    if (Canvas* c = mainCanvas.get()) c->matchWidthOrHeight = 0;
}

void MenuController::update() {
  // A scene change on its way takes nothing more, not even Escape.
  if (engine().scene().leaving()) return;
  // Checked before the open-card test below, so that the back key can close a card; when it closes
  // none, it leads to quitting.
  if (Input::backPressed() && !ModalCard::closeTop(engine().scene())) {
    if (ModalCard* q = quitCard.get()) q->open();
    else engine().requestQuit();
    return;
  }
  // A card over the menu takes the taps.
  if (ModalCard::anyOpen(engine().scene())) return;
  if (canTap) tapManager();
}

void MenuController::tapManager() {
  // Taken on release: a lifted finger, else the left mouse button released.
  Vec2 point;
  if (Input::touchCount() > 0 && Input::touch(0).phase == TouchPhase::Ended) point = Input::touch(0).position;
  else if (Input::pointerUp()) point = Input::pointerPosition();
  else return;
  auto hit = engine().router().worldHitNow(point);  // the interface takes its points first
  if (!hit) return;
  const MenuEntry* entry = nullptr;
  for (const MenuEntry& e : kEntries)
    if (hit->object->name == e.button) entry = &e;
  if (!entry) return;

  Ref<GameObject> button(hit->object);
  if (!engine().hasScene(entry->scene)) {
    // Not in this build yet: the press still answers, and a card says so.
    startCoroutine(animateButton(button));
    if (UIController* ui = InterfaceState::of(engine()).controller.get()) ui->comingNext(entry->scene);
    return;
  }
  // Comes before anything is stored, so a refused press leaves the game mode as it was.
  if (!engine().scene().beginLeaving()) return;
  playSfx(tapSfx);
  PrefsStore& store = engine().store();
  if (!entry->mode.empty()) {
    store.setString(keys::kGameMode, entry->mode);
    store.setInt(keys::kIsTutorial, 0);
  }
  startCoroutine(animateButton(button));
  startCoroutine(loadAfterPress(button, entry->scene));
}

Task MenuController::loadAfterPress(Ref<GameObject> button, std::string scene) {
  (void)button;
  co_await waitSeconds(kLoadDelay);
  engine().loadScene(scene);
}

Task MenuController::animateButton(Ref<GameObject> button) {
  canTap = false;
  GameObject* b = button.get();
  if (!b) {
    canTap = true;
    co_return;
  }
  const Vec3 start = b->transform().localScale();
  const Vec3 pressed{start.x * 0.85f, start.y * 0.85f, start.z};
  // Looks the button up anew at each step, as the object may be destroyed between frames.
  auto scaleTo = [&](float x, float y) {
    if (GameObject* o = button.get()) o->transform().setLocalScale({x, y, o->transform().localScale().z});
  };
  // At speed 9 each direction takes about 1/9 second: at 60 frames a second t grows by 0.15 and
  // passes 1 on the seventh step.
  for (float t = 0; t <= 1;) {
    t += Time::deltaTime() * buttonAnimationSpeed;
    scaleTo(smoothstep(start.x, pressed.x, t), smoothstep(start.y, pressed.y, t));
    co_await nextFrame();
  }
  for (float r = 0; r <= 1;) {
    r += Time::deltaTime() * buttonAnimationSpeed;
    scaleTo(smoothstep(pressed.x, start.x, r), smoothstep(pressed.y, start.y, r));
    co_await nextFrame();
  }
  canTap = true;
}

void MenuController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void MenuController::dump(nlohmann::json& out) const { out["canTap"] = canTap; }

}  // namespace ss
