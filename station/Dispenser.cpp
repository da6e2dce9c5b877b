/*
 * Turns a pick into one new item cloned from a template, steered by a definition whose unset hooks
 * are skipped. onPick filters by tag, hand and stock, then make() checks arming and match state,
 * fills the hand, builds the item and starts rest(), which arms the dispenser again. The hand is
 * MatchState's itemInHand, a flag the carried items read and set too.
 */
#include "station/Dispenser.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Feedback.h"

namespace ss {

void Dispenser::awake() {
  if (!def) return;
  if (def->woke) def->woke(*this);
  if (def->freesHandOnRelease) engine().router().track(*this);
}

void Dispenser::start() {
  if (def && def->started) def->started(*this);
}

void Dispenser::update() {
  if (def && def->stepped) def->stepped(*this);
}

void Dispenser::onPick(const PointerEvent&) {
  if (!def || gameObject().tag != def->tag || match(*this).itemInHand) return;
  if (def->hasStock && !def->hasStock(*this)) return;
  make();
}

void Dispenser::onPointerFree(const PointerEvent&) {
  // Clears the flag for the whole match, whichever object set it.
  if (def && def->freesHandOnRelease) match(*this).itemInHand = false;
}

GameObject* Dispenser::make() {
  MatchState& m = match(*this);
  // Tag, hand and stock are tested in onPick alone, so a direct call to make() skips them.
  if (!def || !armed_ || (!m.started && !def->worksBeforeStart) || m.finished) return nullptr;
  const auto& templates = settings.templates;
  const int itemId = settings.itemId;
  const bool raw = settings.needsProcess;
  // Ids start at 1, so id 3 takes templates[2]; id 0 wraps to a huge index, which the itemId >= 1
  // test rejects first.
  const size_t index = static_cast<size_t>(itemId - 1);
  GameObject* tmpl = itemId >= 1 && index < templates.size() ? templates[index].get() : nullptr;
  lightImpact(*this);
  armed_ = false;
  m.itemInHand = true;
  GameObject* item = nullptr;
  if (tmpl) {
    item = &scene().instantiate(*tmpl, transform().position() + Vec3{0, 0, settings.zOffset}, def->rotation);
    item->name = raw ? tmpl->name + "-RAW" : tmpl->name;
    item->tag = raw ? def->rawTag : def->readyTag;
    // A ready item needs no ray; a raw one is picked up again once processed.
    if (auto* box = item->getComponent<BoxCollider>()) box->setEnabled(raw);
    if (def->prepare) def->prepare(*this, *item, raw);
    // Set after prepare, so it replaces any scale that hook gave the item.
    item->transform().setLocalScale(raw ? def->rawScale : def->readyScale);
  }
  playGated(*this, settings.pickSfx);
  startCoroutine(rest());
  if (item && def->made) def->made(*this, raw);
  return item;
}

Task Dispenser::rest() {
  co_await waitSeconds(def ? def->restSeconds : 0);
  armed_ = true;
}

void Dispenser::highlight(bool on) {
  if (GameObject* h = settings.highlighter.get()) h->setActive(on);
}

bool Dispenser::highlighted() const {
  const GameObject* h = settings.highlighter.get();
  return h && h->activeSelf();
}

void Dispenser::dump(nlohmann::json& out) const {
  Component::dump(out);
  if (def && def->dump) def->dump(*this, out);
}

}  // namespace ss
