// A tournament match from scene load to the hand-back, with no input: the
// opening countdown, the clock, the customer rhythm, time-up, coins, the
// submitted score and the score screen.
#include "engine/core/InputRouter.h"
#include "MatchFixture.h"
#include "matchmodel/MatchState.h"

namespace ss::test {

namespace {
int screenOpens = 0;
}

TEST_F(MatchTest, TournamentMatchRunsFromCountdownToHandBack) {
  harness(11);
  screenOpens = 0;
  TournamentService::of(h().engine()).setScreenHost([] { ++screenOpens; });
  h().store().setInt("PlayerMoney", 40);
  h().load("Game");
  KitchenMatch& c = mgc();
  ASSERT_TRUE(TournamentService::of(h().engine()).matchInProgress());
  EXPECT_EQ(match().mode, "CHALLENGE");
  EXPECT_FALSE(match().tutorial);

  // The countdown: the clock shows the fixed label and the kitchen is closed until 3.6 s.
  h().seconds(3.5);
  EXPECT_EQ(c.settings.timeText->text, "02 : 00");
  EXPECT_FALSE(match().started);
  EXPECT_TRUE(c.settings.countdown.get() != nullptr);
  // A first run switches sound on, so all three voices have spoken.
  EXPECT_EQ(c.settings.countdown->getComponent<AudioSource>()->oneShots(), 3);
  h().seconds(0.2);
  EXPECT_TRUE(match().started);
  EXPECT_EQ(c.settings.countdown.get(), nullptr);
  EXPECT_EQ(c.settings.timeText->text, "02 : 00");  // 120 - 3.7 + 3, rounded up
  EXPECT_EQ(c.settings.goalText->text, "N/A");
  EXPECT_FALSE(c.settings.goalPill->activeSelf());

  // The first customer comes at 4 s.
  EXPECT_FALSE(c.readyForCustomer());
  EXPECT_TRUE(h().scene().findComponents<Customer>().empty());
  h().seconds(0.35);
  if (c.settings.customers.empty()) EXPECT_TRUE(c.readyForCustomer());
  else EXPECT_EQ(h().scene().findComponents<Customer>().size(), 1u);

  h().until([&] { return c.settings.timeText->text == "01 : 00"; }, 60);
  EXPECT_NEAR(h().engine().timeSinceLevelLoad(), 63.0, 0.05);

  // Some money to credit, as if customers had paid.
  match().money = 2000;
  h().until([&] { return c.settings.finalCountdown->running(); }, 60);
  EXPECT_NEAR(h().engine().timeSinceLevelLoad(), 118.0, 0.05);
  AudioSource* beep = c.settings.finalCountdown->settings.source.get();
  ASSERT_NE(beep, nullptr);
  h().seconds(0.9);  // many frames of the same fifth-last second
  EXPECT_EQ(beep->plays(), 1);

  const double endedAt = runToEnd(10);
  EXPECT_NEAR(endedAt, 123.0, 1.5 / 60);
  EXPECT_EQ(c.settings.timeText->text, "00:00");
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 2040);
  EXPECT_TRUE(TournamentService::of(h().engine()).submissions().empty());  // submitted 0.5 s later

  h().seconds(0.55);
  EXPECT_TRUE(c.settings.scorePanel->activeSelf());
  EXPECT_FALSE(c.settings.finalCountdown->gameObject().activeSelf());
  EXPECT_FALSE(beep->isPlaying());
  ASSERT_EQ(TournamentService::of(h().engine()).submissions().size(), 1u);
  EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].kind, TournamentService::Submission::Kind::Submitted);
  EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].score, c.finalScore());
  EXPECT_EQ(c.finalScore(), 2000 + match().flawlessBonus);
  EXPECT_TRUE(h().scene().findAllWithTag("customer").empty());

  // The score screen: lines, roll, pop, submit button, five-second bar, hand-back.
  EXPECT_EQ(screenOpens, 0);
  h().seconds(3.0 + 1.5 + 0.2 + 0.5 + 2.0);
  EXPECT_EQ(c.settings.submitButton->transform().localScale().x, 1.0f);
  EXPECT_EQ(c.settings.finalScoreText->text, std::to_string(c.finalScore() / 10));
  auto* score = c.settings.scorePanel->getComponent<ScoreScreen>();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->settings.finalScoreText->text, std::to_string(c.finalScore()));
  EXPECT_GT(score->settings.returnBar->fillAmount, 0.2f);
  EXPECT_LT(score->settings.returnBar->fillAmount, 0.8f);
  // The player presses Submit while the bar fills: that hands back, and the bar's own call later does nothing.
  h().press("SubmitScoreButton");
  EXPECT_EQ(screenOpens, 1);
  EXPECT_TRUE(c.handedBack());
  h().seconds(6);
  EXPECT_EQ(screenOpens, 1);
  EXPECT_FALSE(TournamentService::of(h().engine()).matchInProgress());
}

