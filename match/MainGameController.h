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
#include "match/TimelineRecorder.h"
#include "state/MatchEvents.h"

namespace ss {

class CounterFinal;
class CustomerController;

class MainGameController : public ComponentT<MainGameController> {
 public:
  static constexpr const char* kTypeName = "MainGameController";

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
  Ref<UiText> customersServedUI, totalPenaltiesUI, perfectionBonusUI, perfectionBonusLabel;
  int freeplayGoalBallance = 10000;
  int availableTime = 0;
  // A career level's stored best time when the match began (-1: none), for
  // the end plane's "New best!".
  float careerBestBefore = -1;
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
  // A customer that walks out frees its seat.
  Subscription seatsFreed;
  TimelineRecorder timeline;  // how the match went, for the chart

  // ---- steps
  void awake() override;  // resetMatch, then fitCameraToTallScreens
  void start() override;  // the first-frame sequence
  void update() override;
  void dump(nlohmann::json& out) const override;

  // ---- operations
  void resetMatch();
  void fitCameraToTallScreens();
  bool isTallScreen() const;
  void startAfterCountdown();
  int monitorAvailableSeats();
  void createCustomer(int seat);
  // A customer made from `tmpl` on the row of `seat`, at `startX`, who walks
  // in to it; the seat is taken from now on. Null when the template is not a
  // customer's.
  CustomerController* seatCustomer(GameObject& tmpl, int seat, float startX = kWalkInX);
  static constexpr float kWalkInX = -5;  // off the kitchen's left edge
  void stopSpecialCustomers();
  Task reactiveCustomerCreation();
  void manageClock();
  void manageGuiTexts();
  // The end rules, tested once a frame; an ending that must wait (the lose
  // sound after the time-up sound, the score panel after the time-up) starts
  // one sequence for that wait.
  void checkGameWinState();
  void saveCareerProgress();
  void sendCustomersAway();
  void submitScore();
  void submitFailed(const std::string& reason);
  void returnToTournament();
  void playNormalSfx(const audio::ClipPtr& clip);
  void playSfx(const audio::ClipPtr& clip);
  void toggleMusic();

  // Registers the match-wide figures with the engine's automation dump.
  static void registerDump(Engine& engine);

 private:
  void celebrateGoal();
  bool freeplayGoalCelebrated_ = false;
  Task firstFrameSequence();
  void tournamentEnding();
  long long penaltyTotal() const;
  // The score the match's money, bonus and penalties make (0 to INT32_MAX).
  int tournamentScore() const;
  // Keeps the result in the store until the tournament back end has it.
  void notePendingResult(int score);
  Task loseSoundAfterTimeUp();
  Task tournamentEndingAfterTimeUp();
  void tutorialEnding();
  void readModeFromStore();
  // Every station stops; the match says so once.
  void endMatch();
};

}  // namespace ss
