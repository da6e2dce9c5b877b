// The match controller: set-up from the store, camera fit, clock and labels,
// customer creation, the end rules, coins and career progress, the final
// score, its submission and the hand-back to the tournament service.
#include "match/KitchenMatch.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "customers/Customer.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "match/Countdowns.h"
#include "scorescreen/ScoreScreen.h"
#include "matchmodel/MatchState.h"
#include "savedata/CareerRecord.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Audio.h"
#include "screenkit/MoneyEffects.h"
#include "tournament/PendingResult.h"
#include "tournament/TournamentService.h"
#include "tutorial/Tutorial.h"
#include "engine/lang/Language.h"
#include "engine/lang/Texts.h"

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

void KitchenMatch::endMatch() {
  const bool already = match(*this).finished;
  match(*this).finished = true;
  if (!already) tellMatch(scene(), events::MatchEnded{});
}

void KitchenMatch::awake() {
  if (MatchEvents* channel = scene().service<MatchEvents>())
    seatsFreed_ = channel->on<events::CustomerLeft>([this](const events::CustomerLeft& e) { setSeatFree(e.seat, true); });
  resetMatch();
  if (MatchEvents* channel = scene().service<MatchEvents>())
    timeline_.listen(*channel, MatchTimeline::of(engine()), match(*this));
  fitCameraToTallScreens();
}

bool KitchenMatch::seatFree(int seat) const {
  return seat >= 0 && seat < static_cast<int>(seatFree_.size()) && seatFree_[static_cast<size_t>(seat)];
}

void KitchenMatch::setSeatFree(int seat, bool free) {
  if (seat >= 0 && seat < static_cast<int>(seatFree_.size())) seatFree_[static_cast<size_t>(seat)] = free;
}

void KitchenMatch::resetMatch() {
  engine().setTargetFrameRate(60);

  match(*this).plateCapacity = MatchState::kPlateCapacity;
  match(*this).served = 0;
  match(*this).penalties = 0;
  match(*this).missedOrder = false;
  match(*this).money = 0;
  match(*this).finished = false;
  match(*this).started = false;
  setActive(settings.scorePanel, false);
  finalScore_ = 0;
  handedBack_ = false;
  clockSeconds_ = clockMinutes_ = 0;
  readyForCustomer_ = false;
  seatFree_.assign(settings.seatPositions.size(), true);

  PrefsStore& store = engine().store();
  readModeFromStore();
  MatchTimeline::of(engine()).clear(static_cast<float>(match(*this).timeLimit));

  match(*this).tutorial = store.getInt(keys::kIsTutorial) == 1;
  setActive(settings.tutorialBadge, match(*this).tutorial);
  // The tutorial has no start countdown: it is on at once.
  setActive(settings.countdown, !match(*this).tutorial);
  if (match(*this).tutorial) match(*this).started = true;
  placeTopBar();
  // The kitchen's bought upgrades, except in a tournament match: every entrant
  // plays that one in the standard kitchen.
  for (size_t j = 0; j < settings.upgrades.size(); ++j)
    setActive(settings.upgrades[j],
              !match(*this).tournament() && store.getInt(keys::shopItem(static_cast<int>(j) + 1)) == 1);

  match(*this).scriptedCustomerPresent = false;
  match(*this).scriptedCustomerToReplace = 0;
  specialsAllowed_.assign(specialsAllowed_.size(), true);
}

// The top bar and the money pill sit at their usual place; on a tall screen
// the coins fly to a target moved to where the money pill shows there.
void KitchenMatch::placeTopBar() {
  auto placeCoinTarget = [&](float x) {
    if (GameObject* t = settings.coinTarget.get()) {
      Vec3 p = t->transform().position();
      t->transform().setPosition({x, 5.536f, p.z});
    }
  };
  RectTransform* bar = settings.topBar.get();
  RectTransform* coins = settings.coinsPill.get();
  if (!isTallScreen()) {
    if (bar) bar->anchoredPosition = {55, 0};
    if (coins) coins->anchoredPosition = {55, -50};
  } else if (match(*this).tutorial) {
    placeCoinTarget(0.6f);
  } else {
    if (bar) bar->anchoredPosition.x = 55;
    placeCoinTarget(1.457f);
    if (coins) coins->anchoredPosition.x = 55;
  }
}

