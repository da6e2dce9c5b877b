// The match controller of the kitchen scene: resets the match-wide state,
// sets up the mode, fits the camera, runs the clock and its labels, creates
// customers on free seats from the shared random sequence, decides the end of
// the match, computes and submits the score and hands control back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class CounterFinal;

class MainGameController : public ComponentT<MainGameController> {
 public:
  static constexpr const char* kTypeName = "MainGameController";

  // ---- match-wide state, shared by every kitchen component
  static inline std::string gameMode;  // empty until the first match
  static inline bool isTutorial = false;
  static inline bool gameIsStarted = false;
  static inline bool gameIsFinished = false;
  static inline float gameTime = 0;
  static inline int challengeModeMaxTime = 120;
  static inline int requiredBalance = 0;
  static inline bool canUseCandy = false;
  static inline int totalMoneyMade = 0;
  static inline int totalCustomersServed = 0;
  static inline int totalPenalties = 0;
  static inline int globalTrashLoss = 15;
  static inline bool havingMissedOrder = false;
  static inline int perfectionBonusScore = 500;
  static inline bool isTutorialCustomerPresentInScene = false;
  // A tutorial customer (1 to 4) who left before its part of the script was
  // done; the same customer comes again, so that no step can be lost by
  // being slow or wrong. 0: none. The script clears it when it moves on to
  // the next customer.
  static inline int tutorialCustomerToReplace = 0;
  static inline int maxSlotState = 0;
  // Twins of the plates' own queue fields; they keep their reset values.
  static inline int deliveryQueueItems = 0;
  static inline std::vector<int> deliveryQueueItemsContent;
  static inline bool deliveryQueueIsFull = false;
  static inline int slotState = 0;
  static inline int staticFreeplayGoalBallance = 0;

  // ---- scene-set fields, in declared order
  Ref<GameObject> countdownObject;
  float delayedStartTime = 3;
  std::vector<Ref<GameObject>> tutorialCustomers;  // templates
  Ref<GameObject> tutorialModeIndicatorUI;
  Ref<RectTransform> topUIHolder;
  Ref<RectTransform> usersCoins;
  Ref<GameObject> coinTarget;
  Ref<GameObject> levelTargetUI;
  Ref<UiText> endPanelLabelUI, tutorialIsCompletedUI;
  Ref<GameObject> submitScoreButton, retryButton, finalScoreBlockUI;
  Ref<UiText> customersServedUI, totalPenaltiesUI, perfectionBonusUI, perfectBonusLable;
  int freeplayGoalBallance = 10000;
  int availableTime = 0;
  std::vector<Ref<GameObject>> customers;  // templates; 8, 9, 10 are the special ones
  std::vector<bool> canSpawnSpecialCustomer{true, true, true};
  std::vector<bool> availableSeatForCustomers;
  std::vector<Vec3> seatPositions;
  std::vector<Ref<GameObject>> additionalItems;
  Ref<GameObject> endGamePlane;
  std::string remainingTime;
  int seconds = 0, minutes = 0;
  int delay = 6;
  bool canCreateNewCustomer = false;
  int finalMoney = 0;
  Ref<UiText> moneyText, missionText, timeText;
  audio::ClipPtr timeEndSfx, winSfx, loseSfx;
  Ref<GameObject> gameoverPanelHolder;
  Ref<UiText> gameoverPanelMoneyMadeUI, gameoverPanelFinalScoreUI;
  Ref<CounterFinal> finalCounter;
  bool isAlreadyGone = false;
  Ref<GameObject> mainCam;
  float currentScreenRatio = 0, ratioDiff = 0;
  float defaultCamSize = 5.05f;
  float defaultScreenRatio = 1.6666f;
  std::vector<int> freeSeatIndex;
  // Invoked when the game-over panel is shown (the score screen's hook).
  std::vector<std::function<void()>> onGameoverPanelShown;

  // ---- steps
  void awake() override;  // Init, then FixCamSizeInThinDevices
  void start() override;  // the first-frame sequence
  void update() override;
  void dump(nlohmann::json& out) const override;

  // ---- operations
  void Init();
  void FixCamSizeInThinDevices();
  bool DeviceARatio() const;
  void EnableDelayedStart();
  int monitorAvailableSeats();
  void createCustomer(int seat);
  void DisableSpecialCustomer();
  Task reactiveCustomerCreation();
  void manageClock();
  void manageGuiTexts();
  Task checkGameWinState();
  void saveCareerProgress();
  void ForceCustomersToLeave();
  void TryToSubmitScore();
  void OnSuccess();
  void OnFailure(const std::string& reason);
  void GoBackToTournament();
  void playNormalSfx(const audio::ClipPtr& clip);
  void playSfx(const audio::ClipPtr& clip);
  void ToggleMainMusic();

  // Registers the statics with the automation dump (once per run).
  static void registerDump();

 private:
  Task firstFrameSequence();
  void tournamentEnding();
  void tutorialEnding();
  void readModeFromStore();
};

}  // namespace ss
