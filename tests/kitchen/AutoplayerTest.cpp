// The autoplayer plays through the finger's input path: a whole tournament
// match unattended, and the moves a good player makes (grill, drinks, candy,
// binning a stack nobody wants).
#include <gtest/gtest.h>

#include "autoplay/Autoplayer.h"
#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"
#include "tutorial/Tutorial.h"

namespace ss::test {
namespace {

// A kitchen lab whose engine runs with the autoplayer.
struct AutoplayedLab : KitchenLab {
  explicit AutoplayedLab(uint64_t seed = 1) : KitchenLab(seed) { engine().runOptions().autoplay = true; }
};

TEST(Autoplayer, PlaysAWholeTournamentMatchWell) {
  AutoplayedLab lab(11);
  lab.load("Game");
  ASSERT_TRUE(lab.scene().find("Autoplayer"));
  ASSERT_TRUE(lab.until([&] { return lab.match().finished; }, 130));
  EXPECT_GE(lab.match().served, 12);
  EXPECT_LE(lab.match().penalties, 2);
  EXPECT_GE(lab.match().money, 1200);
  // The score screen takes over; the bot keeps its hands off.
  lab.seconds(3);
}

TEST(Autoplayer, FollowsTheTutorialToItsEnd) {
  AutoplayedLab lab;
  lab.store().setInt("IsTutorial", 1);
  lab.load("Game");
  ASSERT_TRUE(lab.until([&] { return lab.match().tutorialFinished; }, 118));
  EXPECT_EQ(lab.match().tutorialStep, 17);
}

// Adds the bot to a kitchen whose state the test has already set up.
Autoplayer& startBot(KitchenLab& lab) {
  auto& bot = lab.scene().create("Autoplayer").addComponent<Autoplayer>();
  lab.frame();
  return bot;
}

TEST(Autoplayer, BinsAStackNobodyWants) {
  KitchenLab lab;
  lab.open();
  lab.stack(1, {1, 4, 8});
  lab.seconds(0.3);
  startBot(lab);
  ASSERT_TRUE(lab.until([&] { return lab.plate(1).stackHeight() == 0; }, 2));
  EXPECT_EQ(lab.match().penalties, 1);
}

TEST(Autoplayer, BuildsGrillsAndServesWithDrinksAndCandy) {
  KitchenLab lab;
  lab.open();
  lab.seatCustomer(0, {1, 2, 3, 10}, 4);  // and a coffee
  lab.seatCustomer(1, {}, 3);            // only a lemonade
  lab.seatCustomer(2, {1, 4, 5, 10}, 0, 5);  // about to give up
  startBot(lab);
  ASSERT_TRUE(lab.until([&] { return lab.match().served == 3; }, 30));
  EXPECT_EQ(lab.match().candyLeft, 0);  // the fading customer was kept from leaving
  EXPECT_EQ(lab.match().penalties, 0);
  EXPECT_FALSE(lab.match().missedOrder);
}

}  // namespace
}  // namespace ss::test
