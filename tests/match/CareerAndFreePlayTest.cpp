// Career levels won and lost, the goal reached as the clock runs out, and
// free play's endless match with its goal celebrated once.
#include "MatchFixture.h"

#include "matchmodel/MatchState.h"
#include "screenkit/Sounds.h"

namespace ss::test {

namespace {
void careerLevel(MemoryPrefsStore& store, int level, int goal, int seconds, int prize) {
  store.setString("gameMode", "CAREER");
  store.setInt("careerLevelID", level);
  store.setInt("careerPrize", prize);
  store.setInt("careerGoalBallance", goal);
  store.setInt("careerAvailableTime", seconds);
  store.setInt("canUseCandy", 0);
}
}  // namespace

TEST_F(MatchTest, CareerClockCountsTheCountdownAgainstTheLevel) {
  harness(12);
  careerLevel(h().store(), 3, 500, 60, 150);
  h().load("Game");
  KitchenMatch& c = mgc();
  EXPECT_EQ(match().mode, "CAREER");
  EXPECT_FALSE(match().candyAllowed);
  h().seconds(1);
  EXPECT_EQ(c.settings.timeText->text, "02 : 00");
  EXPECT_EQ(c.settings.goalText->text, "$500");
  h().seconds(2.7);
  EXPECT_EQ(c.settings.timeText->text, "00 : 57");
  h().seconds(10);
  EXPECT_EQ(c.settings.timeText->text, "00 : 47");
}

TEST_F(MatchTest, CareerLevelLostWhenTimeRunsOutShort) {
  harness(12);
  Feedback::of(h().engine()).sound = true;
  careerLevel(h().store(), 2, 500, 20, 150);
  h().store().setInt("PlayerMoney", 70);
  h().store().setInt("userLevelAdvance", 1);
  h().load("Game");
  KitchenMatch& c = mgc();
  // A time-end clip shorter than the 2 s wait, so that the lose clip can start
  // on the same restart-if-idle source.
  c.settings.timeUpSfx = sound("score1");
  const double endedAt = runToEnd(30);
  EXPECT_NEAR(endedAt, 20.0, 1.5 / 60);
  EXPECT_TRUE(c.settings.endPlane->activeSelf());
  AudioSource* src = c.gameObject().getComponent<AudioSource>();
  EXPECT_EQ(src->lastPlayed(), "score1");
  h().seconds(1.9);
  EXPECT_EQ(src->lastPlayed(), "score1");
  h().seconds(0.2);
  EXPECT_EQ(src->lastPlayed(), "lose");
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 70);
  EXPECT_EQ(h().store().getInt("userLevelAdvance"), 1);
  EXPECT_FALSE(h().store().hasKey("Level-2"));
  EXPECT_EQ(h().scene().find("EndCaption")->getComponent<TextMesh>()->text, "Out of Time!");
  // The plane's buttons take presses over its veil; Next leads on even before
  // the career map is part of the build.
  h().press("End-Next");
  h().frame();
  EXPECT_EQ(h().scene().name(), h().engine().hasScene("LevelSelection") ? "LevelSelection" : "Menu");
}

TEST_F(MatchTest, CareerLevelWonAdvancesOnlyTheNextLevel) {
  struct Case {
    int level, advanceBefore, advanceAfter;
  };
  for (const Case& k : {Case{2, 1, 2}, Case{1, 3, 3}, Case{7, 2, 3}}) {
    SCOPED_TRACE(k.level);
    harness(13);
    careerLevel(h().store(), k.level, 300, 90, 150);
    h().store().setInt("PlayerMoney", 5);
    h().store().setInt("userLevelAdvance", k.advanceBefore);
    h().load("Game");
    h().seconds(10);
    match().money = 300;
    runToEnd(1);
    EXPECT_TRUE(mgc().settings.endPlane->activeSelf());
    EXPECT_EQ(h().store().getInt("userLevelAdvance"), k.advanceAfter);
    EXPECT_EQ(h().store().getInt("PlayerMoney"), 155);
    EXPECT_NEAR(h().store().getFloat("Level-" + std::to_string(k.level), -1), 10.0f, 0.05f);
    // The bin still works after the end: a later penalty leaves the plane saying won.
    h().frame();
    match().money = 285;
    h().seconds(0.5);
    EXPECT_EQ(h().scene().find("EndCaption")->getComponent<TextMesh>()->text, "Level Complete!");
  }
}

