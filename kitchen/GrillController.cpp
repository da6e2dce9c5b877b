// The trash bin's tap, lid and penalty, and the long press that lights a
// customer's ingredients.
#include "kitchen/GrillController.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "station/Dispenser.h"
#include "kitchen/PlateController.h"
#include "kit/Feedback.h"
#include "kit/MoneyEffects.h"
#include "state/Diner.h"
#include "state/MatchState.h"
#include "state/MatchEvents.h"

namespace ss {

// ---------------------------------------------------------------- trash bin

void TrashBinController::awake() {
  // Emptied first, so a repeated awake does not list a plate twice. Plates are looked up only
  // here; one created later is not offered to the bin.
  deliveryPlates.clear();
  for (GameObject* p : scene().findAllWithTag("serverPlate")) deliveryPlates.emplace_back(p);
  updateDoorState(0);
}

// Every plate is offered the bin, and offerToBin decides what happens. Entries whose object or
// PlateController is gone are skipped.
void TrashBinController::onPointerDown() {
  for (auto& ref : deliveryPlates) {
    GameObject* plate = ref.get();
    auto* pc = plate ? plate->getComponent<PlateController>() : nullptr;
    if (pc) pc->offerToBin(*this);
  }
}

void TrashBinController::chargePenalty(events::Binned what) {
  MatchState& m = match(*this);
  // Nothing here stops the total at zero. The rising text is optional, but the charge, the count
  // and the event happen without it too.
  m.money -= MatchState::kBinPenalty;
  if (GameObject* tmpl = money3dText.get()) {
    GameObject& text = scene().instantiate(*tmpl, transform().position() + penaltyTextOffset, Quat{});
    if (auto* tm = text.getComponent<TextMeshController>()) tm->myText = "- $" + std::to_string(MatchState::kBinPenalty);
  }
  m.penalties += 1;
  // Sent last, when the money and the penalty count already include this item.
  tellMatch(scene(), events::ItemBinned{.what = what, .penalty = MatchState::kBinPenalty});
}

void TrashBinController::updateDoorState(int s) {
  auto* r = gameObject().getComponent<SpriteRenderer>();
  if (!r || state.empty()) return;
  // Only s = 1 with a second picture opens the lid; with a single picture both states show
  // state[0].
  r->material.sprite = state[s == 1 && state.size() > 1 ? 1 : 0];
}

void TrashBinController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void TrashBinController::dump(nlohmann::json& out) const {
  Component::dump(out);
  auto* r = gameObject().getComponent<SpriteRenderer>();
  bool open = r && state.size() > 1 && r->material.sprite == state[1];
  out["lid"] = open ? "open" : "closed";
  // A tap throws the stacks away at once, so no throw is ever pending between frames.
  out["isCloseEnoughToTrashbin"] = false;
}

// ---------------------------------------------------------------- order inspection

void IngredientsHolder::awake() { engine().router().track(*this); }

// Runs as two phases: clicking while a press is being timed, holdOver once a customer has been
// reached. A release before that only cancels the timing.
void IngredientsHolder::inspect(const PointerEvent& p, bool held) {
  if (p.down) {
    clicking = true;
    totalDownTime = 0;
  }
  if (clicking) {
    if (held) {
      totalDownTime += Time::deltaTime();
      if (totalDownTime >= ClickDuration) {
        // Off a customer, clicking stays set, so a long press that slides onto one later still
        // counts.
        auto hit = p.hit();
        if (hit && hit->object->tag == "customer") {
          // Ends the timing, so the same press does not light the order again on the next frame.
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
  // Tested separately from clicking, so a release in the very frame that lit the order also clears
  // it.
  if (holdOver && p.up) {
    ResetIngredients();
    clicking = false;
    holdOver = false;
  }
}

void IngredientsHolder::HighlightIngredients(const std::vector<int>& ids) {
  // For each id the first station with it is lit; an id without a station is passed over, and the
  // event is sent regardless.
  for (int id : ids)
    for (auto& ref : ingredientsControllers)
      if (auto* ic = ref.get(); ic && ic->itemId == id) {
        if (GameObject* h = ic->highlighter.get()) h->setActive(true);
        break;
      }
  tellMatch(scene(), events::OrderInspected{});
}

// Clears every station's highlighter, so nobody has to remember which ids were lit.
void IngredientsHolder::ResetIngredients() {
  for (auto& ref : ingredientsControllers)
    if (auto* ic = ref.get())
      if (GameObject* h = ic->highlighter.get()) h->setActive(false);
}

}  // namespace ss
