/*
 * Runs the career map from its first frame to the load of the kitchen or the menu. awake() reads
 * the progress, start() slides the row to the page of the next level, and onTap() then sorts taps
 * into levels, arrows and the back button. A level goes through the info card, if there is one,
 * and playLevel() to chooseLevel(), which writes the store before it loads the scene. canTap_ is
 * the shared gate: turnPage() closes it until slidePages() is done, and playLevel() closes it for
 * the load.
 */
#include "career/CareerMap.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include "career/CareerLevels.h"
#include "career/LevelCard.h"
#include "career/LevelInfoCard.h"
#include "career/LevelKeys.h"
#include "engine/core/InputRouter.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Audio.h"
#include "screenkit/BackKey.h"

namespace ss {

void CareerMap::awake() {
  canTap_ = true;
  engine().router().hearEveryTap(*this);
  // Read here and not in start(), because the level cards ask for levelsCompleted() in their own
  // start().
  levelsCompleted_ = keys::readCount(engine().store(), keys::kUserLevelAdvance, log::warn);
}

void CareerMap::start() {
  engine().device().setNeverSleep(true);
  // Open on the page that holds the next level to play. With every level
  // beaten the map stays on the first page.
  const int done = levelsCompleted_;
  // Whole division picks the page: 9 levels done gives 9 / 8 + 1 = 2. With 3 pages, 24 done fails
  // the range test and gives page 1, as does a negative count.
  const int page = done >= 0 && done < career::kLevelsPerPage * settings.pages ? done / career::kLevelsPerPage + 1 : 1;
  if (page > 1) {
    page_ += page - 1;
    startCoroutine(slidePages(1, 10, settings.pageWidth * static_cast<float>(page - 1)));
  }
}

// One tap a frame, on release: the finger or the mouse lifted from the item,
// arrow or button it went down on.
void CareerMap::onTap(const PointerEvent& tap) {
  if (!canTap_) return;
  GameObject& obj = *tap.target;
  if (obj.tag == "levelSelectionItem") {
    const auto* level = obj.getComponent<LevelCard>();
    if (!level) return;
    playTap();
    startCoroutine(animateButton(Ref<GameObject>(obj)));
    if (LevelInfoCard* card = settings.infoCard.get())
      card->show(level->settings.number, level->settings.level);
    else
      playLevel(level->settings.number);
  } else if (obj.name == "ArrowNext") {
    if (page_ < settings.pages) turnPage(obj, 1);
  } else if (obj.name == "ArrowPrev") {
    if (page_ > 1) turnPage(obj, -1);
  } else if (obj.name == "BackButton") {
    tapBack(obj);
  }
}

// An arrow slides the row one page; taps wait until it rests.
void CareerMap::turnPage(GameObject& arrow, int direction) {
  playTap();
  startCoroutine(animateButton(Ref<GameObject>(arrow)));
  canTap_ = false;
  page_ += direction;
  startCoroutine(slidePages(direction, 2.5f, settings.pageWidth));
}

void CareerMap::tapBack(GameObject& button) {
  playTap();
  startCoroutine(animateButton(Ref<GameObject>(button)));
  startCoroutine(goBack());
}

void CareerMap::onBack() {
  GameObject* button = scene().find("BackButton");
  takeBackKey(scene(), {{button, [this, button] {
                           // A level on its way, or the menu already: once is enough.
                           if (!canTap_ || goingBack_) return;
                           goingBack_ = true;
                           tapBack(*button);
                         }}});
}

void CareerMap::playLevel(int number) {
  const auto levels = career::levels();
  // A level is open once those before it are done: with 4 completed, number 5 passes (4 > 4 is
  // false) and 6 is turned away. chooseLevel() indexes the table without a check of its own and
  // relies on this one.
  if (!canTap_ || number < 1 || number > static_cast<int>(levels.size()) || number - 1 > levelsCompleted_) return;
  canTap_ = false;
  startCoroutine(chooseLevel(number));
}

Task CareerMap::chooseLevel(int number) {
  career::writeLevelKeys(engine().store(), number, career::levels()[static_cast<size_t>(number - 1)]);
  co_await waitSeconds(kLoadDelay);
  engine().loadScene("Game");
}

Task CareerMap::goBack() {
  co_await waitSeconds(kBackDelay);
  engine().loadScene("Menu");
}

Task CareerMap::slidePages(int direction, float speed, float distance) {
  const float from = rowX_;
  // Direction 1 moves the row left: from rest at 0 with distance 20 it ends at -20, which brings
  // page 2 into view.
  const float to = rowX_ - distance * static_cast<float>(direction);
  float t = 0;
  do {
    t += engine().deltaTime() * speed;
    if (GameObject* row = settings.pageRow.get()) {
      Vec3 p = row->transform().position();
      p.x = smoothstep(from, to, t);
      row->transform().setPosition(p);
    }
    co_await nextFrame();
  } while (t < 1);
  // The rest position is set to the exact target after the last frame, so steps of uneven length
  // leave no error for the next slide to start from.
  rowX_ = to;
  canTap_ = true;
}

Task CareerMap::animateButton(Ref<GameObject> button) {
  GameObject* b = button.get();
  if (!b) co_return;
  const Vec3 from = b->transform().localScale();
  const Vec3 to{from.x * 0.85f, from.y * 0.85f, from.z};
  auto setXY = [&button](float x, float y) {
    // The button is looked up again on each step, since it may be gone after a wait for the next
    // frame.
    if (GameObject* o = button.get()) {
      const Vec3 s = o->transform().localScale();
      o->transform().setLocalScale({x, y, s.z});
    }
  };
  float t = 0;
  do {
    t += engine().deltaTime() * settings.pressSpeed;
    setXY(smoothstep(from.x, to.x, t), smoothstep(from.y, to.y, t));
    co_await nextFrame();
  } while (t <= 1);
  GameObject* o = button.get();
  // The spring back is skipped if the button is gone or already smaller than this press made it.
  if (!o || o->transform().localScale().x < to.x) co_return;
  for (float r = 0; r <= 1;) {
    r += engine().deltaTime() * settings.pressSpeed;
    setXY(smoothstep(to.x, from.x, r), smoothstep(to.y, from.y, r));
    co_await nextFrame();
  }
}

// The map's tap sound follows the sound switch like every other effect.
void CareerMap::playTap() { playGated(*this, settings.tapSound); }

void CareerMap::dump(nlohmann::json& out) const {
  out["currentHolderIndex"] = page_;
  out["masterHolderX"] = rowX_;
  out["canTap"] = canTap_;
  out["userLevelAdvance"] = levelsCompleted_;
}

}  // namespace ss
