// The career end plane tells what the level gave: the stars its map card will
// show, the prize, the time left and a new best, from a level the autoplayer
// wins through the finger's input path.
#include "CareerFixture.h"

#include "autoplay/Autoplayer.h"
#include "career/CareerLevels.h"
#include "career/LevelKeys.h"
#include "match/EndPlane.h"

namespace ss::test {

TEST_F(ProgressionTest, TheEndPlaneShowsTheStarsTheMapWillShow) {
  struct Case {
    double idle;       // seconds before the autoplayer starts playing
    float storedBest;  // seconds; -1: never won before
    int stars;
    bool newBest;
  };
  // Level 1 lasts 120 s; the autoplayer wins it about 20 s after it starts.
  for (const Case& c : {Case{0, -1, 3, false}, Case{50, -1, 2, false}, Case{92, -1, 1, false}, Case{50, 10, 3, false},
                        Case{50, 100, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.idle) + " s idle, best " + std::to_string(c.storedBest));
    harness(3);
    career::writeLevelKeys(h().store(), 1, career::levels()[0]);
    if (c.storedBest > 0) h().store().setFloat("Level-1", c.storedBest);
    h().load("Game");
    h().seconds(c.idle);
    h().scene().create("Autoplayer").addComponent<Autoplayer>();
    ASSERT_TRUE(h().until([&] { return match().finished; }, 60));
    h().frames(2);
    ASSERT_GT(match().clock, 0) << "won in time";
    auto* caption = h().scene().find("EndCaption")->getComponent<EndPlane>();
    EXPECT_EQ(caption->starsShown(), c.stars);
    int gold = 0;
    for (int i = 1; i <= 3; ++i)
      gold += h().scene().find("EndStar-" + std::to_string(i))->getComponent<SpriteRenderer>()->material.name == "end/star-earned";
    EXPECT_EQ(gold, c.stars);
    const std::string details = h().scene().find("EndDetails")->getComponent<TextMesh>()->text;
    EXPECT_NE(details.find("+" + std::to_string(career::levels()[0].prize) + " coins"), std::string::npos) << details;
    EXPECT_NE(details.find(" left"), std::string::npos) << details;
    EXPECT_EQ(h().scene().find("EndNewBest") != nullptr, c.newBest);
    open("LevelSelection");
    EXPECT_EQ(setup(1).stars(), c.stars);
  }
}

}  // namespace ss::test
