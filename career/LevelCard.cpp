/*
 * Decides once, at the first frame, how a level item of the map looks. start() takes the number of
 * completed levels from the map, sets the locked or open parts and passes on to showLocked() or
 * showOpen(). The open look turns the stored time into stars through career::starsFor(). The
 * result stays as it is until the scene is built again, as nothing here runs later.
 */
#include "career/LevelCard.h"

#include <nlohmann/json.hpp>

#include "career/CareerMap.h"
#include "engine/physics/Collider.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Effects.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {
void setAlpha(GameObject* o, float alpha) {
  if (!o) return;
  if (auto* r = o->getComponent<SpriteRenderer>()) r->material.color = Color{1, 1, 1, alpha};
}
}  // namespace

// Runs after the map's creation step has read the progress.
void LevelCard::start() {
  const CareerMap* m = settings.map.get();
  // Without a map the count is 0, which leaves just level 1 open.
  const int completed = m ? m->levelsCompleted() : 0;
  GameObject* captionObj = settings.caption.get();
  auto* caption = captionObj ? captionObj->getComponent<TextMesh>() : nullptr;
  GameObject* starsObj = settings.stars.get();
  auto* starsRenderer = starsObj ? starsObj->getComponent<SpriteRenderer>() : nullptr;

  // With 4 completed, level 5 is open (4 < 4 is false) and level 6 is locked.
  // CareerMap::playLevel() applies the same rule, so the two have to change together.
  locked_ = completed < settings.number - 1;
  if (GameObject* d = settings.details.get()) d->setActive(!locked_);
  if (GameObject* l = settings.lockIcon.get()) l->setActive(locked_);
  if (GameObject* n = settings.lockedNumber.get()) n->setActive(locked_);
  if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(!locked_);
  if (locked_)
    showLocked(caption, starsRenderer);
  else
    showOpen(caption, starsRenderer, completed);
}

void LevelCard::showLocked(TextMesh* caption, SpriteRenderer* starsRenderer) {
  if (caption) {
    caption->text = tr("Locked");
    caption->characterSize = settings.lockedCaptionSize;
    caption->transform().setLocalPosition(settings.lockedCaptionPosition);
  }
  setAlpha(&gameObject(), 0.5f);
  if (starsRenderer) {
    starsRenderer->setMaterial(settings.starLooks[0]);
    // The tint comes after the look, which brings a colour of its own.
    starsRenderer->material.color = Color{1, 1, 1, 0.5f};
  }
  if (auto* heartbeat = gameObject().getComponent<HeartBeatAnimationEffect>()) heartbeat->setEnabled(false);
  stars_ = 0;
}

void LevelCard::showOpen(TextMesh* caption, SpriteRenderer* starsRenderer, int levelsCompleted) {
  const int number = settings.number;
  const float fullTime = static_cast<float>(settings.level.seconds);
  if (caption) caption->text = std::to_string(number);
  setAlpha(&gameObject(), 1);
  // A level never beaten reads its full time, so no time was left and no star shows.
  savedTime_ = engine().store().getFloat(keys::levelTime(number), fullTime);
  // For a level of 300 s, a stored time of 250 leaves 50 and earns two stars; one never beaten
  // gives 300 - 300 = 0 and none.
  timeLeft_ = fullTime - savedTime_;
  stars_ = career::starsFor(timeLeft_);
  if (starsRenderer) starsRenderer->setMaterial(settings.starLooks[static_cast<size_t>(stars_)]);
  // The next level to play beats.
  if (auto* heartbeat = gameObject().getComponent<HeartBeatAnimationEffect>(); heartbeat && number - 1 == levelsCompleted)
    heartbeat->setEnabled(true);
}

void LevelCard::dump(nlohmann::json& out) const {
  out["levelID"] = settings.number;
  out["locked"] = locked_;
  out["stars"] = stars_;
  out["levelSavedTime"] = savedTime_;
  out["timeDifference"] = timeLeft_;
}

}  // namespace ss
