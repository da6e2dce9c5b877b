/*
 * Carries a station through empty, working, ready and spoilt at the word of its callers; nothing
 * here counts time. The verbs only set the state and play a sound, and the next update() makes the
 * light and the pouring stream follow that state.
 */
#include "station/ProcessingStation.h"

#include <nlohmann/json.hpp>

#include "screenkit/Feedback.h"

namespace ss {

void ProcessingStation::awake() {
  if (GameObject* l = settings.light.get()) light_ = l->getComponent<SpriteRenderer>();
}

void ProcessingStation::start() {
  if (auto* l = light_.get(); l && !settings.lightLooks.empty()) l->setMaterial(settings.lightLooks[0]);
  if (GameObject* p = settings.pour.get()) p->setActive(false);
}

// The state's number picks the entry, Empty 0 to Spoilt 3, so State and lookOf must keep one
// order. Without a def the look is 0.
size_t ProcessingStation::look() const { return def ? def->lookOf[static_cast<size_t>(state_)] : 0; }

void ProcessingStation::update() {
  // Set anew every frame, which ends a look shown by showLightLook(); an index past the list
  // leaves the material alone.
  if (auto* l = light_.get(); l && look() < settings.lightLooks.size()) l->setMaterial(settings.lightLooks[look()]);
  if (GameObject* p = settings.pour.get()) p->setActive(working());
}

void ProcessingStation::begin() {
  state_ = State::Working;
  playGated(*this, settings.startSfx);
}

void ProcessingStation::finish() {
  state_ = State::Ready;
  if (settings.readySfx) playGated(*this, settings.readySfx);
}

void ProcessingStation::spoil() {
  state_ = State::Spoilt;
  if (settings.spoilSfx) playGated(*this, settings.spoilSfx);
}

bool ProcessingStation::pouring() const {
  // Reads what update() last set, so just after begin() this can still be false.
  const GameObject* p = settings.pour.get();
  return p && p->activeSelf();
}

void ProcessingStation::showLightLook(size_t i) {
  if (auto* l = light_.get(); l && i < settings.lightLooks.size()) l->setMaterial(settings.lightLooks[i]);
}

void ProcessingStation::clear() { state_ = State::Empty; }

void ProcessingStation::seat(Transform& item) {
  item.setParent(&transform(), true);
  if (def && def->seatsAtSpot) {
    item.setLocalPosition(settings.itemSpot);
  } else {
    // World place first: a station at (2,0,0) with offset (0,1,0) gives (2,1,0). The nudge is then
    // added to the local position that results, so these two steps can't be swapped.
    item.setPosition(transform().position() + settings.itemOffset);
    item.setLocalPosition(item.localPosition() + settings.itemNudge);
  }
}

void ProcessingStation::showReach(bool inReach) {
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->material.color = inReach ? Color::grey(0.5f) : Color::white();
}

void ProcessingStation::dump(nlohmann::json& out) const {
  Component::dump(out);
  if (def && def->dump) def->dump(*this, out);
}

}  // namespace ss
