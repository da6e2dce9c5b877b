// The match controller of the kitchen scene: resets the match-wide state,
// sets up the mode, fits the camera, runs the clock and its labels, creates
// customers on free seats from the shared random sequence, decides the end of
// the match, computes and submits the score and hands control back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "match/TimelineRecorder.h"
#include "matchmodel/MatchEvents.h"

namespace ss {

class CounterFinal;
class Customer;

class KitchenMatch : public ComponentT<KitchenMatch> {
 public:
  static constexpr const char* kTypeName = "MainGameController";

  // What the kitchen's builder wires in: the scene's parts this controller
  // drives, the customer templates, the seats, the sounds and the rhythm.
  struct Settings {
    // The start countdown, destroyed once it has opened the kitchen.
    Ref<GameObject> countdown;
    float countdownSeconds = 3;  // how long the start countdown takes
    int customerGapSeconds = 6;  // the rest after a customer is seated
    int freePlayGoal = 10000;
    std::vector<Ref<GameObject>> customers;          // 8, 9, 10 are the special ones
    std::vector<Ref<GameObject>> tutorialCustomers;  // the script's customers, in order
    std::vector<Vec3> seatPositions;
    // The shop's upgrades, by shop item (1-based item j is entry j - 1).
    std::vector<Ref<GameObject>> upgrades;
    // The top bar and its pills.
    Ref<RectTransform> topBar, coinsPill;
    Ref<GameObject> coinTarget, goalPill, tutorialBadge;
    Ref<UiText> moneyText, goalText, timeText;
    // The career end plane, and the game-over panel with its lines and buttons.
    Ref<GameObject> endPlane;
    Ref<GameObject> scorePanel;
    Ref<UiText> scorePanelTitle, tutorialCompleted;
    Ref<UiText> servedText, penaltiesText, bonusText, bonusLabel, moneyMadeText, finalScoreText;
    Ref<GameObject> submitButton, retryButton, finalScoreBlock;
    Ref<CounterFinal> finalCountdown;
    audio::ClipPtr timeUpSfx, winSfx, loseSfx;
    // The camera's size on the usual screen shape, and that shape (height / width).
    float cameraSize = 5.05f;
    float screenRatio = 1.6666f;
    // Called when the game-over panel shows (the score screen, the chart).
    std::vector<std::function<void()>> onScorePanelShown;
  };
  Settings settings;

  void awake() override;  // resets the match, then fits the camera to tall screens
  void start() override;  // the first-frame sequence
  void update() override;
  void dump(nlohmann::json& out) const override;

  // The start countdown is over: the match starts.
  void startAfterCountdown();
  // A customer made from `tmpl` on the row of `seat`, at `startX`, who walks
  // in to it; the seat is taken from now on. Null when the template is not a
  // customer's.
  Customer* seatCustomer(GameObject& tmpl, int seat, float startX = kWalkInX);
  static constexpr float kWalkInX = -5;  // off the kitchen's left edge
  // Whether a seat waits for a customer, and a seat kept empty or given back
  // (a customer who walks out gives theirs back by the match's events).
  bool seatFree(int seat) const;
  void setSeatFree(int seat, bool free);
  int seatCount() const { return static_cast<int>(seatFree_.size()); }
  // Leaves the score screen for the tournament's lobby, once.
  void returnToTournament();

  // The score the match ended on (0 until the game-over panel shows).
  int finalScore() const { return finalScore_; }
  // The match waits for a free seat to seat its next customer.
  bool readyForCustomer() const { return readyForCustomer_; }
  // The match has handed back to the tournament's lobby.
  bool handedBack() const { return handedBack_; }
  // The clock a career match started with, in seconds.
  int secondsAvailable() const { return secondsAvailable_; }
  // A career level's stored best time when the match began (-1: none), for
  // the end plane's "New best!".
  float careerBestBefore() const { return careerBestBefore_; }
  // Which of the three special customers may still come.
  const std::vector<bool>& specialsAllowed() const { return specialsAllowed_; }
  bool isTallScreen() const;

  // Registers the match-wide figures with the engine's automation dump.
  static void registerDump(Engine& engine);

 private:
  void resetMatch();
  void readModeFromStore();
  void placeTopBar();
  void fitCameraToTallScreens();
  Task firstFrameSequence();

  // Seats: a customer for a free one, the rest before the next.
  // Seats the next customer on a free seat, if there is one.
  void seatNextCustomer();
  void createCustomer(int seat);
  void stopSpecialCustomers();
  Task restBeforeNextCustomer();

  void runClock();
  void showFigures();

  // The end rules, tested once a frame; an ending that must wait (the lose
  // sound after the time-up sound, the score panel after the time-up) starts
  // one sequence for that wait.
  void applyEndRules();
  void winCareerLevel();
  void loseCareerLevel();
  void celebrateGoalOnce();
  void celebrateGoal();
  void endOnTimeUp();
  void saveCareerProgress();
  Task loseSoundAfterTimeUp();
  Task tournamentEndingAfterTimeUp();
  void tournamentEnding();
  void tutorialEnding();
  void showScorePanel();
  void sendCustomersAway();
  // Every station stops; the match says so once.
  void endMatch();

  long long penaltyTotal() const;
  // The score the match's money, bonus and penalties make (0 to INT32_MAX).
  int tournamentScore() const;
  // Keeps the result in the store until the tournament back end has it.
  void notePendingResult(int score);
  void submitScore();
  void submitFailed(const std::string& reason);

  void playNormalSfx(const audio::ClipPtr& clip);
  void toggleMusic();

  // The match's running state; the dump shows it under the names in dump().
  std::vector<bool> seatFree_;
  std::vector<int> freeSeats_;  // the free seats, as last collected
  std::vector<bool> specialsAllowed_{true, true, true};
  bool readyForCustomer_ = false;
  int secondsAvailable_ = 0;
  float careerBestBefore_ = -1;
  std::string clockText_;
  // The money and goal as last written, in the language then in use: the
  // labels are written again only when one of them changes.
  struct FiguresShown {
    int64_t money = -1, goal = -1;
    bool noGoal = false;
    const void* language = nullptr;
    bool operator==(const FiguresShown&) const = default;
  } figuresShown_;
  int clockSeconds_ = 0, clockMinutes_ = 0;
  int finalScore_ = 0;
  bool handedBack_ = false;
  bool freePlayGoalCelebrated_ = false;
  Ref<GameObject> camera_;
  float screenRatio_ = 0, ratioOverUsual_ = 0;
  Subscription seatsFreed_;
  TimelineRecorder timeline_;  // how the match went, for the chart
};

}  // namespace ss
