// The trash bin and the long press that lights a customer's ingredients.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"
#include "state/MatchEvents.h"

namespace ss {

// The trash bin: a tap throws away every plate's stack that can go, and the
// bin takes the one penalty for a stack or a burnt piece thrown away.
class TrashBinController : public ComponentT<TrashBinController> {
 public:
  static constexpr const char* kTypeName = "TrashBinController";
  audio::ClipPtr deleteSfx;
  std::vector<Ref<GameObject>> deliveryPlates;
  std::vector<SpriteId> state;  // lid closed, lid open
  Ref<GameObject> money3dText;  // template of the rising "- $15"
  // Where a penalty's rising text starts, from the bin: beside it, towards
  // the middle of the kitchen, in front of everything.
  Vec3 penaltyTextOffset{-1.5f, 0, -0.8f};

  void awake() override;
  void onPointerDown() override;
  void dump(nlohmann::json& out) const override;
  void updateDoorState(int s);
  void playSfx(const audio::ClipPtr& clip);
  // The penalty of a thrown-away stack or burnt piece: the money made loses
  // the bin penalty (it may fall below zero), the penalty count grows, the
  // loss rises beside the bin and the match hears of it.
  void chargePenalty(events::Binned what);
};

// Long press on a customer lights the dispensers of its recipe.
class Dispenser;
class IngredientsHolder : public ComponentT<IngredientsHolder> {
 public:
  static constexpr const char* kTypeName = "IngredientsHolder";
  float ClickDuration = 1.3f;
  bool clicking = false;
  bool holdOver = false;
  float totalDownTime = 0;
  std::vector<Ref<Dispenser>> ingredientsControllers;

  // The long press: the pointer is tracked from the start.
  void awake() override;
  void onPointerHeld(const PointerEvent& p) override { inspect(p, true); }
  void onPointerFree(const PointerEvent& p) override { inspect(p, false); }
  void HighlightIngredients(const std::vector<int>& ids);
  void ResetIngredients();

 private:
  void inspect(const PointerEvent& p, bool held);
};

}  // namespace ss
