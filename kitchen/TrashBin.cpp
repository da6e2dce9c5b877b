// The trash bin: a tap throws away every plate's stack that can go; the lid
// opens for a burnt piece; the one penalty for anything binned.
#include "kitchen/TrashBin.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "kitchen/PlateController.h"
#include "kit/Feedback.h"
#include "kit/MoneyEffects.h"
#include "state/MatchState.h"
#include "state/MatchEvents.h"

namespace ss {

void TrashBinController::awake() {
  plates.clear();
  for (GameObject* p : scene().findAllWithTag("serverPlate")) plates.emplace_back(p);
  setLidOpen(false);
}

void TrashBinController::onPointerDown() {
  for (auto& ref : plates) {
    GameObject* plate = ref.get();
    auto* pc = plate ? plate->getComponent<PlateController>() : nullptr;
    if (pc) pc->offerToBin(*this);
  }
}

void TrashBinController::chargePenalty(events::Binned what) {
  MatchState& m = match(*this);
  m.money -= MatchState::kBinPenalty;
  if (GameObject* tmpl = penaltyText.get()) {
    GameObject& text = scene().instantiate(*tmpl, transform().position() + penaltyTextOffset, Quat{});
    if (auto* tm = text.getComponent<TextMeshController>()) tm->setText("- $" + std::to_string(MatchState::kBinPenalty));
  }
  m.penalties += 1;
  tellMatch(scene(), events::ItemBinned{.what = what, .penalty = MatchState::kBinPenalty});
}

void TrashBinController::setLidOpen(bool open) {
  auto* r = gameObject().getComponent<SpriteRenderer>();
  if (!r || lidLooks.empty()) return;
  r->material.sprite = lidLooks[open && lidLooks.size() > 1 ? 1 : 0];
}

void TrashBinController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void TrashBinController::dump(nlohmann::json& out) const {
  Component::dump(out);
  auto* r = gameObject().getComponent<SpriteRenderer>();
  bool open = r && lidLooks.size() > 1 && r->material.sprite == lidLooks[1];
  out["lid"] = open ? "open" : "closed";
  // A tap throws the stacks away at once, so no throw is ever pending between frames.
  out["isCloseEnoughToTrashbin"] = false;
}

}  // namespace ss
