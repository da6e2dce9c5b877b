// A level's card on the career map, through the real input path: a tap opens
// it with the level's figures, Close and the back key return to the map with
// nothing handed over, Play starts the level, and however long the player
// reads the card the match plays out the same.
#include "CareerFixture.h"

#include "career/CareerLevels.h"
#include "career/LevelInfoCard.h"
#include "screenkit/ModalCard.h"

namespace ss::test {

namespace {
bool shown(GameHarness& h, const std::string& name) {
  GameObject* o = h.scene().find(name);
  return o && o->activeInHierarchy();
}
std::string textOf(GameHarness& h, const std::string& name) {
  GameObject* o = h.scene().find(name);
  auto* t = o ? o->getComponent<UiText>() : nullptr;
  return t ? t->text : "<none>";
}
}  // namespace

TEST_F(ProgressionTest, ATappedLevelShowsItsCardWithItsFigures) {
  harness();
  h().store().setInt("userLevelAdvance", 7);
  open("LevelSelection");
  // Level 6 has no candy jar, level 7 has one; both list several products.
  for (int number : {6, 7}) {
    SCOPED_TRACE(number);
    const career::Level& level = career::levels()[static_cast<size_t>(number - 1)];
    h().press("Level-" + std::to_string(number));
    ASSERT_TRUE(shown(h(), "LevelInfoCard"));
    EXPECT_EQ(textOf(h(), "LevelInfoTitle"), "Level " + std::to_string(number));
    EXPECT_EQ(textOf(h(), "Value-Goal"), "$" + std::to_string(level.goal));
    EXPECT_EQ(textOf(h(), "Value-Time"), std::to_string(level.seconds / 60) + ":" + (level.seconds % 60 < 10 ? "0" : "") +
                                            std::to_string(level.seconds % 60));
    EXPECT_EQ(textOf(h(), "Value-Prize"), std::to_string(level.prize));
    for (size_t i = 0; i < LevelInfoCard::kMostProducts; ++i) {
      const std::string slot = "Product-" + std::to_string(i + 1);
      EXPECT_EQ(shown(h(), slot), i < level.products.size()) << slot;
      if (i < level.products.size()) {
        EXPECT_EQ(h().scene().find(slot)->getComponent<UiImage>()->sprite,
                  h().engine().sprites().find("stations/product-0" + std::to_string(level.products[i] - 1)));
      }
    }
    EXPECT_EQ(shown(h(), "LevelInfoNoCandy"), !level.candy);
    EXPECT_EQ(textOf(h(), "StarsNeedText-3"), "Over 1:00 left");
    EXPECT_EQ(textOf(h(), "StarsNeedText-2"), "Over 0:30 left");
    h().press("LevelInfoClose");
    h().frame();
    EXPECT_FALSE(shown(h(), "LevelInfoCard"));
  }
  EXPECT_FALSE(h().store().hasKey("careerLevelID"));
  EXPECT_EQ(h().scene().name(), "LevelSelection");
}

TEST_F(ProgressionTest, CloseAndTheBackKeyLeaveTheCardWithNothingHandedOver) {
  harness();
  open("LevelSelection");
  h().press("Level-1");
  ASSERT_TRUE(shown(h(), "LevelInfoCard"));
  // Taps beside the card's buttons and on the map's arrow under it do nothing.
  h().press("ArrowNext");
  h().seconds(0.5);
  EXPECT_EQ(map().page(), 1);
  EXPECT_TRUE(shown(h(), "LevelInfoCard"));
  // The back key closes the card, not the map.
  h().input().backPressed();
  h().frame();
  h().frame();
  EXPECT_FALSE(shown(h(), "LevelInfoCard"));
  h().seconds(1.2);
  EXPECT_EQ(h().scene().name(), "LevelSelection");
  EXPECT_FALSE(h().store().hasKey("careerLevelID"));
  // The map answers again: the arrow turns the page, a second back key leaves.
  h().press("ArrowNext");
  h().seconds(0.5);
  EXPECT_EQ(map().page(), 2);
  h().input().backPressed();
  h().frame();
  h().seconds(1.1);
  EXPECT_EQ(h().scene().name(), "Menu");
}

// The card is read on the map, before the kitchen exists: the match's seed
// and clock start when the kitchen loads, so the same finger earns the same.
TEST_F(ProgressionTest, TimeSpentOnTheCardDoesNotChangeTheMatch) {
  struct Outcome {
    int money, served;
    float clock;
  };
  auto playLevelOne = [&](double readingSeconds) {
    harness(9);
    open("LevelSelection");
    h().seconds(0.2);
    h().press("Level-1");
    h().seconds(readingSeconds);
    h().engine().runOptions().autoplay = true;
    h().press("LevelInfoPlay");
    h().seconds(0.3);
    EXPECT_EQ(h().scene().name(), "Game");
    h().engine().runOptions().autoplay = false;
    h().seconds(40);
    return Outcome{match().money, match().served, match().clock};
  };
  const Outcome quick = playLevelOne(0.1), slow = playLevelOne(4.7);
  EXPECT_GT(quick.served, 0);
  EXPECT_EQ(quick.money, slow.money);
  EXPECT_EQ(quick.served, slow.served);
  EXPECT_FLOAT_EQ(quick.clock, slow.clock);
}

}  // namespace ss::test
