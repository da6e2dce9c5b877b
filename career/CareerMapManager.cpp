/*
 * Runs a career map whose level items start the kitchen directly, with no card in between. awake()
 * reads the progress and start() slides the row to the page of the next level. onTap() then starts
 * a coroutine for what was tapped: chooseLevel() for an item, startHolderTransition() for an
 * arrow, goBack() for the back button. A level or an arrow clears canTap so that further taps are
 * dropped; the end of a slide sets it again.
 */
#include "career/CareerMapManager.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include "career/CareerLevelSetup.h"
#include "career/LevelKeys.h"
#include "engine/core/InputRouter.h"
#include "frontend/BackKey.h"
#include "presentation/Audio.h"
#include "state/StoreKeys.h"

namespace ss {

void CareerMapManager::awake() {
  canTap = true;
  engine().router().hearEveryTap(*this);
  userLevelAdvance = keys::readCount(engine().store(), keys::kUserLevelAdvance, log::warn);
}

void CareerMapManager::start() {
  engine().device().setNeverSleep(true);
  // Open on the page that holds the next level to play. With every level
  // beaten the map stays on the first page.
  const int page = userLevelAdvance >= 0 && userLevelAdvance < 8 * totalButtonHolders ? userLevelAdvance / 8 + 1 : 1;
  // The row rests on page 1 when built, so a later page needs a slide of page - 1 widths. With 17
  // levels done the page is 17 / 8 + 1 = 3 and the row travels 2 * 20 = 40, at speed 10 in about a
  // tenth of a second.
  if (page > 1) {
    currentHolderIndex += page - 1;
    startCoroutine(startHolderTransition(1, 10, transitionAmount * static_cast<float>(page - 1)));
  }
}

// One tap a frame, on release: the finger or the mouse lifted from the item,
// arrow or button it went down on.
void CareerMapManager::onTap(const PointerEvent& tap) {
  if (!canTap) return;
  GameObject& obj = *tap.target;
  if (obj.tag == "levelSelectionItem") {
    // Cleared before the coroutines start, so a second item can't be chosen during the kLoadDelay
    // wait and overwrite the keys of the first.
    canTap = false;
    playTap();
    startCoroutine(animateButton(Ref<GameObject>(obj)));
    startCoroutine(chooseLevel(Ref<GameObject>(obj)));
  } else if (obj.name == "ArrowNext") {
    if (currentHolderIndex >= totalButtonHolders) return;
    playTap();
    startCoroutine(animateButton(Ref<GameObject>(obj)));
    canTap = false;
    ++currentHolderIndex;
    startCoroutine(startHolderTransition(1, 2.5f, transitionAmount));
  } else if (obj.name == "ArrowPrev") {
    if (currentHolderIndex < 2) return;
    playTap();
    startCoroutine(animateButton(Ref<GameObject>(obj)));
    canTap = false;
    --currentHolderIndex;
    startCoroutine(startHolderTransition(-1, 2.5f, transitionAmount));
  } else if (obj.name == "BackButton") {
    tapBack(obj);
  }
}

void CareerMapManager::tapBack(GameObject& button) {
  playTap();
  startCoroutine(animateButton(Ref<GameObject>(button)));
  startCoroutine(goBack());
}

void CareerMapManager::onBack() {
  GameObject* button = scene().find("BackButton");
  takeBackKey(scene(), {{button, [this, button] {
                           // A level on its way, or the menu already: once is enough.
                           if (!canTap || goingBack_) return;
                           // The menu loads a second after the press, and the key can be pressed
                           // again in that time; the flag keeps a second press from starting
                           // goBack() twice.
                           goingBack_ = true;
                           tapBack(*button);
                         }}});
}

Task CareerMapManager::chooseLevel(Ref<GameObject> item) {
  // The keys are written before the wait, so the store already holds the level when the Game scene
  // loads.
  if (GameObject* o = item.get())
    if (auto* setup = o->getComponent<CareerLevelSetup>())
      career::writeLevelKeys(engine().store(), setup->levelID, setup->level);
  co_await waitSeconds(kLoadDelay);
  engine().loadScene("Game");
}

Task CareerMapManager::goBack() {
  co_await waitSeconds(kBackDelay);
  engine().loadScene("Menu");
}

Task CareerMapManager::startHolderTransition(int direction, float speed, float amount) {
  const float from = masterHolderX;
  // The sign turns direction into movement: ArrowPrev on page 2 starts at -20 and goes to -20 - 20
  // * -1 = 0, the place of page 1.
  const float to = masterHolderX - amount * static_cast<float>(direction);
  float t = 0;
  // t grows by speed per second, so 2.5 takes about 0.4 s. The body runs at least once, even if
  // the first step already carries t past 1.
  do {
    t += engine().deltaTime() * speed;
    if (GameObject* row = masterHolder.get()) {
      Vec3 p = row->transform().position();
      p.x = smoothstep(from, to, t);
      row->transform().setPosition(p);
    }
    co_await nextFrame();
  } while (t < 1);
  masterHolderX = to;
  canTap = true;
}

Task CareerMapManager::animateButton(Ref<GameObject> button) {
  GameObject* b = button.get();
  if (!b) co_return;
  const Vec3 from = b->transform().localScale();
  // A press shrinks width and height to 85 percent and leaves depth alone. The old scale is kept
  // in from, which the second loop returns to.
  const Vec3 to{from.x * 0.85f, from.y * 0.85f, from.z};
  auto setXY = [&button](float x, float y) {
    if (GameObject* o = button.get()) {
      const Vec3 s = o->transform().localScale();
      o->transform().setLocalScale({x, y, s.z});
    }
  };
  float t = 0;
  do {
    t += engine().deltaTime() * buttonAnimationSpeed;
    setXY(smoothstep(from.x, to.x, t), smoothstep(from.y, to.y, t));
    co_await nextFrame();
  } while (t <= 1);
  GameObject* o = button.get();
  if (!o || o->transform().localScale().x < to.x) co_return;
  for (float r = 0; r <= 1;) {
    r += engine().deltaTime() * buttonAnimationSpeed;
    setXY(smoothstep(to.x, from.x, r), smoothstep(to.y, from.y, r));
    co_await nextFrame();
  }
}

// The map's tap sound follows the sound switch like every other effect.
void CareerMapManager::playTap() { playGated(*this, menuTap); }

void CareerMapManager::dump(nlohmann::json& out) const {
  out["currentHolderIndex"] = currentHolderIndex;
  out["masterHolderX"] = masterHolderX;
  out["canTap"] = canTap;
  out["userLevelAdvance"] = userLevelAdvance;
}

}  // namespace ss