void KitchenMatch::readModeFromStore() {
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
    match(*this).goal = settings.freePlayGoal;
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
    secondsAvailable_ = time;
    const float best = store.getFloat(keys::levelTime(keys::readCount(store, keys::kCareerLevelId, log::warn)), -1.f);
    careerBestBefore_ = std::isfinite(best) && best > 0 ? best : -1.f;
    match(*this).candyAllowed = store.getInt(keys::kCanUseCandy) == 1;
  } else {
    secondsAvailable_ = match(*this).timeLimit;
    match(*this).candyAllowed = true;
    setActive(settings.goalPill, false);
  }
}

void KitchenMatch::fitCameraToTallScreens() {
  Camera* cam = engine().scene().mainCamera();
  camera_ = cam ? &cam->gameObject() : nullptr;
  screenRatio_ = static_cast<float>(engine().screenHeight()) / (static_cast<float>(engine().screenWidth()) + 0.001f);
  ratioOverUsual_ = screenRatio_ - settings.screenRatio;
  if (cam && ratioOverUsual_ > 0.2f) cam->orthographicSize = settings.cameraSize + 2.5f * ratioOverUsual_;
}

bool KitchenMatch::isTallScreen() const {
  if (engine().screenWidth() <= 0) return false;
  double ratio = static_cast<double>(engine().screenHeight()) / static_cast<double>(engine().screenWidth());
  return roundHalfEven(ratio * 100.0) / 100.0 >= 2.0;
}

void KitchenMatch::start() { startCoroutine(firstFrameSequence()); }

Task KitchenMatch::firstFrameSequence() {
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->unmuteMusic();
  if (GameObject* cd = settings.countdown.get(); cd && cd->activeSelf()) co_await waitSeconds(settings.countdownSeconds);
  co_await waitSeconds(1);
  readyForCustomer_ = true;
}

void KitchenMatch::startAfterCountdown() {
  match(*this).started = true;
  if (GameObject* cd = settings.countdown.get()) engine().scene().destroy(*cd);
}

// ---------------------------------------------------------------- the frame

void KitchenMatch::update() {
  if (!match(*this).finished) {
    runClock();
    showFigures();
    applyEndRules();
    timeline_.sample();
  }
  if (readyForCustomer_ && !match(*this).finished) seatNextCustomer();
  if (match(*this).money < 0) match(*this).money = 0;
}

void KitchenMatch::seatNextCustomer() {
  freeSeats_.clear();
  for (size_t i = 0; i < seatFree_.size(); ++i)
    if (seatFree_[i]) freeSeats_.push_back(static_cast<int>(i));
  if (freeSeats_.empty()) return;
  const int free = static_cast<int>(freeSeats_.size());
  if (match(*this).tutorial) {
    // The tutorial sits its customer on the second free seat.
    if (free >= 2) createCustomer(freeSeats_[1]);
  } else {
    int pick = TournamentService::of(engine()).sharedRandomInt(0, free);
    createCustomer(freeSeats_[static_cast<size_t>(pick)]);
  }
}

void KitchenMatch::createCustomer(int seat) {
  if (seat < 0 || seat >= static_cast<int>(settings.seatPositions.size()) || seat >= static_cast<int>(seatFree_.size()))
    return;
  GameObject* tmpl = nullptr;
  if (match(*this).tutorial) {
    if (match(*this).scriptedCustomerPresent) return;
    // A scripted customer who left unserved comes again before the script goes on.
    const int index = match(*this).scriptedCustomerToReplace >= 1 ? match(*this).scriptedCustomerToReplace - 1
                                                             : Tutorial::scriptedCustomerDue(match(*this));
    if (index < 0 || index >= static_cast<int>(settings.tutorialCustomers.size())) return;  // none belongs to this step
    tmpl = settings.tutorialCustomers[static_cast<size_t>(index)].get();
    if (!tmpl) return;
    match(*this).scriptedCustomerPresent = true;
    match(*this).scriptedCustomerToReplace = 0;
  } else {
    const auto& customers = settings.customers;
    if (customers.empty()) return;
    int k = TournamentService::of(engine()).sharedRandomInt(0, static_cast<int>(customers.size()));
    if (k >= 8 && k <= 10) {
      size_t special = static_cast<size_t>(k - 8);
      if (special >= specialsAllowed_.size() || !specialsAllowed_[special]) return;
      // Once one special customer has come, none of the three comes again.
      stopSpecialCustomers();
    }
    tmpl = customers[static_cast<size_t>(k)].get();
    if (!tmpl) return;
  }

  readyForCustomer_ = false;
  startCoroutine(restBeforeNextCustomer());
  seatCustomer(*tmpl, seat);
}

