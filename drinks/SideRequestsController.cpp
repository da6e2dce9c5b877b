// Drink dispensers (a tap makes one drink, raw for the coffee) and the coffee
// maker's definition.
#include "drinks/SideRequestsController.h"

#include <nlohmann/json.hpp>

#include "drinks/SideRequestMover.h"
#include "engine/physics/Collider.h"
#include "kitchen/IngredientsController.h"
#include "kit/Feedback.h"
#include "state/MatchState.h"

namespace ss {

// ---------------------------------------------------------------- dispensers

void SideRequestsController::awake() {
  delayTime = 1;
  match(*this).drinkInHand = false;
  if (needsProcess && !beforeAfterMat.empty())
    if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->setMaterial(beforeAfterMat[0]);
}

void SideRequestsController::onPick(const PointerEvent&) {
  if (gameObject().tag != "sideRequest" || match(*this).itemInHand) return;
  if (needsProcess) createRawSideRequest();
  else createSideRequest();
}

void SideRequestsController::createSideRequest() { makeItem(false); }

void SideRequestsController::createRawSideRequest() { makeItem(true); }

GameObject* SideRequestsController::makeItem(bool raw) {
  if (!canCreate || match(*this).finished || !match(*this).started) return nullptr;
  size_t index = static_cast<size_t>(sideReqID - 1);
  GameObject* tmpl = sideReqID >= 1 && index < sideRequestsArray.size() ? sideRequestsArray[index].get() : nullptr;
  lightImpact(*this);
  GameObject* item = nullptr;
  if (tmpl) {
    item = &scene().instantiate(*tmpl, transform().position() + Vec3{0, 0, -1}, Vec3{0, 180, 0});
    item->name = raw ? tmpl->name + "-RAW" : tmpl->name;
    item->tag = raw ? "rawSideRequest" : "deliverySideRequest";
    if (!raw) match(*this).drinkInHand = true;
    // The cold item's collider goes off; the raw item's stays on (the
    // templates carry theirs switched off, see DrinksSetup).
    if (auto* box = item->getComponent<BoxCollider>()) box->setEnabled(raw);
    if (auto* mover = item->getComponent<SideRequestMover>()) {
      mover->sideReqID = sideReqID;
      if (raw) {
        mover->needsProcess = true;
        mover->processorTag = processorTag;
        engine().router().track(*mover);  // the pointer carries the cup to the coffee maker
      }
    }
    item->transform().setLocalScale({0.7f, 0.7f, 0.001f});
  }
  playSfx(itemPick);
  canCreate = false;
  match(*this).itemInHand = true;
  startCoroutine(reactivate());
  return item;
}

Task SideRequestsController::reactivate() {
  co_await waitSeconds(delayTime);
  canCreate = true;
}

void SideRequestsController::playSfx(const audio::ClipPtr& sfx) { playGated(*this, sfx); }

void SideRequestsController::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["sideReqID"] = sideReqID;
  out["needsProcess"] = needsProcess;
  out["canCreate"] = canCreate;
}

// ---------------------------------------------------------------- coffee maker

namespace {
void dumpCoffeeMaker(const ProcessingStation& m, nlohmann::json& out) {
  out["isOn"] = m.working();
  out["isEmpty"] = m.free();
  out["pouring"] = m.pourGO && m.pourGO->activeSelf();
}
}  // namespace

// Looks: idle, brewing while it works, idle again once the coffee is brewed.
const ProcessingDef kCoffeeStation{.dumpName = "CoffeeMakerController",
                                   .processSeconds = 5,
                                   .keepWarmSeconds = 0,
                                   .lookOf = {0, 1, 0, 0},
                                   .dump = dumpCoffeeMaker};

}  // namespace ss
