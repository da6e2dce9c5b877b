// The kitchen's pause through its 3D buttons: time stands still and comes
// back, and a tournament match can be left but not started over.
#include "MatchFixture.h"

namespace ss::test {

TEST_F(MatchTest, PauseButtonFreezesTheMatchAndResumeRestoresIt) {
  harness(71);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  MainGameController& c = mgc();
  h().seconds(8);
  h().press("PauseBtn");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  ASSERT_TRUE(h().exists("PausePlane"));
  EXPECT_TRUE(h().exists("Btn-Restart"));
  const std::string clock = c.timeText->text;
  h().seconds(5);
  EXPECT_EQ(c.timeText->text, clock);
  h().press("Btn-Resume");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(h().exists("PausePlane"));
  h().seconds(2);
  EXPECT_NE(c.timeText->text, clock);
  h().press("PauseBtn");
  h().press("Btn-Restart");
  h().frame();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_LT(h().engine().timeSinceLevelLoad(), 0.5f);  // a fresh kitchen
}

TEST_F(MatchTest, TournamentPauseOffersNoRestartAndLeavingAbortsTheMatch) {
  harness(72);
  h().load("Game");
  h().seconds(8);
  h().press("PauseBtn");
  EXPECT_TRUE(h().exists("Btn-Resume"));
  EXPECT_FALSE(h().exists("Btn-Restart"));
  h().press("Btn-Menu");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(TournamentService::matchInProgress());
  ASSERT_EQ(TournamentService::submissions().size(), 1u);
  EXPECT_EQ(TournamentService::submissions()[0].kind, TournamentService::Submission::Kind::Aborted);
}

}  // namespace ss::test
