// Serving plates: the one-press quick delivery to the most impatient customer
// who wants exactly that stack, the drag to a customer, the way home and the
// rest, and the bin tap that empties every loaded plate at home.
#include <gtest/gtest.h>

#include "state/MatchState.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

const std::vector<int> kBurger{1, 2, 5, 4, 10};
const std::vector<int> kVeggie{1, 4, 5, 10};

bool paid(const CustomerController& c) { return c.moodIndex == 2; }

TEST(Plate, QuickDeliveryGoesToTheMostImpatientCustomerWhoWantsExactlyThatStack) {
  struct Case {
    float first, second;
    bool firstServed;
  };
  for (const Case& c : {Case{30, 12.5f, false}, Case{12.5f, 30, true}, Case{20, 20, true}}) {
    SCOPED_TRACE(testing::Message() << c.first << " / " << c.second);
    KitchenLab lab;
    lab.open();
    CustomerController& a = lab.seatCustomer(1, kVeggie);
    CustomerController& b = lab.seatCustomer(2, kVeggie);
    CustomerController& other = lab.seatCustomer(3, kBurger);
    lab.stack(1, kVeggie);
    // The press is judged before the frame's patience drain.
    a.currentCustomerPatience = c.first;
    b.currentCustomerPatience = c.second;
    other.currentCustomerPatience = 1;  // the most impatient, but wants something else
    lab.tap("serverPlate-1");
    EXPECT_EQ(paid(a), c.firstServed);
    EXPECT_EQ(paid(b), !c.firstServed);
    EXPECT_FALSE(paid(other));
    EXPECT_EQ(lab.plate(1).deliveryQueueItems, 0);
    EXPECT_EQ(lab.count("deliveryQueueItem"), 0);
  }
}

TEST(Plate, QuickDeliveryNeedsThreePiecesWithTheTopBreadAndAMatchingCustomer) {
  struct Case {
    std::vector<int> stack;
    bool served;
  };
  for (const Case& c : {Case{{1, 10}, false}, Case{{1, 5, 10}, true}, Case{{1, 4, 5}, false}, Case{{1, 5, 4, 10}, false}}) {
    SCOPED_TRACE(testing::Message() << c.stack.size() << " pieces");
    KitchenLab lab;
    lab.open();
    CustomerController& cc = lab.seatCustomer(1, c.stack.size() == 2 ? std::vector<int>{1, 10} : std::vector<int>{1, 5, 10});
    lab.stack(1, c.stack);
    // The same press, held and moved, drags the plate when nobody took it.
    const Vec3 home = lab.pos("serverPlate-1");
    lab.downAt(lab.screenPointOf("serverPlate-1"));
    lab.frame();
    lab.moveWorld(home + Vec3{0.4f, 0.3f, 0});
    lab.frame();
    EXPECT_EQ(paid(cc), c.served);
    EXPECT_EQ(lab.plate(1).isReadyToServe, !c.served);
    lab.release();
    lab.frame();
    EXPECT_EQ(lab.plate(1).deliveryQueueItems, c.served ? 0 : static_cast<int>(c.stack.size()));
    EXPECT_NEAR(Vec3::distance(lab.pos("serverPlate-1"), home), 0, 1e-5);
  }
}

TEST(Plate, DraggedToACustomerItIsHandedOverRightOrWrongAndGoesHome) {
  KitchenLab lab;
  lab.open();
  CustomerController& wantsIt = lab.seatCustomer(1, kVeggie);
  CustomerController& wantsOther = lab.seatCustomer(2, kBurger);
  lab.stack(1, kVeggie);
  lab.stack(2, kVeggie);
  const Vec3 home = lab.pos("serverPlate-1");
  lab.dragWorld(lab.pos("serverPlate-1") + Vec3{0, 0.3f, 0}, wantsIt.transform().position());
  EXPECT_TRUE(paid(wantsIt));
  EXPECT_EQ(lab.plate(1).deliveryQueueItems, 0);
  EXPECT_NEAR(Vec3::distance(lab.pos("serverPlate-1"), home), 0, 1e-5);
  // The wrong stack is taken too, and the customer leaves angry.
  lab.dragWorld(lab.pos("serverPlate-2") + Vec3{0, 0.3f, 0}, wantsOther.transform().position());
  EXPECT_EQ(wantsOther.moodIndex, 3);
  EXPECT_EQ(lab.plate(2).deliveryQueueItems, 0);
}

TEST(Plate, AfterGoingHomeAPlateRestsAQuarterSecond) {
  KitchenLab lab;
  lab.open();
  lab.stack(1, {1, 4});
  // Released where no customer is: home again with its pieces, resting.
  lab.dragWorld(lab.pos("serverPlate-1") + Vec3{0, 0.3f, 0}, {0, 2, 0});
  ASSERT_EQ(lab.plate(1).deliveryQueueItems, 2);
  EXPECT_FALSE(lab.plate(1).canDeliverOrder);
  lab.tap("TrashBin", 2);
  EXPECT_EQ(lab.plate(1).deliveryQueueItems, 2);  // not binned while resting
  lab.downAt(lab.screenPointOf("serverPlate-1"));
  lab.frame();
  lab.moveWorld({1, 1, 0});
  lab.frame();
  EXPECT_FALSE(lab.plate(1).isReadyToServe);  // nor dragged
  lab.release();
  lab.seconds(0.25);
  EXPECT_TRUE(lab.plate(1).canDeliverOrder);
  lab.tap("TrashBin", 2);
  EXPECT_EQ(lab.plate(1).deliveryQueueItems, 0);
}

TEST(Plate, OneBinTapBinsEveryLoadedPlateAtHome) {
  struct Case {
    std::vector<int> first, second;
    int penalties;
  };
  for (const Case& c : {Case{{1, 4}, {1, 5, 6}, 2}, Case{{1, 3, 4, 5}, {}, 1}, Case{{}, {}, 0}}) {
    SCOPED_TRACE(c.penalties);
    KitchenLab lab;
    lab.open();
    lab.stack(1, c.first);
    lab.stack(2, c.second);
    lab.seconds(0.3);
    const int money = lab.match().money;
    lab.tap("TrashBin", 2);
    EXPECT_EQ(lab.match().penalties, c.penalties);
    EXPECT_EQ(lab.match().money, money - 15 * c.penalties);
    EXPECT_EQ(lab.plate(1).deliveryQueueItems + lab.plate(2).deliveryQueueItems, 0);
    lab.frame();
    EXPECT_EQ(lab.count("deliveryQueueItem"), 0);
    std::vector<std::string> texts = lab.moneyTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "- $15"), c.penalties);
    // A binned plate goes home and rests; an empty one was left alone.
    EXPECT_EQ(lab.plate(1).canDeliverOrder, c.first.empty());
    EXPECT_EQ(lab.plate(2).canDeliverOrder, c.second.empty());
  }
}

}  // namespace
}  // namespace ss::test
