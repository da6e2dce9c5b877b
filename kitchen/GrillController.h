// The grill: holds one raw piece at a time, shows its state with a light,
// owns the cooking sounds and the two cooking times.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"

namespace ss {

class GrillController : public ComponentT<GrillController> {
 public:
  static constexpr const char* kTypeName = "GrillController";
  static constexpr float grillTimer = 3;          // cooking, seconds
  static constexpr float grillKeepWarmTimer = 5;  // kept warm before it burns

  bool isEmpty = true;
  bool isWarm = false;
  bool isOverburned = false;
  audio::ClipPtr frySfx, readySfx, overburnSfx;
  Ref<GameObject> lightGO;
  std::vector<Material> statusMat;  // normal, warm, burnt
  // Where a piece laid on the grill sits, in the grill's own (turned-round,
  // scaled) frame: on the cooking surface, just in front of it.
  Vec3 pieceSpot{0.33f, 0.14f, 5};

  void awake() override;
  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;
  void playSfx(const audio::ClipPtr& clip);

 private:
  Ref<SpriteRenderer> light_;
};

class TrashBinController : public ComponentT<TrashBinController> {
 public:
  static constexpr const char* kTypeName = "TrashBinController";
  audio::ClipPtr deleteSfx;
  std::vector<Ref<GameObject>> deliveryPlates;
  std::vector<SpriteId> state;  // lid closed, lid open
  bool isCloseEnoughToTrashbin = false;
  // Where a penalty's rising text starts, from the bin: beside it, towards
  // the middle of the kitchen, in front of everything.
  Vec3 penaltyTextOffset{-1.5f, 0, -0.8f};

  void awake() override;
  void onPointerDown() override;
  void dump(nlohmann::json& out) const override;
  void updateDoorState(int s);
  void playSfx(const audio::ClipPtr& clip);
};

// Long press on a customer lights the dispensers of its recipe.
class IngredientsController;
class IngredientsHolder : public ComponentT<IngredientsHolder> {
 public:
  static constexpr const char* kTypeName = "IngredientsHolder";
  float ClickDuration = 1.3f;
  bool clicking = false;
  bool holdOver = false;
  float totalDownTime = 0;
  std::vector<Ref<IngredientsController>> ingredientsControllers;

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