Customer* KitchenMatch::seatCustomer(GameObject& tmpl, int seat, float startX) {
  seatFree_[static_cast<size_t>(seat)] = false;
  const Vec3 seatPos = settings.seatPositions[static_cast<size_t>(seat)];
  GameObject& customer = engine().scene().instantiate(tmpl, Vec3{startX, seatPos.y, 0.2f}, Vec3{0, 180, 0});
  auto* diner = customer.getComponent<Customer>();
  if (diner) diner->takeSeat(seat, seatPos);
  return diner;
}

void KitchenMatch::stopSpecialCustomers() { specialsAllowed_.assign(specialsAllowed_.size(), false); }

Task KitchenMatch::restBeforeNextCustomer() {
  co_await waitSeconds(settings.customerGapSeconds);
  readyForCustomer_ = true;
}

void KitchenMatch::runClock() {
  if (match(*this).finished) return;
  const float t = engine().timeSinceLevelLoad();
  if (settings.countdown.get()) {
    match(*this).clock = static_cast<float>(secondsAvailable_) - t;
    setText(settings.timeText, "02 : 00");
    return;
  }
  int c = 0;
  if (match(*this).mode == keys::kModeFreeplay) {
    match(*this).clock = t;
    c = ceilSeconds(t);
  } else if (match(*this).mode == keys::kModeCareer) {
    match(*this).clock = static_cast<float>(secondsAvailable_) - t;
    c = ceilSeconds(static_cast<float>(secondsAvailable_) - t);
  } else if (match(*this).mode == keys::kModeChallenge) {
    match(*this).clock = static_cast<float>(secondsAvailable_) - t + settings.countdownSeconds;
    c = ceilSeconds(match(*this).clock);
  } else {
    return;
  }
  clockSeconds_ = c % 60;
  clockMinutes_ = c / 60;
  if (match(*this).mode == keys::kModeChallenge && clockMinutes_ <= 0 && clockSeconds_ == 5 && !match(*this).tutorial)
    if (CounterFinal* fc = settings.finalCountdown.get()) fc->startFinalCountdown();
  clockText_ = twoDigits(clockMinutes_) + " : " + twoDigits(clockSeconds_);
  setText(settings.timeText, clockText_);
}

void KitchenMatch::showFigures() {
  const bool noGoal = match(*this).mode == keys::kModeChallenge;
  const FiguresShown now{match(*this).money, noGoal ? 0 : match(*this).goal, noGoal, &lang::current()};
  if (now == figuresShown_) return;
  figuresShown_ = now;
  setText(settings.moneyText, lang::money(now.money));
  setText(settings.goalText, noGoal ? tr("N/A") : lang::money(now.goal));
}

// ---------------------------------------------------------------- the end

void KitchenMatch::applyEndRules() {
  const MatchState& m = match(*this);
  if (m.finished) return;
  const bool career = m.mode == keys::kModeCareer;
  const bool goalMet = m.money >= m.goal;
  // A goal reached in the very frame the clock runs out counts as won: the
  // money is there, and the match must not be left without an outcome.
  if (career && goalMet) winCareerLevel();
  else if (career && m.clock <= 0) loseCareerLevel();
  // Free play goes on past its goal.
  else if (m.mode == keys::kModeFreeplay && goalMet) celebrateGoalOnce();
  // The tutorial runs on its script, never on the clock: a slow first player
  // must not meet a time-up panel with zeros.
  else if (m.mode == keys::kModeChallenge && m.clock <= 0 && !m.tutorial) endOnTimeUp();
  else if (m.tutorialFinished) tutorialEnding();
}

void KitchenMatch::winCareerLevel() {
  PrefsStore& store = engine().store();
  {
    // The level, its prize and its time are one result: on disk together or not at all.
    PrefsStore::Batch result(store);
    saveCareerProgress();
    keys::creditCoins(store, keys::readCount(store, keys::kCareerPrize, log::warn), log::warn);
    keys::recordLevelTime(store, keys::readCount(store, keys::kCareerLevelId, log::warn), engine().timeSinceLevelLoad());
  }
  endMatch();
  setActive(settings.endPlane, true);
  playNormalSfx(settings.winSfx);
}

void KitchenMatch::loseCareerLevel() {
  toggleMusic();
  endMatch();
  setActive(settings.endPlane, true);
  playNormalSfx(settings.timeUpSfx);
  startCoroutine(loseSoundAfterTimeUp());
}

// The goal is celebrated once, with the win sound and a rising "Goal
// reached!", not played again every frame.
void KitchenMatch::celebrateGoalOnce() {
  if (freePlayGoalCelebrated_) return;
  freePlayGoalCelebrated_ = true;
  playNormalSfx(settings.winSfx);
  celebrateGoal();
}

