// The kitchen's pause through its 3D buttons: time stands still and comes
// back, Restart asks before the money made is thrown away, and a tournament
// match can be left but not started over.
#include "MatchFixture.h"

#include "kitchen/KitchenStations.h"
#include "matchmodel/MatchState.h"

namespace ss::test {

TEST_F(MatchTest, PauseButtonFreezesTheMatchAndResumeRestoresIt) {
  harness(71);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  KitchenMatch& c = mgc();
  h().seconds(8);
  h().press("PauseBtn");
  EXPECT_EQ(h().engine().timeScale(), 0.0f);
  ASSERT_TRUE(h().exists("PausePlane"));
  EXPECT_TRUE(h().exists("Btn-Restart"));
  const std::string clock = c.settings.timeText->text;
  h().seconds(5);
  EXPECT_EQ(c.settings.timeText->text, clock);
  h().press("Btn-Resume");
  EXPECT_EQ(h().engine().timeScale(), 1.0f);
  EXPECT_FALSE(h().exists("PausePlane"));
  h().seconds(2);
  EXPECT_NE(c.settings.timeText->text, clock);
  h().press("PauseBtn");
  const std::string clock2 = c.settings.timeText->text;
  h().press("Btn-Restart");
  // Starting over asks first; staying keeps the match paused as it was.
  ASSERT_TRUE(h().exists("LeaveMatchCard"));
  EXPECT_EQ(h().scene().find("LeaveMatchCardTitle")->getComponent<UiText>()->text, "Restart the match?");
  EXPECT_EQ(h().scene().find("LeaveMatchButton")->getComponent<UiImage>()->sprite, h().engine().sprites().find("card/btn-restart"));
  h().press("KeepPlayingButton");
  h().frame();
  EXPECT_FALSE(h().exists("LeaveMatchCard"));
  EXPECT_EQ(h().engine().timeScale(), 0.0f);
  EXPECT_EQ(c.settings.timeText->text, clock2);
  EXPECT_GT(h().engine().timeSinceLevelLoad(), 9.0f);
  h().press("Btn-Restart");
  h().press("LeaveMatchButton");
  h().frame();
  EXPECT_EQ(h().engine().timeScale(), 1.0f);
  EXPECT_LT(h().engine().timeSinceLevelLoad(), 0.5f);  // a fresh kitchen
}

TEST_F(MatchTest, TournamentPauseOffersNoRestartAndLeavingAbortsTheMatch) {
  harness(72);
  h().load("Game");
  h().seconds(8);
  h().press("PauseBtn");
  EXPECT_TRUE(h().exists("Btn-Resume"));
  EXPECT_FALSE(h().exists("Btn-Restart"));
  // Leaving forfeits the entry, so it asks first; staying keeps the match paused.
  h().press("Btn-Menu");
  ASSERT_TRUE(h().exists("LeaveMatchCard"));
  EXPECT_EQ(h().scene().find("LeaveMatchCardTitle")->getComponent<UiText>()->text, "Leave the match?");
  h().press("KeepPlayingButton");
  EXPECT_FALSE(h().exists("LeaveMatchCard"));
  EXPECT_EQ(h().engine().timeScale(), 0.0f);
  EXPECT_TRUE(TournamentService::of(h().engine()).matchInProgress());
  h().press("Btn-Menu");
  h().press("LeaveMatchButton");
  EXPECT_EQ(h().engine().timeScale(), 1.0f);
  EXPECT_FALSE(TournamentService::of(h().engine()).matchInProgress());
  ASSERT_EQ(TournamentService::of(h().engine()).submissions().size(), 1u);
  EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].kind, TournamentService::Submission::Kind::Aborted);
}

TEST_F(MatchTest, PauseHidesTheCountdownOverItsPanelAndBringsItBack) {
  harness(74);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  KitchenMatch& c = mgc();
  h().seconds(1);
  h().press("PauseBtn");
  EXPECT_FALSE(c.settings.countdown->activeSelf());
  h().seconds(5);
  EXPECT_FALSE(match().started);
  h().press("Btn-Resume");
  ASSERT_NE(c.settings.countdown.get(), nullptr);
  EXPECT_TRUE(c.settings.countdown->activeSelf());
  h().seconds(2.7);
  EXPECT_TRUE(match().started);
}

TEST_F(MatchTest, NothingBehindThePausePanelTakesAPress) {
  harness(73);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  h().seconds(8);
  ASSERT_TRUE(h().exists("Ingredient-01"));
  h().press("PauseBtn");
  ASSERT_EQ(h().engine().timeScale(), 0.0f);
  // A dispenser beside the panel's card, and one under it.
  for (const char* station : {"Ingredient-01", "SideRequest-02"}) {
    SCOPED_TRACE(station);
    h().downAt(h().screenPointOf(station));
    h().frame();
    EXPECT_FALSE(match().itemInHand);
    h().up();
    h().frame();
  }
  EXPECT_EQ(h().engine().timeScale(), 0.0f);
  // The pause button itself still resumes, and then the kitchen takes presses again.
  h().press("PauseBtn");
  EXPECT_EQ(h().engine().timeScale(), 1.0f);
  h().downAt(h().screenPointOf("Ingredient-01"));
  h().frame();
  EXPECT_TRUE(match().itemInHand);
  h().up();
  h().frame();
}

}  // namespace ss::test
