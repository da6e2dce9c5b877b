// The trash bin: a tap throws away every plate's stack that can go; the lid
// opens for a burnt piece; the one penalty for anything binned.
#include "kitchen/TrashBin.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "kitchen/ServingPlate.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Feedback.h"
#include "screenkit/MoneyEffects.h"
#include "engine/lang/Texts.h"

namespace ss {

void TrashBin::awake() {
  plates_.clear();
  for (GameObject* p : scene().findAllWithTag("serverPlate")) plates_.emplace_back(p);
  setLidOpen(false);
}

void TrashBin::onPointerDown() {
  for (auto& ref : plates_) {
    GameObject* plate = ref.get();
    auto* pc = plate ? plate->getComponent<ServingPlate>() : nullptr;
    if (pc) pc->offerToBin(*this);
  }
}

void TrashBin::chargePenalty(events::Binned what) {
  MatchState& m = match(*this);
  m.money -= MatchState::kBinPenalty;
  if (GameObject* tmpl = settings.penaltyText.get()) {
    GameObject& text = scene().instantiate(*tmpl, transform().position() + settings.penaltyTextOffset, Quat{});
    if (auto* tm = text.getComponent<RisingMoneyText>()) tm->setText(fill(tr("- {amount}"), {{"amount", lang::money(MatchState::kBinPenalty)}}));
  }
  m.penalties += 1;
  tellMatch(scene(), events::ItemBinned{.what = what, .penalty = MatchState::kBinPenalty});
}

void TrashBin::setLidOpen(bool open) {
  auto* r = gameObject().getComponent<SpriteRenderer>();
  if (!r || settings.lidLooks.empty()) return;
  r->material.sprite = settings.lidLooks[open && settings.lidLooks.size() > 1 ? 1 : 0];
}

void TrashBin::playLidSound() { playGated(*this, settings.lidSfx); }

void TrashBin::dump(nlohmann::json& out) const {
  Component::dump(out);
  auto* r = gameObject().getComponent<SpriteRenderer>();
  bool open = r && settings.lidLooks.size() > 1 && r->material.sprite == settings.lidLooks[1];
  out["lid"] = open ? "open" : "closed";
  // A tap throws the stacks away at once, so no throw is ever pending between frames.
  out["isCloseEnoughToTrashbin"] = false;
}

}  // namespace ss
