// The candy jar: one candy a match, flying to the least patient customer and
// refilling it; a candy with nobody there is not used up.
#include <gtest/gtest.h>

#include "matchmodel/MatchState.h"
#include "tests/customers/CustomerProbe.h"
#include "tests/kitchen/KitchenLab.h"
#include "tutorial/Tutorial.h"

namespace ss::test {
namespace {

std::string label(KitchenLab& lab) { return lab.obj("CandyCount").getComponent<TextMesh>()->text; }
float iconAlpha(KitchenLab& lab) { return lab.obj("CandyIcon").getComponent<SpriteRenderer>()->material.color.a; }

TEST(Candy, GoesToTheLeastPatientCustomerOnceAMatch) {
  KitchenLab lab;
  lab.open();
  Customer& a = lab.seatCustomer(0, {1, 2, 10});
  Customer& b = lab.seatCustomer(1, {1, 2, 10});
  Customer& c = lab.seatCustomer(2, {1, 2, 10});
  CustomerProbe::patienceLeft(a) = 18;
  CustomerProbe::patienceLeft(b) = 6;
  CustomerProbe::patienceLeft(c) = 6;
  EXPECT_EQ(label(lab), "x1");
  lab.tap("CandyController");
  EXPECT_NEAR(b.patienceLeft(), b.settings.patience, 0.1f);
  EXPECT_LT(c.patienceLeft(), 6.f);
  EXPECT_LT(a.patienceLeft(), 18.f);
  EXPECT_EQ(lab.match().candyLeft, 0);
  lab.frame();
  EXPECT_EQ(label(lab), "x0");
  EXPECT_FLOAT_EQ(iconAlpha(lab), 0.5f);
  // No second candy this match.
  lab.seconds(0.5);
  lab.tap("CandyController");
  EXPECT_LT(c.patienceLeft(), 6.f);
  EXPECT_EQ(lab.count("deliveryCandy"), 0);
}

TEST(Candy, WithNobodyThereTheCandyIsNotUsedUp) {
  KitchenLab lab;
  lab.open();
  lab.tap("CandyController");
  lab.frame();
  EXPECT_EQ(lab.count("deliveryCandy"), 0);
  EXPECT_EQ(lab.match().candyLeft, 1);
  EXPECT_EQ(label(lab), "x1");
  EXPECT_FLOAT_EQ(iconAlpha(lab), 1.f);
}

TEST(Candy, TheStoredCandyCountDoesNotLimitTheMatchAndIsNotDrivenBelowZero) {
  KitchenLab lab;
  lab.store().setInt("AvailableCandy", 0);
  lab.open();
  Customer& a = lab.seatCustomer(0, {1, 2, 10});
  CustomerProbe::patienceLeft(a) = 3;
  lab.tap("CandyController");
  EXPECT_NEAR(a.patienceLeft(), a.settings.patience, 0.1f);
  EXPECT_EQ(lab.store().getInt("AvailableCandy"), 0);
}

// In the tutorial the jar never runs dry and never fades; the count it shows
// stops at 0. The candy ends step 10.
TEST(Candy, InTheTutorialEveryTapGivesACandy) {
  KitchenLab lab;
  lab.store().setInt("IsTutorial", 1);
  lab.open();
  lab.match().scriptedCustomerPresent = true;
  lab.match().tutorialStep = 10;
  Customer& a = lab.seatCustomer(0, {1, 2, 10});
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    CustomerProbe::patienceLeft(a) = 3;
    lab.tap("CandyController");
    EXPECT_NEAR(a.patienceLeft(), a.settings.patience, 0.1f);
    lab.frame();
    EXPECT_EQ(label(lab), "x0");
    EXPECT_FLOAT_EQ(iconAlpha(lab), 1.f);
    lab.seconds(0.3);
  }
  EXPECT_EQ(lab.match().tutorialStep, 11);
}

TEST(Candy, TheJarIsHiddenWhereTheLevelForbidsCandy) {
  KitchenLab lab;
  lab.store().setString("gameMode", "CAREER");
  lab.store().setInt("canUseCandy", 0);
  lab.store().setInt("availableProducts", 1);
  lab.store().setInt("careerProduct_0", 1);
  lab.store().setInt("careerGoalBallance", 500);
  lab.store().setInt("careerTime", 60);
  lab.load("Game");
  lab.frame();
  EXPECT_FALSE(lab.scene().find("CandyController"));
}

// Candy bought in the shop is usable in free play and career, after the
// match's own one, and only a bought one comes off the stored stock; a
// tournament match keeps its single candy for every entrant.
TEST(Candy, BoughtCandyComesAfterTheMatchsOwnOutsideTournaments) {
  struct Case {
    const char* mode;
    int inJar;
  };
  for (const Case& c : {Case{"FREEPLAY", 3}, Case{"CAREER", 3}, Case{"CHALLENGE", 1}}) {
    SCOPED_TRACE(c.mode);
    KitchenLab lab;
    lab.store().setString("gameMode", c.mode);
    lab.store().setInt("canUseCandy", 1);
    lab.store().setInt("careerGoalBallance", 100000);
    lab.store().setInt("careerAvailableTime", 600);
    lab.store().setInt("availableProducts", 1);
    lab.store().setInt("careerProduct_0", 1);
    lab.store().setInt("AvailableCandy", 2);
    lab.open();
    EXPECT_EQ(label(lab), "x" + std::to_string(c.inJar));
    Customer& a = lab.seatCustomer(0, {1, 2, 10});
    for (int given = 1; given <= 4; ++given) {
      CustomerProbe::patienceLeft(a) = 2;
      lab.tap("CandyController");
      lab.seconds(0.5);
      const bool hadOne = given <= c.inJar;
      EXPECT_EQ(a.patienceLeft() > 20, hadOne) << "candy " << given;
      // The first is the match's own: the stock shrinks from the second on.
      const int stock = std::string(c.mode) == "CHALLENGE" ? 2 : std::max(0, 2 - std::max(0, std::min(given, c.inJar) - 1));
      EXPECT_EQ(lab.store().getInt("AvailableCandy"), stock) << "candy " << given;
    }
    EXPECT_EQ(label(lab), "x0");
  }
}

}  // namespace
}  // namespace ss::test
