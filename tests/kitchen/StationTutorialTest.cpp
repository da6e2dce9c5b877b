// The tutorial steps that the kitchen stations end themselves: the patty on
// the grill and off it again, the press on the first plate that releases the
// second customer even when nobody takes the plate, and the bin tap whose
// second plate finds the next step already current.
#include <gtest/gtest.h>

#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"
#include "tutorial/Tutorial.h"

namespace ss::test {
namespace {

// A tutorial kitchen at the given step, with no scripted customer walking in.
void tutorialAt(KitchenLab& lab, int step) {
  lab.store().setInt("IsTutorial", 1);
  lab.open();
  ASSERT_TRUE(lab.match().tutorial);
  lab.match().scriptedCustomerPresent = true;
  lab.match().tutorialStep = step;
}

TEST(StationTutorial, ThePattyOnTheGrillAndOffItAgainEndsStepsOneAndTwo) {
  KitchenLab lab;
  tutorialAt(lab, 1);
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  EXPECT_EQ(lab.match().tutorialStep, 2);
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
  GameObject* patty = lab.scene().find("Ingredient-Type-02");
  ASSERT_NE(patty, nullptr);
  lab.dragWorld(patty->transform().position(), lab.pos("serverPlate-2") - Vec3{0, 0.55f, 0});
  EXPECT_EQ(lab.plate(2).stack(), (std::vector<int>{2}));
  EXPECT_EQ(lab.match().tutorialStep, 3);
}

TEST(StationTutorial, APressOnTheFirstPlateReleasesTheNextCustomerEvenWhenNobodyTakesIt) {
  KitchenLab lab;
  tutorialAt(lab, 3);  // a step none of the pieces below moves on
  Customer& first = lab.seatCustomer(1, {1, 2, 5, 4, 10});
  lab.stack(1, {1, 4, 10});  // finished-looking, but not what the customer ordered
  lab.match().tutorialStep = 6;  // an empty plate at the serving step would send the script back
  lab.tap("serverPlate-1");
  EXPECT_EQ(lab.plate(1).stackHeight(), 3);
  EXPECT_EQ(first.mood(), 0);
  EXPECT_EQ(lab.match().tutorialStep, 6);
  lab.seconds(4.9);
  EXPECT_TRUE(lab.match().scriptedCustomerPresent);
  lab.seconds(0.2);
  EXPECT_FALSE(lab.match().scriptedCustomerPresent);
}

TEST(StationTutorial, OneBinTapOnTwoPlatesMovesOnOneStep) {
  KitchenLab lab;
  tutorialAt(lab, 14);
  lab.stack(1, {1, 4});
  lab.stack(2, {1, 5});
  lab.seconds(0.3);
  lab.tap("TrashBin", 2);
  EXPECT_EQ(lab.match().penalties, 2);
  EXPECT_EQ(lab.match().tutorialStep, 15);
}

}  // namespace
}  // namespace ss::test
