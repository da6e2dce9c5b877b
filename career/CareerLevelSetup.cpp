/*
 * Decides how one item of the career map looks from the player's progress. start() compares the
 * level's number with the map's progress and takes one of two paths: a locked item is dimmed and
 * can't be tapped, while an open one reads its stored time and turns it into stars. dump() reports
 * what start() worked out.
 */
#include "career/CareerLevelSetup.h"

#include <nlohmann/json.hpp>

#include "career/CareerMapManager.h"
#include "engine/physics/Collider.h"
#include "presentation/Effects.h"
#include "state/StoreKeys.h"

namespace ss {

namespace {
// Accepts a null object or one without a sprite, and resets any tint to white.
void setAlpha(GameObject* o, float alpha) {
  if (!o) return;
  if (auto* r = o->getComponent<SpriteRenderer>()) r->material.color = Color{1, 1, 1, alpha};
}
}  // namespace

// Runs after the map's creation step has read the progress.
void CareerLevelSetup::start() {
  const CareerMapManager* m = map.get();
  const int advance = m ? m->userLevelAdvance : 0;
  GameObject& item = gameObject();
  auto* box = item.getComponent<BoxCollider>();
  auto* caption = label.get() ? label.get()->getComponent<TextMesh>() : nullptr;
  auto* heartbeat = item.getComponent<HeartBeatAnimationEffect>();
  GameObject* starsObj = levelStarsGo.get();
  auto* starsRenderer = starsObj ? starsObj->getComponent<SpriteRenderer>() : nullptr;

  // Level 5 opens once the progress reaches 4. Without a map the progress counts as 0, so only
  // level 1 is open.
  locked_ = advance < levelID - 1;
  if (GameObject* d = details.get()) d->setActive(!locked_);
  if (GameObject* l = lockIcon.get()) l->setActive(locked_);
  if (locked_) {
    if (box) box->setEnabled(false);
    if (caption) {
      caption->text = "Locked";
      caption->characterSize = lockedCaptionSize;
      label.get()->transform().setLocalPosition(lockedCaptionPosition);
    }
    setAlpha(&item, 0.5f);
    if (starsRenderer) {
      starsRenderer->setMaterial(starMats[0]);
      starsRenderer->material.color = Color{1, 1, 1, 0.5f};
    }
    if (heartbeat) heartbeat->setEnabled(false);
    stars_ = 0;
    return;
  }

  if (box) box->setEnabled(true);
  if (caption) caption->text = showLevelNameOnButton ? levelName : std::to_string(levelID);
  setAlpha(&item, 1);
  // A level never beaten reads its full time, so no time was left and no star shows.
  levelSavedTime = engine().store().getFloat(keys::levelTime(levelID), static_cast<float>(level.seconds));
  // A 120 s level stored as 85 leaves 35 s, which is worth two stars. The star count, 0 to 3, is
  // also the index into starMats.
  timeDifference = static_cast<float>(level.seconds) - levelSavedTime;
  stars_ = career::starsFor(timeDifference);
  if (starsRenderer) starsRenderer->setMaterial(starMats[static_cast<size_t>(stars_)]);
  // Only the level right at the player's progress gets its pulse switched on; other open levels
  // keep the setting they had.
  if (heartbeat && levelID - 1 == advance) heartbeat->setEnabled(true);
}

// For a locked level the two times are whatever they were before start(), 0 by default.
void CareerLevelSetup::dump(nlohmann::json& out) const {
  out["levelID"] = levelID;
  out["locked"] = locked_;
  out["stars"] = stars_;
  out["levelSavedTime"] = levelSavedTime;
  out["timeDifference"] = timeDifference;
}

}  // namespace ss