// A tournament match's time is up: the coins are kept at once, the score
// panel follows half a second later.
void KitchenMatch::endOnTimeUp() {
  toggleMusic();
  playNormalSfx(settings.timeUpSfx);
  endMatch();
  {
    // A penalty taken earlier in this frame may have left the money below 0
    // until the floor at the end of the frame: it must not take coins away.
    // The coins and the note of the result still to be entered are one write.
    PrefsStore& store = engine().store();
    PrefsStore::Batch result(store);
    keys::creditCoins(store, match(*this).money, log::warn);
    notePendingResult(tournamentScore());
  }
  setText(settings.timeText, "00:00");
  startCoroutine(tournamentEndingAfterTimeUp());
}

void KitchenMatch::celebrateGoal() {
  GameObject& o = engine().scene().create("GoalReachedText");
  o.transform().setPosition({0, 2.2f, -0.8f});
  o.transform().setLocalScale({0.1f, 0.1f, 1});
  auto& t = o.addComponent<TextMesh>();
  t.characterSize = 0.7f;
  t.textColor = Color::hex(0xFFD84A);
  t.outlineWidth = 0.16f;
  t.outlineColor = Color::hex(0x4A2A08);
  t.maxWidth = 5.0f;  // across the kitchen, clear of its sides
  t.order = 20;
  o.addComponent<RisingMoneyText>().setText(tr("Goal reached!"));
}

Task KitchenMatch::loseSoundAfterTimeUp() {
  co_await waitSeconds(2);
  playNormalSfx(settings.loseSfx);
}

Task KitchenMatch::tournamentEndingAfterTimeUp() {
  co_await waitSeconds(0.5);
  tournamentEnding();
}

long long KitchenMatch::penaltyTotal() const {
  return static_cast<long long>(match(*this).penalties) * MatchState::kBinPenalty;
}

int KitchenMatch::tournamentScore() const {
  const long long penalty = penaltyTotal();
  const bool flawless = !match(*this).missedOrder && penalty == 0;
  long long score = static_cast<long long>(match(*this).money) + (flawless ? MatchState::kFlawlessBonus : 0) - penalty;
  if (score < 0) score = 0;
  if (score > INT32_MAX) score = INT32_MAX;
  return static_cast<int>(score);
}

void KitchenMatch::notePendingResult(int score) {
  if (match(*this).tutorial) return;
  TournamentService& service = TournamentService::of(engine());
  if (auto m = service.currentMatch())
    engine().store().setNote(keys::kPendingResultNote,
                             keys::pendingResultText({.matchId = m->matchId,
                                                      .score = score,
                                                      .run = service.recordedRun(m->matchId).value_or(std::string())}));
}

void KitchenMatch::tournamentEnding() {
  if (!match(*this).tutorial)
    if (CounterFinal* fc = settings.finalCountdown.get()) fc->stopFinalCountdown();
  setActive(settings.scorePanel, true);
  setText(settings.servedText, lang::number(match(*this).served, lang::Grouping::FromFiveDigits));
  const long long penalty = penaltyTotal();
  if (penalty == 0) {
    setText(settings.penaltiesText, "0");
  } else {
    setText(settings.penaltiesText, lang::number(-static_cast<int64_t>(penalty), lang::Grouping::FromFiveDigits));
    match(*this).missedOrder = true;
  }
  if (match(*this).missedOrder) {
    match(*this).flawlessBonus = 0;
    setText(settings.bonusLabel, tr("Perfection Bonus (No screw ups):"));
  } else {
    match(*this).flawlessBonus = MatchState::kFlawlessBonus;
  }
  setText(settings.bonusText, lang::number(match(*this).flawlessBonus, lang::Grouping::FromFiveDigits));
  finalScore_ = tournamentScore();
  setText(settings.moneyMadeText, lang::number(match(*this).money, lang::Grouping::FromFiveDigits));
  setText(settings.finalScoreText, lang::number(finalScore_ / 10, lang::Grouping::FromFiveDigits));
  sendCustomersAway();
  if (!match(*this).tutorial) submitScore();
  showScorePanel();
}

