// The career map through the real input path: what an empty or advanced
// store opens on, stars from stored times, locks and arrows that take no tap,
// a level's card, the keys a level played from it hands to the kitchen, and a
// level won end to end.
#include "CareerFixture.h"

#include <set>

#include "career/CareerLevels.h"
#include "customers/Customer.h"
#include "kitchen/BackdropPicker.h"

namespace ss::test {

TEST_F(ProgressionTest, EmptyStoreOpensPageOneWithOnlyLevelOneOpenAndPulsing) {
  harness();
  open("LevelSelection");
  h().seconds(0.5);
  EXPECT_EQ(map().page(), 1);
  EXPECT_FLOAT_EQ(rowX(), 0);
  EXPECT_EQ(caption(1), "1");
  EXPECT_TRUE(tappable(1));
  EXPECT_TRUE(pulsing(1));
  EXPECT_EQ(starsLook(1), "career/stars-0");
  for (int level = 2; level <= 24; ++level) {
    SCOPED_TRACE(level);
    EXPECT_EQ(caption(level), "Locked");
    EXPECT_FALSE(tappable(level));
    EXPECT_FALSE(pulsing(level));
    EXPECT_FLOAT_EQ(item(level).getComponent<SpriteRenderer>()->material.color.a, 0.5f);
    // A locked card still says which level it is, and what it pays.
    GameObject* number = setup(level).settings.lockedNumber.get();
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->activeSelf());
    EXPECT_EQ(number->getComponent<TextMesh>()->text, std::to_string(level));
  }
  EXPECT_FALSE(setup(1).settings.lockedNumber.get()->activeSelf());
  // An open card shows its prize in coins.
  std::string prize;
  for (GameObject* o : setup(1).settings.details.get()->transform().children())
    if (o->name == "Prize") prize = o->getComponent<TextMesh>()->text;
  EXPECT_EQ(prize, std::to_string(career::levels()[0].prize));
  EXPECT_TRUE(h().engine().device().neverSleep());
}

TEST_F(ProgressionTest, OpensOnThePageOfTheNextLevel) {
  struct Case {
    int advance, page;
  };
  for (const Case& c : {Case{7, 1}, Case{8, 2}, Case{15, 2}, Case{16, 3}, Case{23, 3}, Case{24, 1}}) {
    SCOPED_TRACE(c.advance);
    harness();
    h().store().setInt("userLevelAdvance", c.advance);
    open("LevelSelection");
    EXPECT_EQ(map().page(), c.page);
    // The opening slide takes 0.1 s whatever its length.
    h().frames(6);
    EXPECT_FLOAT_EQ(rowX(), -20.f * static_cast<float>(c.page - 1));
    EXPECT_TRUE(map().takesTaps());
    if (c.advance < 24) {
      EXPECT_TRUE(pulsing(c.advance + 1));
    }
  }
}

TEST_F(ProgressionTest, StarsFollowTheSecondsLeftAtTheBoundaries) {
  harness();
  const auto levels = career::levels();
  // Seconds left when each level was beaten, and the stars that earns.
  const std::vector<std::pair<float, int>> cases = {{61, 3}, {60, 2}, {30.5f, 2}, {30, 1}, {0.2f, 1}, {0, 0}, {-1, 0}};
  for (size_t i = 0; i < cases.size(); ++i)
    h().store().setFloat("Level-" + std::to_string(i + 1), static_cast<float>(levels[i].seconds) - cases[i].first);
  h().store().setInt("userLevelAdvance", static_cast<int>(cases.size()));
  open("LevelSelection");
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_EQ(setup(static_cast<int>(i) + 1).stars(), cases[i].second);
    EXPECT_EQ(starsLook(static_cast<int>(i) + 1), "career/stars-" + std::to_string(cases[i].second));
  }
  // The next level, never played, shows none.
  EXPECT_EQ(starsLook(8), "career/stars-0");
  EXPECT_TRUE(pulsing(8));
}

TEST_F(ProgressionTest, LockedLevelsAndArrowsAtTheEndsTakeNoTap) {
  harness();
  open("LevelSelection");
  h().press("Level-2");
  h().press("ArrowPrev");
  h().seconds(0.5);
  EXPECT_EQ(h().scene().name(), "LevelSelection");
  EXPECT_FALSE(h().store().hasKey("careerLevelID"));
  EXPECT_EQ(mapSound().plays(), 0);
  EXPECT_EQ(map().page(), 1);
  EXPECT_FLOAT_EQ(h().scene().find("ArrowPrev")->transform().localScale().x, 1);

  // Through the pages and back: each slide takes 0.4 s and no tap is taken meanwhile.
  h().press("ArrowNext");
  EXPECT_FALSE(map().takesTaps());
  h().press("ArrowNext");  // during the slide: ignored
  h().seconds(0.4);
  EXPECT_EQ(map().page(), 2);
  EXPECT_FLOAT_EQ(rowX(), -20);
  h().press("ArrowNext");
  h().seconds(0.5);
  EXPECT_EQ(map().page(), 3);
  const int plays = mapSound().plays();
  h().press("ArrowNext");  // the last page: nothing at all
  h().seconds(0.5);
  EXPECT_EQ(map().page(), 3);
  EXPECT_EQ(mapSound().plays(), plays);
  EXPECT_FLOAT_EQ(rowX(), -40);
  h().press("ArrowPrev");
  h().seconds(0.5);
  EXPECT_EQ(map().page(), 2);
  EXPECT_FLOAT_EQ(rowX(), -20);
}

