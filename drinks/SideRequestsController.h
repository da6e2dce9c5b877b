// A drink dispenser: a tap makes one drink item (raw for the coffee), then
// rests a second.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"

namespace ss {

class SideRequestsController : public ComponentT<SideRequestsController> {
 public:
  static constexpr const char* kTypeName = "SideRequestsController";

  int sideReqID = 0;
  std::vector<Ref<GameObject>> sideRequestsArray;  // drink templates, id - 1
  bool needsProcess = false;
  std::vector<Material> beforeAfterMat;
  std::string processorTag;
  audio::ClipPtr itemPick;
  float delayTime = 1;
  bool canCreate = true;

  void awake() override;
  // A pick on the dispenser makes a drink, unless something is in the hand.
  void onPick(const PointerEvent& p) override;
  void dump(nlohmann::json& out) const override;

  void createSideRequest();
  void createRawSideRequest();
  Task reactivate();
  void playSfx(const audio::ClipPtr& sfx);

 private:
  GameObject* makeItem(bool raw);
};

class CoffeeMakerController : public ComponentT<CoffeeMakerController> {
 public:
  static constexpr const char* kTypeName = "CoffeeMakerController";
  static constexpr float processTimer = 5;  // brewing, seconds

  bool isOn = false;
  bool isEmpty = true;
  Ref<GameObject> lightGO;
  std::vector<Material> statusMat;  // idle, brewing
  Ref<GameObject> pourGO;
  audio::ClipPtr processSfx;
  // Where a cup put into the machine stands: this far from the machine in the
  // world, then nudged by cupNudge in the machine's own (scaled) frame, so that
  // it sits on the drip tray just in front of the machine.
  Vec3 cupOffset{0.08f, -0.6f, -0.1f};
  Vec3 cupNudge{0.1f, -0.47f, -102};

  void awake() override;
  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;
  void playSfx();

 private:
  Ref<SpriteRenderer> light_;
};

}  // namespace ss
