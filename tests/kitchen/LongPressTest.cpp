// The long press on a customer: after 1.3 s the trays of its recipe light up,
// and go dark when the finger lifts.
#include <gtest/gtest.h>

#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"
#include "tutorial/Tutorial.h"

namespace ss::test {
namespace {

// Each test opens its own KitchenLab, seats customers and holds one finger on the point bodyOf
// gives, then steps frames and looks at the outcome. The first two tests read it through litTrays,
// which asks dispensers 1 to 10 for their highlight and returns the ids in rising order, so a
// recipe compared with it must be written in rising order too. The last test reads only the
// tutorial step.
std::vector<int> litTrays(KitchenLab& lab) {
  std::vector<int> out;
  for (int id = 1; id <= 10; ++id) {
    char name[32];
    std::snprintf(name, sizeof name, "Ingredient-%02d", id);
    if (lab.obj(name).getComponent<Dispenser>()->highlighted()) out.push_back(id);
  }
  return out;
}

Vec3 bodyOf(Customer& c) { return c.transform().position() + Vec3{0, 0.3f, 0}; }

TEST(Inspection, ALongPressOnACustomerLightsItsRecipeUntilRelease) {
  KitchenLab lab;
  lab.open();
  Customer& c = lab.seatCustomer(1, {1, 2, 3, 7, 10});
  // 1.2 s is not long enough.
  lab.downWorld(bodyOf(c));
  lab.frame();
  // The frame above already counts towards the hold, so it is taken off to make 1.2 s in all.
  lab.seconds(1.2 - 1.0 / 60);
  lab.release();
  EXPECT_TRUE(litTrays(lab).empty());

  lab.downWorld(bodyOf(c));
  lab.frame();
  lab.seconds(1.3);
  EXPECT_EQ(litTrays(lab), (std::vector<int>{1, 2, 3, 7, 10}));
  lab.release();
  EXPECT_TRUE(litTrays(lab).empty());
}

TEST(Inspection, SlidingOntoACustomerLateStillCountsAndADrinkOnlyCustomerLightsNothing) {
  KitchenLab lab;
  lab.open();
  Customer& food = lab.seatCustomer(1, {1, 4, 5, 10});
  Customer& thirsty = lab.seatCustomer(2, {}, 3);
  lab.downWorld({0, 1.2f, 0});  // an empty spot on the counter front
  lab.frame();
  lab.seconds(2);
  EXPECT_TRUE(litTrays(lab).empty());
  // The hold counts from the press, not from arriving here: after 2 s on the counter a single
  // frame is enough.
  lab.moveWorld(bodyOf(food));
  lab.frame();
  EXPECT_EQ(litTrays(lab), (std::vector<int>{1, 4, 5, 10}));
  lab.release();

  lab.downWorld(bodyOf(thirsty));
  lab.frame();
  // Longer than the 1.3 s that lights a recipe, so the empty ingredient list is what keeps the
  // trays dark.
  lab.seconds(1.5);
  EXPECT_TRUE(litTrays(lab).empty());
  lab.release();
}

TEST(Inspection, AtTutorialStepSixteenTheLongPressMovesToSeventeen) {
  KitchenLab lab;
  lab.store().setInt("IsTutorial", 1);
  lab.open();
  lab.match().tutorialStep = 16;
  Customer& c = lab.seatCustomer(1, {1, 2, 5, 4, 10});
  lab.downWorld(bodyOf(c));
  lab.frame();
  lab.seconds(1.4);
  lab.release();
  EXPECT_EQ(lab.match().tutorialStep, 17);
}

}  // namespace
}  // namespace ss::test