TEST_F(ProgressionTest, AChosenLevelWritesItsKeysInOrderAndTheMatchUsesThem) {
  harness(21);
  // Level 5 beaten already; level 3 is replayed after a longer level left more product keys behind.
  h().store().setInt("userLevelAdvance", 5);
  h().store().setInt("availableProducts", 4);
  for (int i = 0; i < 4; ++i) h().store().setInt("careerProduct_" + std::to_string(i), 7);
  RecordingStore recorder(h().store());
  h().engine().setStore(&recorder);
  open("LevelSelection");
  recorder.writes.clear();
  h().press("Level-3");
  // The card opens and nothing is handed over until Play.
  EXPECT_TRUE(recorder.writes.empty());
  h().press("LevelInfoPlay");
  const career::Level& level = career::levels()[2];
  ASSERT_EQ(level.products.size(), 2u);
  const std::vector<std::string> expected = {
      "gameMode=CAREER", "careerLevelID=3", "careerPrize=" + std::to_string(level.prize),
      "careerGoalBallance=" + std::to_string(level.goal), "careerAvailableTime=" + std::to_string(level.seconds),
      "availableProducts=2", "careerProduct_0=" + std::to_string(level.products[0]),
      "careerProduct_1=" + std::to_string(level.products[1]), "canUseCandy=" + std::string(level.candy ? "1" : "0"),
      "levelLocation=" + std::to_string(static_cast<int>(level.location))};
  EXPECT_EQ(recorder.writes, expected);
  EXPECT_EQ(h().store().getInt("userLevelAdvance"), 5);
  EXPECT_EQ(mapSound().plays(), 1);

  // The kitchen loads 0.25 s after the tap on Play.
  h().frames(12);
  EXPECT_EQ(h().scene().name(), "LevelSelection");
  h().frames(4);
  ASSERT_EQ(h().scene().name(), "Game");
  h().frame();
  EXPECT_EQ(match().mode, "CAREER");
  EXPECT_EQ(match().goal, level.goal);
  EXPECT_EQ(match().candyAllowed, level.candy);
  EXPECT_EQ(h().scene().findComponent<BackdropPicker>()->lookShown(), static_cast<int>(level.location));
  // Every customer orders one of the level's products (or only a drink), never
  // a product left behind by the earlier level.
  std::set<uint64_t> seen;
  int orders = 0;
  h().until(
      [&] {
        for (auto* cc : h().scene().findComponents<Customer>()) {
          if (!seen.insert(cc->gameObject().id()).second || cc->asksOnlyForDrink()) continue;
          EXPECT_TRUE(cc->product() + 1 == level.products[0] || cc->product() + 1 == level.products[1])
              << "product " << cc->product() + 1;
          ++orders;
        }
        return orders >= 4;
      },
      90);
  EXPECT_GE(orders, 4);
  h().engine().setStore(&h().store());
}

TEST_F(ProgressionTest, TheAutoplayerBeatsLevelOneFromTheMap) {
  harness(3);
  h().store().setInt("PlayerMoney", 40);
  open("LevelSelection");
  h().engine().runOptions().autoplay = true;
  h().press("Level-1");
  h().press("LevelInfoPlay");
  h().seconds(0.3);
  ASSERT_EQ(h().scene().name(), "Game");
  h().engine().runOptions().autoplay = false;
  const career::Level& level = career::levels()[0];
  ASSERT_TRUE(h().until([&] { return match().finished; }, level.seconds + 1.0));
  EXPECT_GE(match().money, level.goal);
  EXPECT_EQ(h().store().getInt("userLevelAdvance"), 1);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 40 + level.prize);
  const float used = h().store().getFloat("Level-1", -1);
  EXPECT_GT(used, 0);
  EXPECT_LT(used, static_cast<float>(level.seconds));

  // Next leads to the map (the autoplayer's finger lifted first): level 2
  // opens and pulses, level 1 shows its stars.
  h().scene().destroy(*h().scene().find("Autoplayer"));
  h().frame();
  h().press("End-Next");
  h().frames(2);
  ASSERT_EQ(h().scene().name(), "LevelSelection");
  h().frame();
  EXPECT_TRUE(tappable(2));
  EXPECT_TRUE(pulsing(2));
  EXPECT_FALSE(pulsing(1));
  EXPECT_EQ(setup(1).stars(), career::starsFor(static_cast<float>(level.seconds) - used));
  EXPECT_GE(setup(1).stars(), 1);
  EXPECT_EQ(caption(3), "Locked");
}

TEST_F(ProgressionTest, ALevelTapDuringTheBackButtonsSecondStillStartsTheLevel) {
  harness();
  open("LevelSelection");
  h().press("BackButton");
  EXPECT_TRUE(map().takesTaps());
  h().press("Level-1");
  h().press("LevelInfoPlay");
  h().seconds(0.3);
  EXPECT_EQ(h().scene().name(), "Game");
  EXPECT_EQ(h().store().getInt("careerLevelID"), 1);
}

TEST_F(ProgressionTest, BackButtonReturnsToTheMenuAfterOneSecond) {
  harness();
  open("LevelSelection");
  h().press("BackButton");
  h().seconds(0.9);
  EXPECT_EQ(h().scene().name(), "LevelSelection");
  h().seconds(0.2);
  EXPECT_EQ(h().scene().name(), "Menu");
}

}  // namespace ss::test
