// The match-wide state as the automation dump shows it, grouped and named as
// tools and tests know it.
#include <nlohmann/json.hpp>

#include "drinks/DrinkStations.h"
#include "engine/core/DumpRegistry.h"
#include "frontend/InterfaceState.h"
#include "frontend/PauseManager.h"
#include "frontend/UIController.h"
#include "kitchen/KitchenStations.h"
#include "match/MainGameController.h"
#include "presentation/Audio.h"
#include "state/MatchState.h"
#include "tutorial/TutorialManager.h"

namespace ss {

namespace {
template <class T>
bool alive(const Ref<T>& r) {
  return r.get() != nullptr;
}
}  // namespace

void MainGameController::registerDump() {
  DumpRegistry::addStatics("MainGameController", [] {
    const MatchState& m = match();
    return nlohmann::json{
        {"gameMode", m.mode},
        {"isTutorial", m.tutorial},
        {"gameIsStarted", m.started},
        {"gameIsFinished", m.finished},
        {"gameTime", m.clock},
        {"challengeModeMaxTime", m.timeLimit},
        {"requiredBalance", m.goal},
        {"canUseCandy", m.candyAllowed},
        {"totalMoneyMade", m.money},
        {"totalCustomersServed", m.served},
        {"totalPenalties", m.penalties},
        {"globalTrashLoss", MatchState::kBinPenalty},
        {"havingMissedOrder", m.missedOrder},
        {"perfectionBonusScore", m.flawlessBonus},
        {"isTutorialCustomerPresentInScene", m.scriptedCustomerPresent},
        {"maxSlotState", m.plateCapacity},
        // The dump has always shown these; the plates keep their own queues.
        {"deliveryQueueItems", 0},
        {"deliveryQueueItemsContent", nlohmann::json::array()},
        {"deliveryQueueIsFull", false},
        {"slotState", 0},
        {"staticFreeplayGoalBallance", 0},
    };
  });
  DumpRegistry::addStatics("IngredientsController", [] { return nlohmann::json{{"itemIsInHand", match().itemInHand}}; });
  DumpRegistry::addStatics("SideRequestsController", [] { return nlohmann::json{{"canDeliverSideRequest", match().drinkInHand}}; });
  DumpRegistry::addStatics("CandyController", [] {
    return nlohmann::json{{"canDeliverCandy", match().candyInHand}, {"availableCandy", match().candyLeft}};
  });
  DumpRegistry::addStatics("GrillController", [] {
    return nlohmann::json{{"grillTimer", kGrillStation.processSeconds},
                          {"grillKeepWarmTimer", kGrillStation.keepWarmSeconds}};
  });
  DumpRegistry::addStatics("CoffeeMakerController",
                           [] { return nlohmann::json{{"processTimer", kCoffeeStation.processSeconds}}; });
  DumpRegistry::addStatics("TutorialManager", [] {
    // "instance": the kitchen's tutorial component exists (shown or not).
    bool present = false;
    for (const auto& o : Engine::get().scene().objects())
      if (!o->isDestroyedForRefs() && o->getComponent<TutorialManager>()) present = true;
    return nlohmann::json{{"instance", present},
                          {"currentTutorialStep", match().tutorialStep},
                          {"tutorialIsFinished", match().tutorialFinished}};
  });
  // The pause and the interface, as the engine's interface state holds them.
  DumpRegistry::addStatics("PauseManager", [] {
    const InterfaceState& ui = InterfaceState::of(Engine::get());
    return nlohmann::json{{"instance", alive(ui.pause)}, {"isPaused", ui.paused}, {"soundEnabled", ui.pauseSoundOn}};
  });
  DumpRegistry::addStatics("UIController", [] {
    const InterfaceState& ui = InterfaceState::of(Engine::get());
    return nlohmann::json{{"instance", alive(ui.controller)}, {"soundState", ui.soundSwitch}};
  });
  // The sound and vibration switches and the players, as the engine's feedback holds them.
  DumpRegistry::addStatics("VoMusicPlayer", [] {
    const Feedback& f = Feedback::of(Engine::get());
    return nlohmann::json{{"instance", alive(f.music)}, {"globalSoundState", f.sound}, {"globalVibrationState", f.vibration}};
  });
  DumpRegistry::addStatics("VoSfxPlayer", [] { return nlohmann::json{{"instance", alive(Feedback::of(Engine::get()).effects)}}; });
  DumpRegistry::addStatics("HapticsManager", [] { return nlohmann::json{{"instance", alive(Feedback::of(Engine::get()).haptics)}}; });
}

}  // namespace ss
