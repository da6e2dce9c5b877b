// The autoplayer plays through the finger's input path: a whole tournament
// match unattended, and the moves a good player makes (grill, drinks, candy,
// binning a stack nobody wants).
#include <gtest/gtest.h>

#include "state/MatchState.h"
#include "engine/core/RunOptions.h"
#include "autoplay/Autoplayer.h"
#include "tests/kitchen/KitchenLab.h"
#include "tutorial/TutorialManager.h"

namespace ss::test {
namespace {

struct AutoplayOn {
  AutoplayOn() { runOptions().autoplay = true; }
  ~AutoplayOn() { runOptions().autoplay = false; }
};

TEST(Autoplayer, PlaysAWholeTournamentMatchWell) {
  AutoplayOn on;
  KitchenLab lab(11);
  lab.load("Game");
  ASSERT_TRUE(lab.scene().find("Autoplayer"));
  ASSERT_TRUE(lab.until([] { return match().finished; }, 130));
  EXPECT_GE(match().served, 12);
  EXPECT_LE(match().penalties, 2);
  EXPECT_GE(match().money, 1200);
  // The score screen takes over; the bot keeps its hands off.
  lab.seconds(3);
}

TEST(Autoplayer, FollowsTheTutorialToItsEnd) {
  AutoplayOn on;
  KitchenLab lab;
  lab.store().setInt("IsTutorial", 1);
  lab.load("Game");
  ASSERT_TRUE(lab.until([] { return match().tutorialFinished; }, 118));
  EXPECT_EQ(match().tutorialStep, 17);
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
  ASSERT_TRUE(lab.until([&] { return lab.plate(1).deliveryQueueItems == 0; }, 2));
  EXPECT_EQ(match().penalties, 1);
}

TEST(Autoplayer, BuildsGrillsAndServesWithDrinksAndCandy) {
  KitchenLab lab;
  lab.open();
  lab.seatCustomer(0, {1, 2, 3, 10}, 4);  // and a coffee
  lab.seatCustomer(1, {}, 3);            // only a lemonade
  lab.seatCustomer(2, {1, 4, 5, 10}, 0, 5);  // about to give up
  startBot(lab);
  ASSERT_TRUE(lab.until([] { return match().served == 3; }, 30));
  EXPECT_EQ(match().candyLeft, 0);  // the fading customer was kept from leaving
  EXPECT_EQ(match().penalties, 0);
  EXPECT_FALSE(match().missedOrder);
}

}  // namespace
}  // namespace ss::test