void KitchenMatch::tutorialEnding() {
  toggleMusic();
  endMatch();
  setText(settings.timeText, "00:00");
  if (VoSfxPlayer* sfx = VoSfxPlayer::of(engine()))
    sfx->playEffect(engine().cosmeticRandom().range(4, 7), 1);
  setActive(settings.scorePanel, true);
  // What really happened in the kitchen; the tutorial has no score, so no
  // perfection bonus and no bar counting down to a hand-back.
  const long long penalty = penaltyTotal();
  setText(settings.penaltiesText, lang::number(-static_cast<int64_t>(penalty), lang::Grouping::FromFiveDigits));
  setText(settings.moneyMadeText, lang::number(match(*this).money, lang::Grouping::FromFiveDigits));
  setText(settings.finalScoreText, tr("N/A"));
  setText(settings.servedText, lang::number(match(*this).served, lang::Grouping::FromFiveDigits));
  if (UiText* bonus = settings.bonusText.get())
    if (Transform* row = bonus->transform().parent()) row->gameObject().setActive(false);
  if (GameObject* panel = settings.scorePanel.get())
    if (auto* score = panel->getComponent<ScoreScreen>()) score->hideReturnBar();
  setText(settings.scorePanelTitle, tr("Congratulations!"));
  setActive(settings.submitButton, false);
  setActive(settings.retryButton, false);
  setActive(settings.tutorialBadge, true);
  setActive(settings.finalScoreBlock, false);
  if (UiText* done = settings.tutorialCompleted.get()) done->gameObject().setActive(true);
  showScorePanel();
}

// The panel's listeners, from a copy: a listener may change the list.
void KitchenMatch::showScorePanel() {
  auto hooks = settings.onScorePanelShown;
  for (auto& hook : hooks)
    if (hook) hook();
}

void KitchenMatch::saveCareerProgress() {
  PrefsStore& store = engine().store();
  const int level = keys::readCount(store, keys::kCareerLevelId, log::warn);
  const int advance = keys::readCount(store, keys::kUserLevelAdvance, log::warn);
  if (advance < level) store.setInt(keys::kUserLevelAdvance, advance + 1);
}

void KitchenMatch::sendCustomersAway() {
  for (GameObject* obj : engine().scene().findAllWithTag("customer"))
    if (auto* diner = obj->getComponent<Customer>()) diner->sendAway();
}

void KitchenMatch::submitScore() {
  Ref<KitchenMatch> self(this);
  const int score = finalScore_;
  // The engine's service delivers the answer on its pump, so it is there when the answer comes.
  TournamentService& service = TournamentService::of(engine());
  // The note made at time-up already carries this score and the run up to
  // then: it stays as it is until the back end has the entry.
  // Taken or refused, the back end has decided by the time the answer comes:
  // the note is done with either way.
  PrefsStore& store = engine().store();
  service.submitFinalScore(
      score, [&store] { store.setNote(keys::kPendingResultNote, ""); },
      [self, score, &service, &store](std::string reason) {
        store.setNote(keys::kPendingResultNote, "");
        if (KitchenMatch* c = self.get()) c->submitFailed(reason);
        else service.showResultsWithScore(score);
      });
}

void KitchenMatch::submitFailed(const std::string& reason) {
  log::info("MainGameController: score submission failed (" + reason + "); showing the service's results");
  TournamentService::of(engine()).showResultsWithScore(finalScore_);
}

void KitchenMatch::returnToTournament() {
  if (handedBack_) return;
  handedBack_ = true;
  TournamentService::of(engine()).returnToLobby();
}

// ---------------------------------------------------------------- sound

void KitchenMatch::playNormalSfx(const audio::ClipPtr& clip) {
  playGated(*this, clip);
}

void KitchenMatch::toggleMusic() {
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->toggleMusic();
}

// ---------------------------------------------------------------- dump

void KitchenMatch::dump(nlohmann::json& out) const {
  out["remainingTime"] = clockText_;
  out["seconds"] = clockSeconds_;
  out["minutes"] = clockMinutes_;
  out["delay"] = settings.customerGapSeconds;
  out["delayedStartTime"] = settings.countdownSeconds;
  out["availableTime"] = secondsAvailable_;
  out["freeplayGoalBallance"] = settings.freePlayGoal;
  out["canCreateNewCustomer"] = readyForCustomer_;
  out["finalMoney"] = finalScore_;
  out["isAlreadyGone"] = handedBack_;
  out["availableSeatForCustomers"] = seatFree_;
  out["canSpawnSpecialCustomer"] = specialsAllowed_;
  out["freeSeatIndex"] = freeSeats_;
  out["currentScreenRatio"] = screenRatio_;
  out["ratioDiff"] = ratioOverUsual_;
  if (const GameObject* cam = camera_.get())
    if (auto* c = cam->getComponent<Camera>()) out["cameraSize"] = c->orthographicSize;
  out["countdownObject"] = settings.countdown.get() != nullptr;
}

}  // namespace ss
