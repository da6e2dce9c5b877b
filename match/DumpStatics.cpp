// The match-wide statics as the automation dump shows them, grouped by the
// class that holds each, under their game names.
#include <nlohmann/json.hpp>

#include "drinks/SideRequestMover.h"
#include "drinks/SideRequestsController.h"
#include "engine/core/DumpRegistry.h"
#include "frontend/PauseManager.h"
#include "frontend/UIController.h"
#include "kitchen/GrillController.h"
#include "kitchen/IngredientsController.h"
#include "match/MainGameController.h"
#include "presentation/Audio.h"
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
    using M = MainGameController;
    return nlohmann::json{
        {"gameMode", M::gameMode},
        {"isTutorial", M::isTutorial},
        {"gameIsStarted", M::gameIsStarted},
        {"gameIsFinished", M::gameIsFinished},
        {"gameTime", M::gameTime},
        {"challengeModeMaxTime", M::challengeModeMaxTime},
        {"requiredBalance", M::requiredBalance},
        {"canUseCandy", M::canUseCandy},
        {"totalMoneyMade", M::totalMoneyMade},
        {"totalCustomersServed", M::totalCustomersServed},
        {"totalPenalties", M::totalPenalties},
        {"globalTrashLoss", M::globalTrashLoss},
        {"havingMissedOrder", M::havingMissedOrder},
        {"perfectionBonusScore", M::perfectionBonusScore},
        {"isTutorialCustomerPresentInScene", M::isTutorialCustomerPresentInScene},
        {"maxSlotState", M::maxSlotState},
        {"deliveryQueueItems", M::deliveryQueueItems},
        {"deliveryQueueItemsContent", M::deliveryQueueItemsContent},
        {"deliveryQueueIsFull", M::deliveryQueueIsFull},
        {"slotState", M::slotState},
        {"staticFreeplayGoalBallance", M::staticFreeplayGoalBallance},
    };
  });
  DumpRegistry::addStatics("IngredientsController",
                           [] { return nlohmann::json{{"itemIsInHand", IngredientsController::itemIsInHand}}; });
  DumpRegistry::addStatics("SideRequestsController", [] {
    return nlohmann::json{{"canDeliverSideRequest", SideRequestsController::canDeliverSideRequest}};
  });
  DumpRegistry::addStatics("CandyController", [] {
    return nlohmann::json{{"canDeliverCandy", CandyController::canDeliverCandy},
                          {"availableCandy", CandyController::availableCandy}};
  });
  DumpRegistry::addStatics("GrillController", [] {
    return nlohmann::json{{"grillTimer", GrillController::grillTimer},
                          {"grillKeepWarmTimer", GrillController::grillKeepWarmTimer}};
  });
  DumpRegistry::addStatics("CoffeeMakerController",
                           [] { return nlohmann::json{{"processTimer", CoffeeMakerController::processTimer}}; });
  DumpRegistry::addStatics("TutorialManager", [] {
    return nlohmann::json{{"instance", alive(TutorialManager::instance)},
                          {"currentTutorialStep", TutorialManager::currentTutorialStep},
                          {"tutorialIsFinished", TutorialManager::tutorialIsFinished}};
  });
  DumpRegistry::addStatics("PauseManager", [] {
    return nlohmann::json{{"instance", alive(PauseManager::instance)},
                          {"isPaused", PauseManager::isPaused},
                          {"soundEnabled", PauseManager::soundEnabled}};
  });
  DumpRegistry::addStatics("UIController", [] {
    return nlohmann::json{{"instance", alive(UIController::instance)}, {"soundState", UIController::soundState}};
  });
  DumpRegistry::addStatics("VoMusicPlayer", [] {
    return nlohmann::json{{"instance", alive(VoMusicPlayer::instance)},
                          {"globalSoundState", VoMusicPlayer::globalSoundState},
                          {"globalVibrationState", VoMusicPlayer::globalVibrationState}};
  });
  DumpRegistry::addStatics("VoSfxPlayer", [] { return nlohmann::json{{"instance", alive(VoSfxPlayer::instance)}}; });
  DumpRegistry::addStatics("HapticsManager", [] { return nlohmann::json{{"instance", alive(HapticsManager::instance)}}; });
}

}  // namespace ss
