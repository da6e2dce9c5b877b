// An ingredient piece: follows the finger on its first drag, lands on the
// nearest plate or the grill, cooks, can be dragged off the grill, burns and
// is thrown away by itself. Also sits, switched off, on picture copies.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"

namespace ss {

class ProcessingStation;

class ProductMover : public ComponentT<ProductMover> {
 public:
  static constexpr const char* kTypeName = "ProductMover";

  // Where a piece is in its life on the grill: never grilled (a ready piece,
  // or a raw one not yet laid down), cooking, cooked (lying warm or carried
  // off the grill), burnt, on its way to the bin, or cooked and on a plate.
  // The tag and the name that the outside sees follow it; nothing reads them back.
  enum class Stage { Fresh, Cooking, Cooked, Burnt, Binned, Plated };

  int factoryID = 0;
  bool needsProcess = false;
  // Seconds of keeping warm left while the cooked piece waits (frozen while
  // something is held); negative when it is not keeping warm. The grill's
  // burning warning reads it.
  float keepWarmLeft = -1;
  std::vector<Material> beforeAfterMat;  // 1 cooked, 2 burnt
  Ref<GameObject> target;
  bool canGetDragged = true;
  std::vector<Ref<GameObject>> serverPlates;
  std::vector<float> distanceToPlates;
  Ref<GameObject> grill, trashBin;
  bool isFinished = false;
  float minDeliveryDistance = 1.1f;
  float ingredientOverlayOffset = 0.18f;
  float offsetY = 0.55f;
  float scaleUpRatio = 1.5f;
  Vec3 initialScale;

  Stage stage() const { return stage_; }
  bool processFlag() const { return stage_ != Stage::Fresh; }  // cooking has begun
  bool isProcessed() const { return stage_ != Stage::Fresh && stage_ != Stage::Cooking; }
  bool isOverburned() const { return stage_ == Stage::Burnt || stage_ == Stage::Binned; }

  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;
  // The pointer, from the input router: a pick on the cooked piece starts its
  // drag off the grill; while the piece is carried (from its dispenser, or
  // off the grill) it hears where the pointer is and when it lets go.
  void onPick(const PointerEvent& p) override;
  void onPointerHeld(const PointerEvent& p) override;
  void onPointerFree(const PointerEvent& p) override;

  void followInputPosition();
  void checkCorrectPlacement();
  void checkCorrectPlacementOnProcessor();
  void changeTargetsColor(GameObject* t);
  void ResetServingPlatesState();
  // Cooking, the second drag and the automatic discard.
  Task processRawIngredient();
  void manageSecondDrag();
  Task followInputTimeIndependent();
  void manageDiscard();
  Task DiscardToBin();

 private:
  void placeOnPlate(GameObject& plate);
  ProcessingStation* grillStation() const;
  void takeToAssistedStation();
  void stopCarrying();

  // The pointer as the router last told it, while the piece is carried.
  enum class Hand { Away, Held, Free };
  Hand hand_ = Hand::Away;
  Stage stage_ = Stage::Fresh;
  PointerEvent pointer_;
  bool picked_ = false;  // this frame's pick lies on the piece
  Vec3 madeAt_;         // where the dispenser put the piece
  bool tapAssist_ = false;
};

}  // namespace ss
