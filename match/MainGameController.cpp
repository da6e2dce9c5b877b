// The match controller: set-up from the store, camera fit, clock and labels,
// customer creation, the end rules, coins and career progress, the final
// score, its submission and the hand-back to the tournament service.
#include "match/MainGameController.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "customers/CustomerController.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "kit/MoneyEffects.h"
#include "match/Countdowns.h"
#include "platform/tournament/TournamentService.h"
#include "presentation/Audio.h"
#include "state/CareerRecord.h"
#include "state/MatchState.h"
#include "state/PendingResult.h"
#include "state/StoreKeys.h"
#include "tutorial/TutorialManager.h"

namespace ss {

namespace {

// What a career level falls back to when its stored numbers are unusable: the
// career map's own defaults for a level item.
constexpr int kFallbackCareerGoal = 1500;
constexpr int kFallbackCareerTime = 300;

void setText(const Ref<UiText>& label, const std::string& text) {
  if (UiText* t = label.get()) t->text = text;
}

void setActive(const Ref<GameObject>& obj, bool active) {
  if (GameObject* o = obj.get()) o->setActive(active);
}

// A clock field as the HUD shows it ("02" in "02 : 05"): at least two digits,
// with a sign before a negative part. Made by hand: the clock is written every
// frame.
std::string twoDigits(int v) {
  std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : static_cast<long long>(v));
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return v < 0 ? "-" + digits : digits;
}

// Whole seconds, rounded up, without overflowing on absurd values.
int ceilSeconds(float v) {
  double c = std::ceil(static_cast<double>(v));
  if (!(c > -1e9)) return -1000000000;
  if (c > 1e9) return 1000000000;
  return static_cast<int>(c);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void MainGameController::endMatch() {
  const bool already = match(*this).finished;
  match(*this).finished = true;
  if (!already) tellMatch(scene(), events::MatchEnded{});
}

void MainGameController::awake() {
  if (MatchEvents* channel = scene().service<MatchEvents>())
    seatsFreed = channel->on<events::CustomerLeft>([this](const events::CustomerLeft& e) {
      if (e.seat >= 0 && e.seat < static_cast<int>(availableSeatForCustomers.size()))
        availableSeatForCustomers[static_cast<size_t>(e.seat)] = true;
    });
  resetMatch();
  if (MatchEvents* channel = scene().service<MatchEvents>())
    timeline.listen(*channel, MatchTimeline::of(engine()), match(*this));
  fitCameraToTallScreens();
}

void MainGameController::resetMatch() {
  engine().setTargetFrameRate(60);

  match(*this).plateCapacity = MatchState::kPlateCapacity;
  match(*this).served = 0;
  match(*this).penalties = 0;
  match(*this).missedOrder = false;
  match(*this).money = 0;
  match(*this).finished = false;
  match(*this).started = false;
  setActive(gameoverPanelHolder, false);
  finalMoney = 0;
  isAlreadyGone = false;
  seconds = minutes = 0;
  delay = 6;
  canCreateNewCustomer = false;

  if (availableSeatForCustomers.size() != seatPositions.size()) {
    log::warn("MainGameController: seat flags and seat positions differ in length; using one flag per position");
    availableSeatForCustomers.resize(seatPositions.size());
  }
  for (size_t i = 0; i < availableSeatForCustomers.size(); ++i) availableSeatForCustomers[i] = true;

  PrefsStore& store = engine().store();
  readModeFromStore();
  MatchTimeline::of(engine()).clear(static_cast<float>(match(*this).timeLimit));

  const bool tall = isTallScreen();
  auto placeCoinTarget = [&](float x) {
    if (GameObject* t = coinTarget.get()) {
      Vec3 p = t->transform().position();
      t->transform().setPosition({x, 5.536f, p.z});
    }
  };
  auto placeBarDefault = [&] {
    if (RectTransform* bar = topUIHolder.get()) bar->anchoredPosition = {55, 0};
    if (RectTransform* coins = usersCoins.get()) coins->anchoredPosition = {55, -50};
  };
  if (store.getInt(keys::kIsTutorial) == 1) {
    match(*this).tutorial = true;
    setActive(tutorialModeIndicatorUI, true);
    setActive(countdownObject, false);
    match(*this).started = true;
    if (tall) placeCoinTarget(0.6f);
    else placeBarDefault();
  } else {
    match(*this).tutorial = false;
    setActive(tutorialModeIndicatorUI, false);
    if (tall) {
      if (RectTransform* bar = topUIHolder.get()) bar->anchoredPosition.x = 55;
      placeCoinTarget(1.457f);
      if (RectTransform* coins = usersCoins.get()) coins->anchoredPosition.x = 55;
    } else {
      placeBarDefault();
    }
    setActive(countdownObject, true);
  }
  // The kitchen's bought upgrades, except in a tournament match: every entrant
  // plays that one in the standard kitchen.
  for (size_t j = 0; j < additionalItems.size(); ++j)
    setActive(additionalItems[j],
              !match(*this).tournament() && store.getInt(keys::shopItem(static_cast<int>(j) + 1)) == 1);

  match(*this).scriptedCustomerPresent = false;
  match(*this).scriptedCustomerToReplace = 0;
  for (size_t i = 0; i < canSpawnSpecialCustomer.size(); ++i) canSpawnSpecialCustomer[i] = true;
}

void MainGameController::readModeFromStore() {
  PrefsStore& store = engine().store();
  std::string stored = store.hasKey(keys::kGameMode) ? store.getString(keys::kGameMode) : std::string(keys::kModeChallenge);
  if (stored != keys::kModeChallenge && stored != keys::kModeFreeplay && stored != keys::kModeCareer) {
    // A match without a clock or an end would leave the player stuck in the
    // kitchen; an unreadable mode runs like an absent one. The stored value is
    // left untouched.
    log::warn("MainGameController: unknown stored gameMode '" + stored + "'; running a CHALLENGE match");
    stored = std::string(keys::kModeChallenge);
  }
  match(*this).mode = stored;

  if (match(*this).mode == keys::kModeFreeplay) {
    match(*this).goal = freeplayGoalBallance;
    match(*this).clock = 0;
    match(*this).candyAllowed = true;
  } else if (match(*this).mode == keys::kModeCareer) {
    // A goal of 0 would be won in the first frame, a time of 0 lost in it.
    int goal = store.getInt(keys::kCareerGoal, 0);
    if (!store.hasKey(keys::kCareerGoal) || goal <= 0) {
      log::warn("MainGameController: careerGoalBallance missing or not positive (" + std::to_string(goal) +
                "); using " + std::to_string(kFallbackCareerGoal));
      goal = kFallbackCareerGoal;
    }
    int time = store.getInt(keys::kCareerTime, 0);
    if (!store.hasKey(keys::kCareerTime) || time <= 0) {
      log::warn("MainGameController: careerAvailableTime missing or not positive (" + std::to_string(time) +
                "); using " + std::to_string(kFallbackCareerTime));
      time = kFallbackCareerTime;
    }
    match(*this).goal = goal;
    availableTime = time;
    const float best = store.getFloat(keys::levelTime(keys::readCount(store, keys::kCareerLevelId, log::warn)), -1.f);
    careerBestBefore = std::isfinite(best) && best > 0 ? best : -1.f;
    match(*this).candyAllowed = store.getInt(keys::kCanUseCandy) == 1;
  } else {
    availableTime = match(*this).timeLimit;
    match(*this).candyAllowed = true;
    setActive(levelTargetUI, false);
  }
}

void MainGameController::fitCameraToTallScreens() {
  Camera* cam = engine().scene().mainCamera();
  mainCam = cam ? &cam->gameObject() : nullptr;
  currentScreenRatio = static_cast<float>(engine().screenHeight()) / (static_cast<float>(engine().screenWidth()) + 0.001f);
  ratioDiff = currentScreenRatio - defaultScreenRatio;
  if (cam && ratioDiff > 0.2f) cam->orthographicSize = defaultCamSize + 2.5f * ratioDiff;
}

bool MainGameController::isTallScreen() const {
  if (engine().screenWidth() <= 0) return false;
  double ratio = static_cast<double>(engine().screenHeight()) / static_cast<double>(engine().screenWidth());
  return roundHalfEven(ratio * 100.0) / 100.0 >= 2.0;
}

void MainGameController::start() { startCoroutine(firstFrameSequence()); }

Task MainGameController::firstFrameSequence() {
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->unmuteMusic();
  if (GameObject* cd = countdownObject.get(); cd && cd->activeSelf()) co_await waitSeconds(delayedStartTime);
  co_await waitSeconds(1);
  canCreateNewCustomer = true;
}

void MainGameController::startAfterCountdown() {
  match(*this).started = true;
  if (GameObject* cd = countdownObject.get()) engine().scene().destroy(*cd);
}

// ---------------------------------------------------------------- the frame

void MainGameController::update() {
  if (!match(*this).finished) {
    manageClock();
    manageGuiTexts();
    checkGameWinState();
    timeline.sample();
  }
  if (canCreateNewCustomer && !match(*this).finished && monitorAvailableSeats() != 0) {
    const int free = static_cast<int>(freeSeatIndex.size());
    if (match(*this).tutorial) {
      // The tutorial sits its customer on the second free seat.
      if (free >= 2) createCustomer(freeSeatIndex[1]);
    } else {
      int pick = TournamentService::of(engine()).sharedRandomInt(0, free);
      createCustomer(freeSeatIndex[static_cast<size_t>(pick)]);
    }
  }
  if (match(*this).money < 0) match(*this).money = 0;
}

int MainGameController::monitorAvailableSeats() {
  freeSeatIndex.clear();
  for (size_t i = 0; i < availableSeatForCustomers.size(); ++i)
    if (availableSeatForCustomers[i]) freeSeatIndex.push_back(static_cast<int>(i));
  return freeSeatIndex.empty() ? 0 : -1;
}

void MainGameController::createCustomer(int seat) {
  if (seat < 0 || seat >= static_cast<int>(seatPositions.size()) ||
      seat >= static_cast<int>(availableSeatForCustomers.size()))
    return;
  GameObject* tmpl = nullptr;
  if (match(*this).tutorial) {
    if (match(*this).scriptedCustomerPresent) return;
    // A scripted customer who left unserved comes again before the script goes on.
    const int index = match(*this).scriptedCustomerToReplace >= 1 ? match(*this).scriptedCustomerToReplace - 1
                                                             : TutorialManager::scriptedCustomerDue(match(*this));
    if (index < 0 || index >= static_cast<int>(tutorialCustomers.size())) return;  // none belongs to this step
    tmpl = tutorialCustomers[static_cast<size_t>(index)].get();
    if (!tmpl) return;
    match(*this).scriptedCustomerPresent = true;
    match(*this).scriptedCustomerToReplace = 0;
  } else {
    if (customers.empty()) return;
    int k = TournamentService::of(engine()).sharedRandomInt(0, static_cast<int>(customers.size()));
    if (k >= 8 && k <= 10) {
      size_t special = static_cast<size_t>(k - 8);
      if (special >= canSpawnSpecialCustomer.size() || !canSpawnSpecialCustomer[special]) return;
      canSpawnSpecialCustomer[special] = false;
      tmpl = customers[static_cast<size_t>(k)].get();
      stopSpecialCustomers();
    } else {
      tmpl = customers[static_cast<size_t>(k)].get();
    }
    if (!tmpl) return;
  }

  canCreateNewCustomer = false;
  startCoroutine(reactiveCustomerCreation());
  seatCustomer(*tmpl, seat);
}

CustomerController* MainGameController::seatCustomer(GameObject& tmpl, int seat, float startX) {
  availableSeatForCustomers[static_cast<size_t>(seat)] = false;
  const Vec3 seatPos = seatPositions[static_cast<size_t>(seat)];
  GameObject& customer = engine().scene().instantiate(tmpl, Vec3{startX, seatPos.y, 0.2f}, Vec3{0, 180, 0});
  auto* cc = customer.getComponent<CustomerController>();
  if (cc) cc->takeSeat(seat, seatPos);
  return cc;
}

void MainGameController::stopSpecialCustomers() {
  for (size_t i = 0; i < canSpawnSpecialCustomer.size(); ++i) canSpawnSpecialCustomer[i] = false;
}

Task MainGameController::reactiveCustomerCreation() {
  co_await waitSeconds(delay);
  canCreateNewCustomer = true;
}

void MainGameController::manageClock() {
  if (match(*this).finished) return;
  const float t = engine().timeSinceLevelLoad();
  if (countdownObject.get()) {
    match(*this).clock = static_cast<float>(availableTime) - t;
    setText(timeText, "02 : 00");
    return;
  }
  int c = 0;
  if (match(*this).mode == keys::kModeFreeplay) {
    match(*this).clock = t;
    c = ceilSeconds(t);
  } else if (match(*this).mode == keys::kModeCareer) {
    match(*this).clock = static_cast<float>(availableTime) - t;
    c = ceilSeconds(static_cast<float>(availableTime) - t);
  } else if (match(*this).mode == keys::kModeChallenge) {
    match(*this).clock = static_cast<float>(availableTime) - t + delayedStartTime;
    c = ceilSeconds(match(*this).clock);
  } else {
    return;
  }
  seconds = c % 60;
  minutes = c / 60;
  if (match(*this).mode == keys::kModeChallenge && minutes <= 0 && seconds == 5 && !match(*this).tutorial)
    if (CounterFinal* fc = finalCounter.get()) fc->startFinalCountdown();
  remainingTime = twoDigits(minutes) + " : " + twoDigits(seconds);
  setText(timeText, remainingTime);
}

void MainGameController::manageGuiTexts() {
  setText(moneyText, "$" + std::to_string(match(*this).money));
  setText(missionText, match(*this).mode == keys::kModeChallenge ? std::string("N/A") : "$" + std::to_string(match(*this).goal));
}

// ---------------------------------------------------------------- the end

void MainGameController::checkGameWinState() {
  if (match(*this).finished) return;
  PrefsStore& store = engine().store();
  const bool career = match(*this).mode == keys::kModeCareer;

  if (career && match(*this).clock <= 0 && match(*this).money < match(*this).goal) {
    toggleMusic();
    endMatch();
    setActive(endGamePlane, true);
    playNormalSfx(timeEndSfx);
    startCoroutine(loseSoundAfterTimeUp());
    return;
  }
  // A goal reached in the very frame the clock runs out counts as won: the
  // money is there, and the match must not be left without an outcome.
  if (career && match(*this).money >= match(*this).goal) {
    {
      // The level, its prize and its time are one result: on disk together or not at all.
      PrefsStore::Batch result(store);
      saveCareerProgress();
      keys::creditCoins(store, keys::readCount(store, keys::kCareerPrize, log::warn), log::warn);
      keys::recordLevelTime(store, keys::readCount(store, keys::kCareerLevelId, log::warn),
                            engine().timeSinceLevelLoad());
    }
    endMatch();
    setActive(endGamePlane, true);
    playNormalSfx(winSfx);
    return;
  }
  if (match(*this).mode == keys::kModeFreeplay && match(*this).money >= match(*this).goal) {
    // Free play goes on past its goal: the goal is celebrated once, with the
    // win sound and a rising "Goal reached!", not played again every frame.
    if (!freeplayGoalCelebrated_) {
      freeplayGoalCelebrated_ = true;
      playNormalSfx(winSfx);
      celebrateGoal();
    }
    return;
  }
  // The tutorial runs on its script, never on the clock: a slow first player
  // must not meet a time-up panel with zeros.
  if (match(*this).mode == keys::kModeChallenge && match(*this).clock <= 0 && !match(*this).tutorial) {
    toggleMusic();
    playNormalSfx(timeEndSfx);
    endMatch();
    {
      // A penalty taken earlier in this frame may have left the money below 0
      // until the floor at the end of the frame: it must not take coins away.
      // The coins and the note of the result still to be entered are one write.
      PrefsStore::Batch result(store);
      keys::creditCoins(store, match(*this).money, log::warn);
      notePendingResult(tournamentScore());
    }
    setText(timeText, "00:00");
    startCoroutine(tournamentEndingAfterTimeUp());
    return;
  }
  if (match(*this).tutorialFinished) tutorialEnding();
}

void MainGameController::celebrateGoal() {
  GameObject& o = engine().scene().create("GoalReachedText");
  o.transform().setPosition({0, 2.2f, -0.8f});
  o.transform().setLocalScale({0.1f, 0.1f, 1});
  auto& t = o.addComponent<TextMesh>();
  t.characterSize = 0.7f;
  t.textColor = Color::hex(0xFFD84A);
  t.outlineWidth = 0.16f;
  t.outlineColor = Color::hex(0x4A2A08);
  t.order = 20;
  o.addComponent<TextMeshController>().myText = "Goal reached!";
}

Task MainGameController::loseSoundAfterTimeUp() {
  co_await waitSeconds(2);
  playNormalSfx(loseSfx);
}

Task MainGameController::tournamentEndingAfterTimeUp() {
  co_await waitSeconds(0.5);
  tournamentEnding();
}

long long MainGameController::penaltyTotal() const {
  return static_cast<long long>(match(*this).penalties) * MatchState::kBinPenalty;
}

int MainGameController::tournamentScore() const {
  const long long penalty = penaltyTotal();
  const bool flawless = !match(*this).missedOrder && penalty == 0;
  long long score = static_cast<long long>(match(*this).money) + (flawless ? MatchState::kFlawlessBonus : 0) - penalty;
  if (score < 0) score = 0;
  if (score > INT32_MAX) score = INT32_MAX;
  return static_cast<int>(score);
}

void MainGameController::notePendingResult(int score) {
  if (match(*this).tutorial) return;
  if (auto m = TournamentService::of(engine()).currentMatch())
    engine().store().setNote(keys::kPendingResultNote, keys::pendingResultText({.matchId = m->matchId, .score = score}));
}

void MainGameController::tournamentEnding() {
  if (!match(*this).tutorial)
    if (CounterFinal* fc = finalCounter.get()) fc->stopFinalCountdown();
  setActive(gameoverPanelHolder, true);
  setText(customersServedUI, std::to_string(match(*this).served));
  const long long penalty = penaltyTotal();
  if (penalty == 0) {
    setText(totalPenaltiesUI, "0");
  } else {
    setText(totalPenaltiesUI, "-" + std::to_string(penalty));
    match(*this).missedOrder = true;
  }
  if (match(*this).missedOrder) {
    match(*this).flawlessBonus = 0;
    setText(perfectionBonusLabel, "Perfection Bonus (No screw ups):");
  } else {
    match(*this).flawlessBonus = MatchState::kFlawlessBonus;
  }
  setText(perfectionBonusUI, std::to_string(match(*this).flawlessBonus));
  finalMoney = tournamentScore();
  setText(gameoverPanelMoneyMadeUI, std::to_string(match(*this).money));
  setText(gameoverPanelFinalScoreUI, std::to_string(finalMoney / 10));
  sendCustomersAway();
  if (!match(*this).tutorial) submitScore();
  auto hooks = onGameoverPanelShown;
  for (auto& hook : hooks)
    if (hook) hook();
}

void MainGameController::tutorialEnding() {
  toggleMusic();
  endMatch();
  setText(timeText, "00:00");
  if (VoSfxPlayer* sfx = VoSfxPlayer::of(engine()))
    sfx->playEffect(engine().cosmeticRandom().range(4, 7), 1);
  setActive(gameoverPanelHolder, true);
  // What really happened in the kitchen; the tutorial has no score, so no
  // perfection bonus and no bar counting down to a hand-back.
  const long long penalty = static_cast<long long>(match(*this).penalties) * MatchState::kBinPenalty;
  setText(totalPenaltiesUI, penalty == 0 ? std::string("0") : "-" + std::to_string(penalty));
  setText(gameoverPanelMoneyMadeUI, std::to_string(match(*this).money));
  setText(gameoverPanelFinalScoreUI, "N/A");
  setText(customersServedUI, std::to_string(match(*this).served));
  if (UiText* bonus = perfectionBonusUI.get())
    if (Transform* row = bonus->transform().parent()) row->gameObject().setActive(false);
  if (GameObject* panel = gameoverPanelHolder.get())
    if (auto* score = panel->getComponent<ScoreScreenManager>())
      if (UiImage* bar = score->progressBar.get())
        if (Transform* frame = bar->transform().parent()) frame->gameObject().setActive(false);
  setText(endPanelLabelUI, "Congratulations!");
  setActive(submitScoreButton, false);
  setActive(retryButton, false);
  setActive(tutorialModeIndicatorUI, true);
  setActive(finalScoreBlockUI, false);
  if (UiText* done = tutorialIsCompletedUI.get()) done->gameObject().setActive(true);
  auto hooks = onGameoverPanelShown;
  for (auto& hook : hooks)
    if (hook) hook();
}

void MainGameController::saveCareerProgress() {
  PrefsStore& store = engine().store();
  const int level = keys::readCount(store, keys::kCareerLevelId, log::warn);
  const int advance = keys::readCount(store, keys::kUserLevelAdvance, log::warn);
  if (advance < level) store.setInt(keys::kUserLevelAdvance, advance + 1);
}

void MainGameController::sendCustomersAway() {
  for (GameObject* obj : engine().scene().findAllWithTag("customer"))
    if (auto* cc = obj->getComponent<CustomerController>()) cc->sendAway();
}

void MainGameController::submitScore() {
  Ref<MainGameController> self(this);
  const int score = finalMoney;
  // The engine's service delivers the answer on its pump, so it is there when the answer comes.
  TournamentService& service = TournamentService::of(engine());
  // The note made at time-up carries the score the back end is about to keep.
  notePendingResult(score);
  // Taken or refused, the back end has decided by the time the answer comes:
  // the note is done with either way.
  PrefsStore& store = engine().store();
  service.submitFinalScore(
      score, [&store] { store.setNote(keys::kPendingResultNote, ""); },
      [self, score, &service, &store](std::string reason) {
        store.setNote(keys::kPendingResultNote, "");
        if (MainGameController* c = self.get()) c->submitFailed(reason);
        else service.showResultsWithScore(score);
      });
}

void MainGameController::submitFailed(const std::string& reason) {
  log::info("MainGameController: score submission failed (" + reason + "); showing the service's results");
  TournamentService::of(engine()).showResultsWithScore(finalMoney);
}

void MainGameController::returnToTournament() {
  if (isAlreadyGone) return;
  isAlreadyGone = true;
  TournamentService::of(engine()).returnToLobby();
}

// ---------------------------------------------------------------- sound

void MainGameController::playNormalSfx(const audio::ClipPtr& clip) {
  playGated(*this, clip);
}

void MainGameController::playSfx(const audio::ClipPtr& clip) {
  if (!Feedback::of(engine()).sound) return;
  if (auto* src = gameObject().getComponent<AudioSource>()) src->playOneShot(clip);
}

void MainGameController::toggleMusic() {
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->toggleMusic();
}

// ---------------------------------------------------------------- dump

void MainGameController::dump(nlohmann::json& out) const {
  out["remainingTime"] = remainingTime;
  out["seconds"] = seconds;
  out["minutes"] = minutes;
  out["delay"] = delay;
  out["delayedStartTime"] = delayedStartTime;
  out["availableTime"] = availableTime;
  out["freeplayGoalBallance"] = freeplayGoalBallance;
  out["canCreateNewCustomer"] = canCreateNewCustomer;
  out["finalMoney"] = finalMoney;
  out["isAlreadyGone"] = isAlreadyGone;
  out["availableSeatForCustomers"] = availableSeatForCustomers;
  out["canSpawnSpecialCustomer"] = canSpawnSpecialCustomer;
  out["freeSeatIndex"] = freeSeatIndex;
  out["currentScreenRatio"] = currentScreenRatio;
  out["ratioDiff"] = ratioDiff;
  if (const GameObject* cam = mainCam.get())
    if (auto* c = cam->getComponent<Camera>()) out["cameraSize"] = c->orthographicSize;
  out["countdownObject"] = countdownObject.get() != nullptr;
}

}  // namespace ss