TEST_F(MatchTest, CareerGoalReachedAsTheClockRunsOutIsWon) {
  harness(14);
  careerLevel(h().store(), 1, 400, 15, 150);
  h().load("Game");
  // Step to the last half second, then let the goal be reached in one long
  // frame that also takes the clock past zero.
  h().until([&] { return h().engine().timeSinceLevelLoad() > 1 && match().clock < 0.5f; }, 20);
  ASSERT_GT(match().clock, 0.0f);
  ASSERT_FALSE(match().finished);
  match().money = 400;
  h().engine().frame(1.0, InputState{}, false);
  EXPECT_LE(match().clock, 0.0f);
  EXPECT_TRUE(match().finished);
  EXPECT_EQ(h().store().getInt("userLevelAdvance"), 1);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 150);
  EXPECT_EQ(h().scene().find("EndCaption")->getComponent<TextMesh>()->text, "Level Complete!");
}

TEST_F(MatchTest, FreePlayNeverEndsAndCelebratesItsGoalOnce) {
  harness(15);
  Feedback::of(h().engine()).sound = true;
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  KitchenMatch& c = mgc();
  h().seconds(3.5);
  EXPECT_EQ(c.settings.timeText->text, "02 : 00");
  h().seconds(0.2);
  EXPECT_EQ(c.settings.timeText->text, "00 : 04");
  EXPECT_EQ(c.settings.goalText->text, "$10,000");
  AudioSource* src = c.gameObject().getComponent<AudioSource>();
  match().money = 10000;
  h().frame();
  EXPECT_TRUE(shown("GoalReachedText"));
  h().seconds(6);
  EXPECT_EQ(src->lastPlayed(), "win");
  EXPECT_EQ(src->plays(), 1) << "a celebration, not a loop";
  EXPECT_FALSE(shown("GoalReachedText")) << "the text rises and goes";
  match().money = 9985;  // a penalty takes it below the goal, and it is reached again
  h().seconds(1);
  match().money = 10010;
  h().seconds(6);
  EXPECT_EQ(src->plays(), 1);
  h().seconds(200);
  EXPECT_FALSE(match().finished);
  EXPECT_EQ(c.settings.timeText->text, "03 : 37");
}

// Every customer of a career level orders from the level's products, the
// special ones (the VIP's dearest burger) included.
TEST_F(MatchTest, CareerCustomersOrderOnlyWhatTheLevelLists) {
  for (const std::vector<int>& listed : {std::vector<int>{1}, std::vector<int>{1, 3}}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(listed.size()) + " products");
      harness(seed);
      careerLevel(h().store(), 1, 100000, 120, 100);
      h().store().setInt("availableProducts", static_cast<int>(listed.size()));
      for (size_t i = 0; i < listed.size(); ++i) h().store().setInt("careerProduct_" + std::to_string(i), listed[i]);
      h().load("Game");
      for (int f = 0; f < 60 * 80; f += 60) {
        h().frames(60);
        for (auto* cc : h().scene().findComponents<Customer>()) {
          if (cc->asksOnlyForDrink()) continue;
          const int number = cc->product() + 1;
          ASSERT_NE(std::find(listed.begin(), listed.end(), number), listed.end())
              << cc->gameObject().name << " (" << kindOf(*cc) << ") orders product " << number;
        }
      }
    }
  }
}

}  // namespace ss::test
