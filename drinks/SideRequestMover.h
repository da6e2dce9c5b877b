// A drink item: a cold drink goes straight to the most impatient customer who
// wants it; a coffee is dragged into the coffee maker, brews, and is carried
// to a customer. Also sits, switched off, on the drink templates and pictures.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"

namespace ss {

class SideRequestMover : public ComponentT<SideRequestMover> {
 public:
  static constexpr const char* kTypeName = "SideRequestMover";

  int sideReqID = 0;
  int sideReqPrice = 15;
  bool needsProcess = false;
  std::vector<Material> beforeAfterMat;  // unbrewed, brewed
  Ref<GameObject> processorMachine;
  Ref<GameObject> target;
  bool canGetDragged = true;
  bool isFinished = false;
  bool processFlag = false;
  bool isProcessed = false;
  float minDeliveryDistance = 1.75f;
  float offsetY = 0.55f;
  float scaleUpRatio = 1;
  Vec3 initialScale;

  void awake() override;
  void update() override;
  void dump(nlohmann::json& out) const override;
  // The pointer, from the input router: a pick on the brewed coffee starts its
  // carry to a customer; while the cup is carried (from its dispenser, or out
  // of the coffee maker) it hears where the pointer is and when it lets go.
  void onPick(const PointerEvent& p) override;
  void onPointerHeld(const PointerEvent& p) override;
  void onPointerFree(const PointerEvent& p) override;

  void followInputPosition();
  void checkCorrectPlacement();
  void checkCorrectPlacementOnProcessor();
  Task processRawSideReq();
  void manageSecondDrag();
  Task followInputTimeIndependent();
  void changeTargetsColor(GameObject* t);
  void setMaterial(const Material& mat);

 private:
  void putBackInMachine();
  void stopCarrying();

  enum class Hand { Away, Held, Free };
  Hand hand_ = Hand::Away;
  PointerEvent pointer_;
  bool picked_ = false;  // this frame's pick lies on the cup
};

class CandyController : public ComponentT<CandyController> {
 public:
  static constexpr const char* kTypeName = "CandyController";

  Ref<GameObject> candyGO;  // template
  Ref<GameObject> ingameCandyIcon;
  Ref<GameObject> availableCandyText;
  audio::ClipPtr itemPick;
  float delayTime = 0.25f;
  bool canCreate = true;
  float sizeIncreasePercentOnDrag = 1.1f;

  void awake() override;
  void start() override;
  // A pick on the jar gives a candy, unless something is in the hand.
  void onPick(const PointerEvent& p) override;
  void update() override;
  void dump(nlohmann::json& out) const override;

  void updateAvailableCandies();
  void createCandy();
  Task reactivate();
  // A candy reached a customer: one fewer left, and a bought one is taken off the stored stock.
  void candyGiven();
  int boughtLeft() const { return bought_; }
  void playSfx(const audio::ClipPtr& sfx);

 private:
  Ref<SpriteRenderer> icon_;
  int bought_ = 0;  // bought candies still in the jar this match
};

class CandyMover : public ComponentT<CandyMover> {
 public:
  static constexpr const char* kTypeName = "CandyMover";
  bool canGetDragged = true;
  void awake() override;
  void update() override;
  void checkCorrectPlacement();
};

}  // namespace ss
