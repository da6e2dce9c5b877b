// The drink stations' and the coffee maker's definitions.
#include "drinks/SideRequestsController.h"

#include <nlohmann/json.hpp>

#include "drinks/SideRequestMover.h"
#include "state/MatchState.h"

namespace ss {

// ---------------------------------------------------------------- drink stations

namespace {

// No drink is out; a station that makes coffee shows its unbrewed look.
void stationWoke(Dispenser& d) {
  match(d).drinkInHand = false;
  if (d.needsProcess && !d.looks.empty())
    if (auto* r = d.gameObject().getComponent<SpriteRenderer>()) r->setMaterial(d.looks[0]);
}

void prepareDrink(Dispenser& d, GameObject& item, bool raw) {
  if (!raw) match(d).drinkInHand = true;
  if (auto* mover = item.getComponent<SideRequestMover>()) {
    mover->sideReqID = d.itemId;
    if (raw) {
      mover->needsProcess = true;
      mover->processorTag = d.processorTag;
      d.engine().router().track(*mover);  // the pointer carries the cup to the coffee maker
    }
  }
}

void dumpStation(const Dispenser& d, nlohmann::json& out) {
  out["sideReqID"] = d.itemId;
  out["needsProcess"] = d.needsProcess;
  out["canCreate"] = d.canCreate;
}

}  // namespace

// The cold item's collider goes off and the raw item's stays on (the templates
// carry theirs switched off, see DrinksSetup).
const DispenserDef kDrinkStation{.dumpName = "SideRequestsController",
                                 .tag = "sideRequest",
                                 .readyTag = "deliverySideRequest",
                                 .rawTag = "rawSideRequest",
                                 .rotation = {0, 180, 0},
                                 .readyScale = {0.7f, 0.7f, 0.001f},
                                 .rawScale = {0.7f, 0.7f, 0.001f},
                                 .restSeconds = 1,
                                 .woke = stationWoke,
                                 .prepare = prepareDrink,
                                 .dump = dumpStation};

// ---------------------------------------------------------------- coffee maker

namespace {
void dumpCoffeeMaker(const ProcessingStation& m, nlohmann::json& out) {
  out["isOn"] = m.working();
  out["isEmpty"] = m.free();
  out["pouring"] = m.pourGO && m.pourGO->activeSelf();
}
}  // namespace

// Looks: idle, brewing while it works, idle again once the coffee is brewed.
const ProcessingDef kCoffeeStation{.dumpName = "CoffeeMakerController",
                                   .processSeconds = 5,
                                   .keepWarmSeconds = 0,
                                   .lookOf = {0, 1, 0, 0},
                                   .dump = dumpCoffeeMaker};

}  // namespace ss
