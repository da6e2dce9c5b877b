// Damaged or unexpected stored values: the kitchen still runs a match that
// ends, says what it did in the log, and leaves the stored data as it was.
#include "MatchFixture.h"
#include "matchmodel/MatchState.h"

namespace ss::test {

TEST_F(MatchTest, UnknownStoredModesRunAsATournamentMatch) {
  struct Case {
    const char* what;
    void (*write)(MemoryPrefsStore&);
  };
  const Case cases[] = {
      {"unknown name", [](MemoryPrefsStore& s) { s.setString("gameMode", "SURVIVAL"); }},
      {"empty text", [](MemoryPrefsStore& s) { s.setString("gameMode", ""); }},
      {"wrong case", [](MemoryPrefsStore& s) { s.setString("gameMode", "challenge"); }},
      {"a number", [](MemoryPrefsStore& s) { s.setInt("gameMode", 3); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    logLines.clear();
    harness(31);
    k.write(h().store());
    const auto before = h().store().entries();
    match().timeLimit = 5;
    h().load("Game", false);
    EXPECT_EQ(match().mode, "CHALLENGE");
    EXPECT_TRUE(logged("unknown stored gameMode"));
    h().seconds(5);
    EXPECT_NE(mgc().settings.timeText->text, "02 : 00");  // the clock runs after the countdown
    const double endedAt = runToEnd(10);
    EXPECT_NEAR(endedAt, 8.0, 1.5 / 60);
    h().seconds(1);
    EXPECT_TRUE(mgc().settings.scorePanel->activeSelf());
    // Only the coins and the first-run switches moved; the stored mode is kept as it was.
    auto after = h().store().entries();
    std::erase_if(after, [](const PrefsStore::Entry& e) {
      return e.key == "PlayerMoney" || e.key == "Inited" || e.key == "SoundState" || e.key == "MusicState" ||
             e.key == "VibrationState";
    });
    EXPECT_EQ(after, before);
  }
}

TEST_F(MatchTest, CareerNumbersOutsideTheirDomainFallBackToPlayableValues) {
  struct Case {
    const char* what;
    bool writeGoal;
    int goal;
    bool writeTime;
    int time;
    int expectGoal, expectTime;
  };
  const Case cases[] = {
      {"zero time", true, 800, true, 0, 800, 300},
      {"negative time", true, 800, true, -40, 800, 300},
      {"missing goal", false, 0, true, 90, 1500, 90},
      {"zero goal", true, 0, true, 90, 1500, 90},
      {"both missing", false, 0, false, 0, 1500, 300},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    logLines.clear();
    harness(32);
    h().store().setString("gameMode", "CAREER");
    if (k.writeGoal) h().store().setInt("careerGoalBallance", k.goal);
    if (k.writeTime) h().store().setInt("careerAvailableTime", k.time);
    h().load("Game");
    EXPECT_EQ(match().goal, k.expectGoal);
    EXPECT_EQ(mgc().secondsAvailable(), k.expectTime);
    EXPECT_TRUE(logged("career"));
    h().seconds(6);
    EXPECT_FALSE(match().finished);  // neither won nor lost at once
    EXPECT_FALSE(mgc().settings.endPlane->activeSelf());
    EXPECT_EQ(h().store().getInt("userLevelAdvance"), 0);
    EXPECT_EQ(h().store().getInt("PlayerMoney"), 0);
  }
}

// Bought upgrades stand in the kitchen in free play and career, read by the
// flag's own domain (only the int 1 means bought); a tournament match is the
// standard kitchen whatever the store holds.
TEST_F(MatchTest, UpgradesStandInTheKitchenOutsideTournamentMatches) {
  struct Case {
    const char* mode;
    bool shown;
  };
  for (const Case& k : {Case{"FREEPLAY", true}, Case{"CAREER", true}, Case{"CHALLENGE", false}}) {
    SCOPED_TRACE(k.mode);
    harness(34);
    MemoryPrefsStore& s = h().store();
    s.setString("gameMode", k.mode);
    s.setInt("shopItem-1", 2);
    s.setInt("shopItem-2", 1);
    s.setFloat("shopItem-3", 1.0f);
    h().load("Game");
    KitchenMatch& c = mgc();
    ASSERT_EQ(c.settings.upgrades.size(), 3u);
    EXPECT_FALSE(c.settings.upgrades[0]->activeSelf());
    EXPECT_EQ(c.settings.upgrades[1]->activeSelf(), k.shown);
    EXPECT_FALSE(c.settings.upgrades[2]->activeSelf());
  }
}

TEST_F(MatchTest, OddStoredFlagsAndCountsAreReadAsTheirDomainSays) {
  harness(33);
  MemoryPrefsStore& s = h().store();
  s.setString("IsTutorial", "1");     // a text where a number belongs: not the tutorial
  s.setInt("shopItem-1", 2);          // only 1 means bought
  s.setInt("shopItem-2", 1);
  s.setFloat("shopItem-3", 1.0f);     // a float is not the int flag
  s.setInt("PlayerMoney", 2147483000);
  match().timeLimit = 5;
  h().load("Game");
  KitchenMatch& c = mgc();
  EXPECT_FALSE(match().tutorial);
  ASSERT_EQ(c.settings.upgrades.size(), 3u);
  for (const auto& item : c.settings.upgrades) EXPECT_FALSE(item->activeSelf()) << "a tournament match has no upgrades";
  runToLastTenthSecond(10);
  match().money = 5000;
  runToEnd(1);
  // Coins near the top of the range do not wrap around to a negative balance.
  EXPECT_EQ(s.getInt("PlayerMoney"), 2147483647);
}

// Numbers that feed coins are checked against their domain when they are read:
// a negative prize or balance must never take coins away or leave them below 0.
TEST_F(MatchTest, CoinsNeverGoNegativeWhateverTheStoreHolds) {
  struct Case {
    const char* what;
    bool career;
    int prize, moneyBefore, levelId;
    int moneyAfter;
    const char* loggedKey;
  };
  const Case cases[] = {
      {"lowest prize", true, INT32_MIN, 5, 2, 5, "\"careerPrize\" holds -2147483648"},
      {"negative prize", true, -150, 0, 2, 0, "\"careerPrize\""},
      {"negative balance, career", true, 150, -100, 2, 150, "\"PlayerMoney\" holds -100"},
      {"negative level number", true, 150, 5, -3, 155, "\"careerLevelID\""},
      {"lowest balance, tournament", false, 0, INT32_MIN, 0, 300, "\"PlayerMoney\""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    logLines.clear();
    harness(34);
    MemoryPrefsStore& s = h().store();
    if (k.career) {
      s.setString("gameMode", "CAREER");
      s.setInt("careerLevelID", k.levelId);
      s.setInt("careerPrize", k.prize);
      s.setInt("careerGoalBallance", 300);
      s.setInt("careerAvailableTime", 90);
    } else {
      match().timeLimit = 5;
    }
    s.setInt("PlayerMoney", k.moneyBefore);
    h().load("Game");
    h().seconds(5);
    match().money = 300;
    runToEnd(10);
    EXPECT_EQ(s.getInt("PlayerMoney"), k.moneyAfter);
    EXPECT_TRUE(logged(k.loggedKey)) << k.loggedKey;
    for (const auto& e : s.entries()) EXPECT_FALSE(e.key.starts_with("Level--")) << e.key;
  }
}

// Found by the soak: the lowest int as a career product number overflowed when
// it was turned into a product index.
TEST_F(MatchTest, ACareerProductNumberAtTheBottomOfTheRangeServesAProduct) {
  harness(35);
  MemoryPrefsStore& s = h().store();
  s.setString("gameMode", "CAREER");
  s.setInt("careerGoalBallance", 3000);
  s.setInt("careerAvailableTime", 90);
  s.setInt("availableProducts", 1);
  s.setInt("careerProduct_0", INT32_MIN);
  h().load("Game");
  h().seconds(6);
  const auto customers = h().scene().findAllWithTag("customer");
  ASSERT_FALSE(customers.empty());
  EXPECT_EQ(customers.front()->getComponent<Customer>()->product(), 0);
  EXPECT_TRUE(logged("\"careerProduct_0\" holds -2147483648"));
}

}  // namespace ss::test
