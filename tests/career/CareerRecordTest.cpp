// A level's stored time is its best: a slower replay keeps the stars earned,
// a faster one improves them; an unusable record is replaced.
#include "CareerFixture.h"

#include "career/LevelKeys.h"

namespace ss::test {

TEST_F(ProgressionTest, ReplaysKeepTheBestTimeOfALevel) {
  harness(5);
  career::Level level{.goal = 200, .seconds = 90, .products = {1}, .prize = 10};
  h().store().setFloat("Level-4", -3);  // damaged: replaced by the first win
  career::writeLevelKeys(h().store(), 4, level);
  h().store().setInt("userLevelAdvance", 3);
  // Won after 10 s, then a replay after 20 s, then one after 6 s.
  for (const auto& [wonAfter, stored] : std::vector<std::pair<double, float>>{{10, 10}, {20, 10}, {6, 6}}) {
    SCOPED_TRACE(wonAfter);
    h().load("Game");
    h().seconds(wonAfter);
    match().money = level.goal;
    h().until([&] { return match().finished; }, 1);
    EXPECT_NEAR(h().store().getFloat("Level-4", -1), stored, 0.05f);
  }
  EXPECT_EQ(h().store().getInt("userLevelAdvance"), 4);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 3 * level.prize);
  open("LevelSelection");
  EXPECT_EQ(setup(4).stars(), 3);  // 84 s left
}

}  // namespace ss::test
