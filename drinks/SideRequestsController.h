// A drink dispenser: a tap makes one drink item (raw for the coffee), then
// rests a second; and the coffee maker's definition.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"
#include "station/ProcessingStation.h"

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

// The coffee maker: a processing station that brews a coffee in 5 s, its
// light and pouring stream on while it brews; a brewed coffee never spoils.
extern const ProcessingDef kCoffeeStation;

}  // namespace ss
