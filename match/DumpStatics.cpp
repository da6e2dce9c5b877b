// The match-wide state as the automation dump shows it, grouped and named as
// tools and tests know it.
#include <nlohmann/json.hpp>

#include "drinks/DrinkStations.h"
#include "engine/core/DumpRegistry.h"
#include "kitchen/KitchenStations.h"
#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "pause/PauseRecord.h"
#include "screenkit/Audio.h"
#include "screenkit/InterfaceState.h"
#include "screenkit/ScreenActions.h"
#include "tutorial/Tutorial.h"

namespace ss {

namespace {
template <class T>
bool alive(const Ref<T>& r) {
  // Only presence is reported: the pointer is compared with null and nothing is read through it,
  // so this works for a player that was never made as well as for one that has gone.
  return r.get() != nullptr;
}
}  // namespace

// Adds one function under each group name and reads no match state while doing so. The functions
// look the state up when they are called, so a dump shows the values of that moment. Most of them
// hold the engine by reference, so it must still exist whenever a dump is taken.
void KitchenMatch::registerDump(Engine& engine) {
  DumpRegistry& dumps = engine.dumpRegistry();
  dumps.add("MainGameController", [&engine] {
    const MatchState& m = MatchState::of(engine);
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
  // The flags for held items are split over three groups: food here, drinks and candy in the two
  // that follow. All three read the same MatchState.
  dumps.add("IngredientsController", [&engine] { return nlohmann::json{{"itemIsInHand", MatchState::of(engine).itemInHand}}; });
  dumps.add("SideRequestsController", [&engine] { return nlohmann::json{{"canDeliverSideRequest", MatchState::of(engine).drinkInHand}}; });
  dumps.add("CandyController", [&engine] {
    return nlohmann::json{{"canDeliverCandy", MatchState::of(engine).candyInHand}, {"availableCandy", MatchState::of(engine).candyLeft}};
  });
  // These seconds come from the station's own definition and not from the running match, which is
  // why nothing is captured here or for the coffee maker.
  dumps.add("GrillController", [] {
    return nlohmann::json{{"grillTimer", kGrillStation.processSeconds},
                          {"grillKeepWarmTimer", kGrillStation.keepWarmSeconds}};
  });
  dumps.add("CoffeeMakerController",
                           [] { return nlohmann::json{{"processTimer", kCoffeeStation.processSeconds}}; });
  dumps.add("TutorialManager", [&engine] {
    // "instance": the kitchen's tutorial component exists (shown or not).
    bool present = false;
    // Objects already marked as destroyed are skipped, so a tutorial that is on its way out counts
    // as absent even while it is still in the scene's list. With no match in the list the flag
    // stays false.
    for (const auto& o : engine.scene().objects())
      if (!o->isDestroyedForRefs() && o->getComponent<Tutorial>()) present = true;
    return nlohmann::json{{"instance", present},
                          {"currentTutorialStep", MatchState::of(engine).tutorialStep},
                          {"tutorialIsFinished", MatchState::of(engine).tutorialFinished}};
  });
  // The pause and the interface, as the run last saw them.
  dumps.add("PauseManager", [&engine] {
    const PauseRecord& pause = PauseRecord::of(engine);
    return nlohmann::json{{"instance", pause.pauseAlive()}, {"isPaused", pause.paused()}, {"soundEnabled", pause.soundOn()}};
  });
  dumps.add("UIController", [&engine] {
    // The instance flag depends on a ScreenActions being registered at that moment, while the
    // sound switch is reported whether or not there is one.
    const InterfaceState& ui = InterfaceState::of(engine);
    return nlohmann::json{{"instance", ui.actions() != nullptr}, {"soundState", ui.soundSwitch()}};
  });
  // The sound and vibration switches and the players, as the engine's feedback holds them.
  dumps.add("VoMusicPlayer", [&engine] {
    // The player and the switches are separate facts: a dump can show a live music player with the
    // sound switched off, or a switch that is on with no player.
    const Feedback& f = Feedback::of(engine);
    return nlohmann::json{{"instance", alive(f.music)}, {"globalSoundState", f.sound}, {"globalVibrationState", f.vibration}};
  });
  dumps.add("VoSfxPlayer", [&engine] { return nlohmann::json{{"instance", alive(Feedback::of(engine).effects)}}; });
  dumps.add("HapticsManager", [&engine] { return nlohmann::json{{"instance", alive(Feedback::of(engine).haptics)}}; });
}

}  // namespace ss