TEST_F(MatchTest, StartCountdownSpeaksEachNumberWithSoundOn) {
  harness(12);
  Feedback::of(h().engine()).sound = true;
  h().load("Game");
  AudioSource* voice = mgc().settings.countdown->getComponent<AudioSource>();
  h().seconds(0.1);
  EXPECT_EQ(voice->oneShots(), 1);
  EXPECT_EQ(voice->lastPlayed(), "count3");
  h().seconds(1.2);
  EXPECT_EQ(voice->lastPlayed(), "count2");
  h().seconds(1.2);
  EXPECT_EQ(voice->oneShots(), 3);
  EXPECT_EQ(voice->lastPlayed(), "count1");
}

TEST_F(MatchTest, ScoreScreenHandsBackByItselfOnce) {
  harness(3);
  screenOpens = 0;
  TournamentService::of(h().engine()).setScreenHost([] { ++screenOpens; });
  match().timeLimit = 8;
  h().load("Game");
  runToEnd(20);
  KitchenMatch& c = mgc();
  // 0.5 s to the panel, 3.0 + roll 1.5 + pop 0.2 + button 0.5, then 5.1 s of bar.
  h().seconds(0.5 + 3.0 + 1.5 + 0.2 + 0.5 + 5.0);
  EXPECT_EQ(screenOpens, 0);
  h().seconds(0.3);
  EXPECT_EQ(screenOpens, 1);
  EXPECT_TRUE(c.handedBack());
  // The kitchen behind the panel takes no press: the panel takes the point
  // before the world's ray test (which would find the bin).
  const Vec2 bin = h().screenPointOf("TrashBin");
  auto behind = Physics::raycast(h().engine(), bin);
  ASSERT_TRUE(behind.has_value());
  EXPECT_EQ(behind->object->name, "TrashBin");
  EXPECT_TRUE(h().engine().router().interfaceTakes(bin));
  EXPECT_FALSE(h().engine().router().worldHit(bin).has_value());
  h().press("SubmitScoreButton");
  c.returnToTournament();
  EXPECT_EQ(screenOpens, 1);
}

TEST_F(MatchTest, FailedSubmissionFallsBackToTheServiceResults) {
  harness(5);
  match().timeLimit = 6;
  TournamentService::of(h().engine()).failNextSubmission("network down");
  h().load("Game");
  runToEnd(20);
  match().money = 0;
  h().seconds(1);
  ASSERT_EQ(TournamentService::of(h().engine()).submissions().size(), 1u);
  EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].kind, TournamentService::Submission::Kind::ResultsShown);
  EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].score, mgc().finalScore());
}

TEST_F(MatchTest, SeededRunsCreateTheSameCustomersOnTheSameSeats) {
  auto run = [&](uint64_t seed) {
    seenCustomers.clear();
    harness(seed);
    h().load("Game");
    for (int i = 0; i < 60 * 60; ++i) {
      h().frame();
      watchCustomers();
    }
    return customerLog();
  };
  const auto first = run(21);
  const auto again = run(21);
  if (mgc().settings.customers.empty()) GTEST_SKIP() << "no customer templates in this build";
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first, again);
  const auto other = run(22);
  EXPECT_NE(first, other);
  // At most one every 6 s from 4 s on: no more than 10 in the first minute.
  EXPECT_LE(first.size(), 10u);
}

TEST_F(MatchTest, PausedTimeFreezesTheClockAndTheCustomerRhythm) {
  harness(8);
  h().load("Game");
  KitchenMatch& c = mgc();
  h().seconds(10);
  const std::string clock = c.settings.timeText->text;
  const float gameTime = match().clock;
  const bool canCreate = c.readyForCustomer();
  auto seats = [&] {
    std::vector<bool> free;
    for (int i = 0; i < c.seatCount(); ++i) free.push_back(c.seatFree(i));
    return free;
  };
  const auto freeSeats = seats();
  h().engine().setTimeScale(0);
  h().seconds(20);
  EXPECT_EQ(c.settings.timeText->text, clock);
  EXPECT_EQ(match().clock, gameTime);
  EXPECT_EQ(c.readyForCustomer(), canCreate);
  EXPECT_EQ(seats(), freeSeats);
  h().engine().setTimeScale(1);
  h().seconds(2);
  EXPECT_NE(c.settings.timeText->text, clock);
  EXPECT_LT(match().clock, gameTime);
}

