// The end of a tournament match as a table: money made, penalties and
// mistakes in, the panel's lines and the submitted score out.
#include "MatchFixture.h"
#include "matchmodel/MatchState.h"

namespace ss::test {

namespace {

struct ScoreCase {
  const char* what;
  int money;
  int penalties;
  bool missed;
  const char* penaltiesText;
  int bonus;
  bool bonusLabelChanged;
  int finalScore;
};

const ScoreCase kCases[] = {
    {"flawless", 2000, 0, false, "0", 500, false, 2500},
    {"two binned items", 1970, 2, false, "-30", 0, true, 1940},
    {"a wrong order or lost patience", 900, 0, true, "0", 0, true, 900},
    {"penalties above the money", 10, 3, false, "-45", 0, true, 0},
    {"nothing made, nothing wrong", 0, 0, false, "0", 500, false, 500},
    {"three binned items", 1200, 3, false, "-45", 0, true, 1155},
};

}  // namespace

TEST_F(MatchTest, TournamentEndScoresByTheTable) {
  for (const ScoreCase& sc : kCases) {
    SCOPED_TRACE(sc.what);
    harness(4);
    match().timeLimit = 4;  // ends at 7 s
    h().load("Game");
    KitchenMatch& c = mgc();
    runToLastTenthSecond(10);
    ASSERT_FALSE(match().finished);
    match().money = sc.money;
    match().penalties = sc.penalties;
    match().missedOrder = sc.missed;
    runToEnd(1);
    ASSERT_TRUE(match().finished);
    h().seconds(0.55);
    EXPECT_EQ(c.settings.penaltiesText->text, sc.penaltiesText);
    EXPECT_EQ(match().flawlessBonus, sc.bonus);
    EXPECT_EQ(c.settings.bonusText->text, std::to_string(sc.bonus));
    EXPECT_EQ(c.settings.bonusLabel->text == "Perfection Bonus (No screw ups):", sc.bonusLabelChanged);
    EXPECT_EQ(c.finalScore(), sc.finalScore);
    EXPECT_EQ(c.settings.moneyMadeText->text, std::to_string(sc.money));
    EXPECT_EQ(c.settings.finalScoreText->text, std::to_string(sc.finalScore / 10));
    EXPECT_EQ(c.settings.servedText->text, "0");
    EXPECT_EQ(match().missedOrder, sc.missed || sc.penalties > 0);
    ASSERT_EQ(TournamentService::of(h().engine()).submissions().size(), 1u);
    EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].score, sc.finalScore);
    // The coins are the money made, before bonus and final penalties.
    EXPECT_EQ(h().store().getInt("PlayerMoney"), sc.money);
  }
}

TEST_F(MatchTest, MatchStateResetsBetweenMatchesButTheBonusCarriesOver) {
  harness(6);
  match().timeLimit = 5;
  h().load("Game");
  runToLastTenthSecond(10);
  match().penalties = 1;
  match().served = 4;
  runToEnd(1);
  h().seconds(0.6);
  EXPECT_EQ(match().flawlessBonus, 0);

  // The next match of the same run.
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  EXPECT_EQ(match().money, 0);
  EXPECT_EQ(match().penalties, 0);
  EXPECT_EQ(match().served, 0);
  EXPECT_FALSE(match().missedOrder);
  EXPECT_FALSE(match().finished);
  EXPECT_EQ(match().plateCapacity, 7);
  EXPECT_EQ(match().flawlessBonus, 0);  // as the last tournament left it
  EXPECT_EQ(match().goal, 10000);
}

TEST_F(MatchTest, NegativeMoneyIsLiftedToZeroByTheEndOfTheFrame) {
  harness(2);
  h().load("Game");
  h().seconds(5);
  match().money = -15;
  h().frame();
  EXPECT_EQ(match().money, 0);
  h().frame();
  EXPECT_EQ(mgc().settings.moneyText->text, "$0");
}

TEST_F(MatchTest, APenaltyInTheTimeUpFrameTakesNoCoins) {
  harness(7);
  match().timeLimit = 4;
  h().store().setInt("PlayerMoney", 100);
  h().load("Game");
  runToLastTenthSecond(10);
  // Frames until the one in which the clock runs out, then a bin penalty at 0
  // made just before the controller's end check sees it.
  while (match().clock > 1.5 * GameHarness::kDt) h().frame();
  ASSERT_FALSE(match().finished);
  match().money = -15;
  h().frame();
  ASSERT_TRUE(match().finished);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 100);
  h().seconds(0.55);
  EXPECT_EQ(mgc().settings.moneyMadeText->text, "0");
}

}  // namespace ss::test
