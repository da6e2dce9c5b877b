// The grill's status light and sounds, the trash bin's tap and lid, and the
// long press that lights a customer's ingredients.
#include "kitchen/GrillController.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/PlateController.h"
#include "kit/Feedback.h"
#include "state/Diner.h"
#include "state/MatchEvents.h"

namespace ss {

// ---------------------------------------------------------------- grill

void GrillController::awake() {
  if (GameObject* l = lightGO.get()) light_ = l->getComponent<SpriteRenderer>();
}

void GrillController::start() {
  if (auto* l = light_.get(); l && !statusMat.empty()) l->setMaterial(statusMat[0]);
}

void GrillController::update() {
  auto* l = light_.get();
  if (!l || statusMat.size() < 3) return;
  l->setMaterial(statusMat[isWarm ? 1 : isOverburned ? 2 : 0]);
}

void GrillController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void GrillController::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["isEmpty"] = isEmpty;
  out["isWarm"] = isWarm;
  out["isOverburned"] = isOverburned;
  out["light"] = isWarm ? "warm" : isOverburned ? "burnt" : "normal";
}

// ---------------------------------------------------------------- trash bin

void TrashBinController::awake() {
  deliveryPlates.clear();
  for (GameObject* p : scene().findAllWithTag("serverPlate")) deliveryPlates.emplace_back(p);
  isCloseEnoughToTrashbin = false;
  updateDoorState(0);
}

void TrashBinController::onPointerDown() {
  for (auto& ref : deliveryPlates) {
    GameObject* plate = ref.get();
    auto* pc = plate ? plate->getComponent<PlateController>() : nullptr;
    if (!pc || !pc->canDeliverOrder || pc->deliveryQueueItems <= 0) continue;
    isCloseEnoughToTrashbin = true;
    pc->resetPosition();
  }
}

void TrashBinController::updateDoorState(int s) {
  auto* r = gameObject().getComponent<SpriteRenderer>();
  if (!r || state.empty()) return;
  r->material.sprite = state[s == 1 && state.size() > 1 ? 1 : 0];
}

void TrashBinController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void TrashBinController::dump(nlohmann::json& out) const {
  Component::dump(out);
  auto* r = gameObject().getComponent<SpriteRenderer>();
  bool open = r && state.size() > 1 && r->material.sprite == state[1];
  out["lid"] = open ? "open" : "closed";
  out["isCloseEnoughToTrashbin"] = isCloseEnoughToTrashbin;
}

// ---------------------------------------------------------------- order inspection

void IngredientsHolder::awake() { engine().router().track(*this); }

void IngredientsHolder::inspect(const PointerEvent& p, bool held) {
  if (p.down) {
    clicking = true;
    totalDownTime = 0;
  }
  if (clicking) {
    if (held) {
      totalDownTime += Time::deltaTime();
      if (totalDownTime >= ClickDuration) {
        auto hit = p.hit();
        if (hit && hit->object->tag == "customer") {
          clicking = false;
          holdOver = true;
          const Diner* diner = dinerOf(hit->object);
          if (diner && !diner->asksOnlyForDrink()) HighlightIngredients(diner->recipe());
        }
      }
    }
    if (clicking && p.up) {
      clicking = false;
      holdOver = false;
    }
  }
  if (holdOver && p.up) {
    ResetIngredients();
    clicking = false;
    holdOver = false;
  }
}

void IngredientsHolder::HighlightIngredients(const std::vector<int>& ids) {
  for (int id : ids)
    for (auto& ref : ingredientsControllers)
      if (auto* ic = ref.get(); ic && ic->factoryID == id) {
        if (GameObject* h = ic->Highlighter.get()) h->setActive(true);
        break;
      }
  tellMatch(scene(), events::OrderInspected{});
}

void IngredientsHolder::ResetIngredients() {
  for (auto& ref : ingredientsControllers)
    if (auto* ic = ref.get())
      if (GameObject* h = ic->Highlighter.get()) h->setActive(false);
}

}  // namespace ss