TEST_F(MatchTest, AllSeatsTakenHoldsCustomersBack) {
  harness(9);
  h().load("Game");
  KitchenMatch& c = mgc();
  h().seconds(3.9);
  for (int i = 0; i < c.seatCount(); ++i) c.setSeatFree(i, false);
  h().seconds(20);
  EXPECT_TRUE(c.readyForCustomer());  // waiting for a seat, not for the rhythm
  if (c.settings.customers.empty()) return;
  const size_t before = h().scene().findComponents<Customer>().size();
  c.setSeatFree(2, true);
  h().frame();
  EXPECT_EQ(h().scene().findComponents<Customer>().size(), before + 1);
  EXPECT_FALSE(c.seatFree(2));
  EXPECT_FALSE(c.readyForCustomer());
}

}  // namespace ss::test

namespace ss::test {

TEST_F(MatchTest, AtMostOneSpecialCustomerPerMatch) {
  harness(23);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  KitchenMatch& c = mgc();
  ASSERT_GE(c.settings.customers.size(), 11u);
  auto kindOfTemplate = [](GameObject* t) { return kindOf(*t->getComponent<Customer>()); };
  std::vector<std::string> special;
  for (size_t k = 8; k <= 10; ++k) special.push_back(kindOfTemplate(c.settings.customers[k].get()));
  for (size_t k = 0; k < 8; ++k) {
    for (const auto& s : special) {
      ASSERT_NE(kindOfTemplate(c.settings.customers[k].get()), s) << "special customers need looks of their own";
    }
  }
  int specials = 0;
  for (int i = 0; i < 60 * 300; ++i) {
    h().frame();
    const size_t before = seenCustomers.size();
    watchCustomers();
    for (size_t n = before; n < seenCustomers.size(); ++n) {
      const std::string& entry = seenCustomers[n].second.first;
      for (const auto& s : special) {
        if (entry.rfind(s + " ", 0) == 0) {
          ++specials;
          // Once one has come, none of the three may come again.
          EXPECT_EQ(c.specialsAllowed(), (std::vector<bool>{false, false, false}));
        }
      }
    }
  }
  EXPECT_GE(seenCustomers.size(), 15u);
  EXPECT_EQ(specials, 1);  // with 40 customers a special one all but surely comes; this seed's does
}

// The score screen says what its star figure is, and Retry starts the next
// entry from the lobby at once, where Submit goes back to the lobby's results.
TEST_F(MatchTest, RetryOnTheScoreScreenStartsANewEntry) {
  for (bool retry : {false, true}) {
    SCOPED_TRACE(retry ? "Retry" : "Submit");
    harness(4);
    Engine& e = h().engine();
    TournamentService::of(e).setScreenHost([&e] { e.loadScene("TournamentLobby"); });
    match().timeLimit = 8;
    h().load("Game");
    runToEnd(20);
    h().seconds(0.5 + 3.0 + 1.5 + 0.2 + 0.6);  // the buttons are in
    EXPECT_EQ(text("FinalScorePointsText"), std::to_string(mgc().finalScore() / 10));
    EXPECT_EQ(text("FinalScorePointsCaption"), "a star per 10 points");
    ASSERT_EQ(TournamentService::of(e).submissions().size(), 1u);
    const std::uint64_t played = TournamentService::of(e).submissions()[0].matchId;
    h().press(retry ? "RetryButton" : "SubmitScoreButton");
    h().frames(3);
    if (retry) {
      EXPECT_EQ(h().scene().name(), "Game");
      ASSERT_TRUE(TournamentService::of(e).currentMatch().has_value());
      EXPECT_NE(TournamentService::of(e).currentMatch()->matchId, played) << "a new entry";
    } else {
      EXPECT_EQ(h().scene().name(), "TournamentLobby");
      EXPECT_FALSE(TournamentService::of(e).matchInProgress());
    }
  }
}

// The sound switch silences every sound effect: with it off, the final
// countdown and the score screen are as quiet as the rest of the match.
TEST_F(MatchTest, TheSoundSwitchSilencesTheFinalCountdownAndTheScoreScreen) {
  for (bool sound : {true, false}) {
    SCOPED_TRACE(sound ? "sound on" : "sound off");
    harness(5);
    Feedback::of(h().engine()).sound = true;
    h().store().setInt("Inited", 1);
    h().store().setInt("SoundState", sound ? 1 : 0);
    match().timeLimit = 8;
    h().load("Game");
    KitchenMatch& c = mgc();
    runToEnd(20);
    h().seconds(0.5 + 3.0 + 1.5 + 0.5);
    AudioSource* beeps = c.settings.finalCountdown->settings.source.get();
    auto* score = c.settings.scorePanel->getComponent<ScoreScreen>();
    ASSERT_NE(beeps, nullptr);
    ASSERT_NE(score->settings.source.get(), nullptr);
    const int heard = beeps->plays() + beeps->oneShots() + score->settings.source->plays() + score->settings.source->oneShots();
    if (sound) EXPECT_GT(heard, 0);
    else EXPECT_EQ(heard, 0);
  }
}

}  // namespace ss::test
