// Cold drinks: a tap hands the drink to the most impatient seated customer
// who ordered it and has not had it yet; the dispenser then rests a second.
#include <gtest/gtest.h>

#include "matchmodel/MatchState.h"
#include "tests/customers/CustomerProbe.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

TEST(ColdDrink, GoesToTheMostImpatientSeatedCustomerWhoStillWantsIt) {
  struct Case {
    float first, second;
    bool firstHasOne;
    int served;  // 1 or 2
    bool firstAsksNoDrink = false;  // her order carries no drink at all
  };
  for (const Case& c : {Case{20, 12, false, 2}, Case{12, 20, false, 1}, Case{15, 15, false, 1}, Case{12, 20, true, 2},
                        Case{12, 20, false, 2, true}}) {
    SCOPED_TRACE(testing::Message() << c.first << " / " << c.second << (c.firstHasOne ? " (first served already)" : "")
                                    << (c.firstAsksNoDrink ? " (first asks for no drink)" : ""));
    KitchenLab lab;
    lab.open();
    Customer& a = lab.seatCustomer(1, {1, 2, 10}, 3);
    Customer& b = lab.seatCustomer(2, {1, 2, 10}, 3);
    Customer& other = lab.seatCustomer(3, {1, 2, 10}, 2);  // wants another drink
    CustomerProbe::drinkServed(a) = c.firstHasOne;
    if (c.firstAsksNoDrink) lab.setOrder(a, {1, 2, 10}, 0);
    CustomerProbe::patienceLeft(a) = c.first;
    CustomerProbe::patienceLeft(b) = c.second;
    CustomerProbe::patienceLeft(other) = 1;
    lab.downAt(lab.screenPointOf("SideRequest-03"));
    lab.frame();
    GameObject* drink = lab.scene().findWithTag("deliverySideRequest");
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->name, "Drink-03");
    lab.frame();  // its first frame with the finger down: handed over
    EXPECT_EQ(b.drinkServed(), c.served == 2);
    EXPECT_EQ(a.drinkServed(), c.firstHasOne || c.served == 1);
    EXPECT_FALSE(other.drinkServed());
    // It flies to its customer in 0.1 s and is gone.
    Ref<GameObject> ref(drink);
    const Vec3 to = (c.served == 1 ? a : b).transform().position();
    lab.frames(2);
    ASSERT_TRUE(ref);
    EXPECT_LT(Vec3::distance(drink->transform().position(), to), Vec3::distance(lab.pos("SideRequest-03"), to));
    lab.frames(5);
    EXPECT_EQ(ref.get(), nullptr);
    lab.release();
  }
}

TEST(ColdDrink, NobodySeatedWantsIt) {
  KitchenLab lab;
  lab.open();
  Customer& walking = lab.seatCustomer(1, {1, 2, 10}, 1);
  CustomerProbe::seated(walking) = false;  // still walking in
  lab.downAt(lab.screenPointOf("SideRequest-01"));
  lab.frame();
  Ref<GameObject> drink(lab.scene().findWithTag("deliverySideRequest"));
  ASSERT_TRUE(drink);
  lab.frame();
  lab.release();
  EXPECT_EQ(drink.get(), nullptr);
  EXPECT_FALSE(walking.drinkServed());
  EXPECT_EQ(lab.match().money, 0);
}

TEST(ColdDrink, ADispenserMakesOneDrinkASecond) {
  KitchenLab lab;
  lab.open();
  std::vector<Customer*> thirsty;
  for (int seat = 0; seat < 3; ++seat) thirsty.push_back(&lab.seatCustomer(seat, {}, 2));
  auto served = [&] { return std::count_if(thirsty.begin(), thirsty.end(), [](auto* c) { return c->drinkServed(); }); };
  lab.tap("SideRequest-02");
  EXPECT_EQ(served(), 1);
  lab.seconds(0.5 - 4.0 / 60);
  lab.tap("SideRequest-02");
  EXPECT_EQ(served(), 1);
  lab.seconds(0.5);
  lab.tap("SideRequest-02");
  EXPECT_EQ(served(), 2);
}

}  // namespace
}  // namespace ss::test

namespace ss::test {
namespace {

// A tap as a mouse click or a quick thumb makes it (down and up on the next
// frame) hands the item over exactly as a longer tap does. The item used to
// wait for its first frame with the finger down, which a quick tap never gave
// it: the drink (or the candy) stayed at its dispenser and nobody was served.
TEST(TapLength, AQuickTapServesAsALongOneDoes) {
  struct Case {
    const char* station;
    const char* itemTag;
    int frames;  // finger down this many frames
  };
  for (const Case& c : {Case{"SideRequest-03", "deliverySideRequest", 1}, Case{"SideRequest-03", "deliverySideRequest", 6},
                        Case{"CandyController", "deliveryCandy", 1}, Case{"CandyController", "deliveryCandy", 6}}) {
    SCOPED_TRACE(std::string(c.station) + ", " + std::to_string(c.frames) + " frame(s) down");
    KitchenLab lab;
    lab.open();
    Customer& a = lab.seatCustomer(1, {1, 2, 10}, 3);
    Customer& b = lab.seatCustomer(2, {1, 2, 10}, 3);
    CustomerProbe::patienceLeft(a) = 20;
    CustomerProbe::patienceLeft(b) = 6;
    lab.tap(c.station, c.frames);
    lab.frames(10);
    EXPECT_EQ(lab.scene().findWithTag(c.itemTag), nullptr) << "nothing is left at the dispenser";
    EXPECT_FALSE(lab.match().itemInHand);
    if (std::string(c.station) == "CandyController") {
      EXPECT_GT(b.patienceLeft(), 25) << "the candy refilled the most impatient customer";
    } else {
      EXPECT_TRUE(b.drinkServed()) << "the most impatient one who wants it";
      EXPECT_FALSE(a.drinkServed());
    }
  }
}

}  // namespace
}  // namespace ss::test
