// The match's event channel and state: handlers hear only their event, in the
// order they subscribed, and stop when their subscription goes (also in the
// middle of an event); the tutorial's step table moves on from events alone;
// a new engine starts a new match state with nothing to reset, and two
// engines side by side each keep their own match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Dump.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"
#include "tests/support/GameHarness.h"

namespace ss::test {
namespace {

TEST(MatchEvents, HandlersHearTheirEventInOrderAndStopWithTheirSubscription) {
  MatchEvents channel;
  std::vector<std::string> heard;
  Subscription first = channel.on<events::CandyGiven>([&](const events::CandyGiven&) { heard.push_back("first"); });
  auto second = std::make_unique<Subscription>(
      channel.on<events::CandyGiven>([&](const events::CandyGiven&) { heard.push_back("second"); }));
  Subscription paid = channel.on<events::CustomerPaid>([&](const events::CustomerPaid& e) { heard.push_back(std::to_string(e.amount)); });

  channel.emit(events::CandyGiven{});
  channel.emit(events::CustomerPaid{75});
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "75"}));

  heard.clear();
  second.reset();
  Subscription copy = first;  // a copy does not listen
  channel.emit(events::CandyGiven{});
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(first);
  EXPECT_FALSE(copy);
}

TEST(MatchEvents, AHandlerThatStopsAnotherDuringAnEventKeepsItFromRunning) {
  MatchEvents channel;
  int laterRuns = 0;
  Subscription later;
  Subscription stopper = channel.on<events::MatchEnded>([&](const events::MatchEnded&) { later.reset(); });
  later = channel.on<events::MatchEnded>([&](const events::MatchEnded&) { ++laterRuns; });
  channel.emit(events::MatchEnded{});
  EXPECT_EQ(laterRuns, 0);
  channel.emit(events::MatchEnded{});
  EXPECT_EQ(laterRuns, 0);
}

TEST(MatchEvents, ASubscriptionOutlivingItsChannelIsHarmless) {
  Subscription s;
  {
    MatchEvents channel;
    s = channel.on<events::PattyBurnt>([](const events::PattyBurnt&) {});
    EXPECT_TRUE(s);
  }
  EXPECT_FALSE(s);
  s.reset();
}

// A tutorial kitchen whose scripted customers stay out, at the given step.
void tutorialAt(GameHarness& h, int step) {
  h.store().setInt("IsTutorial", 1);
  h.load("Game");
  h.frames(2);
  ASSERT_TRUE(h.match().tutorial);
  h.match().scriptedCustomerPresent = true;
  h.match().tutorialStep = step;
}

TEST(MatchEvents, TheTutorialMovesOnFromTheEventItsStepAsksFor) {
  struct Case {
    int step;
    events::PieceLanded landed;
    int after;
  };
  const Case cases[] = {
      {3, {.ingredient = 5, .spot = events::Spot::Plate}, 4},                  // the tomato it asked for
      {3, {.ingredient = 4, .spot = events::Spot::Plate}, 3},                  // another piece
      {1, {.ingredient = 2, .spot = events::Spot::Grill}, 2},                  // the patty onto the grill
      {2, {.ingredient = 2, .spot = events::Spot::Plate}, 2},                  // a fresh patty is not the cooked one
      {2, {.ingredient = 2, .spot = events::Spot::Plate, .cooked = true}, 3},  // the cooked patty onto a plate
  };
  for (const Case& c : cases) {
    GameHarness h;
    tutorialAt(h, c.step);
    h.scene().service<MatchEvents>()->emit(c.landed);
    EXPECT_EQ(h.match().tutorialStep, c.after) << "from step " << c.step << ", ingredient " << c.landed.ingredient;
  }
}

TEST(MatchEvents, OutsideTheTutorialTheStepTableIgnoresEvents) {
  GameHarness h;
  h.load("Game");
  h.frames(2);
  ASSERT_FALSE(h.match().tutorial);
  h.scene().service<MatchEvents>()->emit(events::PieceLanded{.ingredient = 1, .spot = events::Spot::Plate});
  h.scene().service<MatchEvents>()->emit(events::CandyGiven{});
  EXPECT_EQ(h.match().tutorialStep, 0);
}

TEST(MatchState, ANewEngineStartsAFreshMatchStateWithNothingToReset) {
  {
    GameHarness first;
    first.match().money = 99;
    first.match().penalties = 3;
    first.match().itemInHand = true;
  }
  GameHarness second;
  const MatchState& m = MatchState::of(second.engine());
  EXPECT_EQ(m.money, 0);
  EXPECT_EQ(m.penalties, 0);
  EXPECT_FALSE(m.itemInHand);
  EXPECT_EQ(m.flawlessBonus, MatchState::kFlawlessBonus);
}

// Two engines at once, their frames interleaved: each plays its own match from
// its own seed, the first one's dump is what it would be alone, and money made
// in one shows in neither the other's state nor its dump.
TEST(MatchState, TwoEnginesSideBySideEachKeepTheirOwnMatch) {
  constexpr int kFrames = 420;  // past the start countdown, with the first customers in
  auto dumpOf = [](GameHarness& h) { return automation::buildDump(h.engine()); };
  std::string alone;
  {
    GameHarness h(21);
    h.load("Game");
    h.frames(kFrames);
    alone = dumpOf(h).dump();
  }

  GameHarness first(21), second(22);
  first.load("Game");
  second.load("Game");
  for (int i = 0; i < kFrames; ++i) {
    first.frame();
    second.frame();
  }
  EXPECT_EQ(dumpOf(first).dump(), alone) << "the engine beside it changed nothing in this one";
  EXPECT_NE(dumpOf(second).dump(), alone) << "another seed plays another match";

  first.match().money = 120;
  second.frame();
  EXPECT_EQ(second.match().money, 0);
  EXPECT_EQ(dumpOf(first)["statics"]["MainGameController"]["totalMoneyMade"], 120);
  EXPECT_EQ(dumpOf(second)["statics"]["MainGameController"]["totalMoneyMade"], 0);
}

// The sound and vibration switches and the players of music, effects and
// haptics are the engine's: a second engine starts silent, with nothing of the
// first left over and nothing to reset.
TEST(Feedback, SwitchesAndPlayersBelongToTheirEngine) {
  {
    GameHarness first;
    first.load("Game");
    const Feedback& f = Feedback::of(first.engine());
    EXPECT_TRUE(f.sound);  // a first run: every switch on
    EXPECT_TRUE(f.vibration);
    EXPECT_NE(VoMusicPlayer::of(first.engine()), nullptr);
    EXPECT_NE(VoSfxPlayer::of(first.engine()), nullptr);
    HapticsGate* haptics = HapticsGate::of(first.engine());
    ASSERT_NE(haptics, nullptr);
    const int before = first.engine().haptics().pulses();
    lightImpact(*haptics);
    EXPECT_EQ(first.engine().haptics().pulses(), before + 1);
  }
  GameHarness second;
  const Feedback& f = Feedback::of(second.engine());
  EXPECT_FALSE(f.sound);
  EXPECT_FALSE(f.vibration);
  EXPECT_EQ(VoMusicPlayer::of(second.engine()), nullptr);
  EXPECT_EQ(VoSfxPlayer::of(second.engine()), nullptr);
  EXPECT_EQ(HapticsGate::of(second.engine()), nullptr);
}

}  // namespace
}  // namespace ss::test
