#include "station/ProcessingStation.h"

#include <nlohmann/json.hpp>

#include "kit/Feedback.h"

namespace ss {

void ProcessingStation::awake() {
  if (GameObject* l = lightGO.get()) light_ = l->getComponent<SpriteRenderer>();
}

void ProcessingStation::start() {
  if (auto* l = light_.get(); l && !statusMat.empty()) l->setMaterial(statusMat[0]);
  if (GameObject* p = pourGO.get()) p->setActive(false);
}

size_t ProcessingStation::look() const { return def ? def->lookOf[static_cast<size_t>(state_)] : 0; }

void ProcessingStation::update() {
  if (auto* l = light_.get(); l && look() < statusMat.size()) l->setMaterial(statusMat[look()]);
  if (GameObject* p = pourGO.get()) p->setActive(working());
}

void ProcessingStation::begin() {
  state_ = State::Working;
  playGated(*this, startSfx);
}

void ProcessingStation::finish() {
  state_ = State::Ready;
  if (readySfx) playGated(*this, readySfx);
}

void ProcessingStation::spoil() {
  state_ = State::Spoilt;
  if (spoilSfx) playGated(*this, spoilSfx);
}

void ProcessingStation::clear() { state_ = State::Empty; }

void ProcessingStation::seat(Transform& item) {
  item.setParent(&transform(), true);
  if (def && def->seatsAtSpot) {
    item.setLocalPosition(itemSpot);
  } else {
    item.setPosition(transform().position() + itemOffset);
    item.setLocalPosition(item.localPosition() + itemNudge);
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
