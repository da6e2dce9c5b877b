// Serving plates: the one-press quick delivery to the most impatient customer
// who wants exactly that stack, the drag to a customer, the way home and the
// rest, and the bin tap that empties every loaded plate at home.
#include <gtest/gtest.h>

#include <cmath>

#include "kitchen/KitchenEffects.h"
#include "matchmodel/MatchState.h"
#include "tests/customers/CustomerProbe.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

const std::vector<int> kBurger{1, 2, 5, 4, 10};
const std::vector<int> kVeggie{1, 4, 5, 10};

bool paid(const Customer& c) { return c.mood() == 2; }

// A carried plate is drawn under the finger, in front of the kitchen.
bool onFinger(Vec3 plate, Vec3 finger) { return std::hypot(plate.x - finger.x, plate.y - finger.y) < 1e-3f; }

// The customer's look as the player sees it: the body's reach tint, and the
// mark that shows it without colour.
struct Look {
  bool tinted = false, marked = false;
  bool operator==(const Look&) const = default;
};
Look lookOf(Customer& c) {
  Look look;
  look.tinted = c.settings.body->getComponent<SpriteRenderer>()->material.color == Color{0.5f, 0.5f, 0.5f, 1};
  for (GameObject* child : c.transform().children())
    if (auto* mark = child->getComponent<ReachMarker>()) look.marked = mark->shown();
  return look;
}

TEST(Plate, QuickDeliveryGoesToTheMostImpatientCustomerWhoWantsExactlyThatStack) {
  struct Case {
    float first, second;
    bool firstServed;
  };
  for (const Case& c : {Case{30, 12.5f, false}, Case{12.5f, 30, true}, Case{20, 20, true}}) {
    SCOPED_TRACE(testing::Message() << c.first << " / " << c.second);
    KitchenLab lab;
    lab.open();
    Customer& a = lab.seatCustomer(1, kVeggie);
    Customer& b = lab.seatCustomer(2, kVeggie);
    Customer& other = lab.seatCustomer(3, kBurger);
    lab.stack(1, kVeggie);
    // The press is judged before the frame's patience drain.
    CustomerProbe::patienceLeft(a) = c.first;
    CustomerProbe::patienceLeft(b) = c.second;
    CustomerProbe::patienceLeft(other) = 1;  // the most impatient, but wants something else
    lab.tap("serverPlate-1");
    EXPECT_EQ(paid(a), c.firstServed);
    EXPECT_EQ(paid(b), !c.firstServed);
    EXPECT_FALSE(paid(other));
    EXPECT_EQ(lab.plate(1).stackHeight(), 0);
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
    Customer& cc = lab.seatCustomer(1, c.stack.size() == 2 ? std::vector<int>{1, 10} : std::vector<int>{1, 5, 10});
    lab.stack(1, c.stack);
    // The same press, held and moved, drags the plate when nobody took it.
    const Vec3 home = lab.pos("serverPlate-1");
    const Vec3 finger = home + Vec3{0.4f, 0.3f, 0};
    lab.downAt(lab.screenPointOf("serverPlate-1"));
    lab.frame();
    lab.moveWorld(finger);
    lab.frame();
    EXPECT_EQ(paid(cc), c.served);
    EXPECT_EQ(onFinger(lab.pos("serverPlate-1"), finger), !c.served) << "an emptied plate stays home";
    lab.release();
    lab.frame();
    EXPECT_EQ(lab.plate(1).stackHeight(), c.served ? 0 : static_cast<int>(c.stack.size()));
    EXPECT_NEAR(Vec3::distance(lab.pos("serverPlate-1"), home), 0, 1e-5);
  }
}

TEST(Plate, DraggedToACustomerItIsHandedOverRightOrWrongAndGoesHome) {
  KitchenLab lab;
  lab.open();
  Customer& wantsIt = lab.seatCustomer(1, kVeggie);
  Customer& wantsOther = lab.seatCustomer(2, kBurger);
  lab.stack(1, kVeggie);
  lab.stack(2, kVeggie);
  const Vec3 home = lab.pos("serverPlate-1");
  lab.dragWorld(lab.pos("serverPlate-1") + Vec3{0, 0.3f, 0}, wantsIt.transform().position());
  EXPECT_TRUE(paid(wantsIt));
  EXPECT_EQ(lab.plate(1).stackHeight(), 0);
  EXPECT_NEAR(Vec3::distance(lab.pos("serverPlate-1"), home), 0, 1e-5);
  // The wrong stack is taken too, and the customer leaves angry.
  lab.dragWorld(lab.pos("serverPlate-2") + Vec3{0, 0.3f, 0}, wantsOther.transform().position());
  EXPECT_EQ(wantsOther.mood(), 3);
  EXPECT_EQ(lab.plate(2).stackHeight(), 0);
}

// Reach is 1.1 from the customer or from her bubble, measured to the plate
// where the finger holds it (in front of the kitchen, so partly in depth).
TEST(Plate, ACarriedPlateTintsItsNearestCustomerWithinReachUntilLetGo) {
  KitchenLab lab;
  lab.open();
  Customer& c = lab.seatCustomer(1, kVeggie);
  lab.stack(1, {1, 4});  // no top bread: the press drags, no quick delivery
  const Vec3 home = lab.pos("serverPlate-1"), home2 = lab.pos("serverPlate-2");
  const Vec3 bubble = c.settings.bubble->transform().position();
  // Straight above the bubble, away from the customer, at a reach distance d
  // when the plate is `depth` in front of the bubble.
  float depth = 0;
  auto above = [&](float d) { return bubble + Vec3{0, std::sqrt(d * d - depth * depth), 0}; };
  const Look tinted{true, true}, plain{false, false};

  // A plate that lies there without being carried is not measured.
  lab.plate(2).transform().setPosition(above(1.05f));
  lab.frame();
  EXPECT_EQ(lookOf(c), plain);
  lab.plate(2).transform().setPosition(home2);
  lab.frame();

  lab.downWorld(home);
  lab.frame();
  lab.moveWorld(home + Vec3{0, 0.3f, 0});
  lab.frame();
  depth = bubble.z - lab.pos("serverPlate-1").z;
  EXPECT_EQ(lookOf(c), plain);
  struct Step {
    float reach;
    Look look;
  };
  for (const Step& k : {Step{1.09f, tinted}, Step{1.11f, plain}, Step{1.09f, tinted}}) {
    lab.moveWorld(above(k.reach));
    lab.frame();  // the look follows within the frame of the move
    ASSERT_TRUE(onFinger(lab.pos("serverPlate-1"), above(k.reach)));
    EXPECT_EQ(lookOf(c), k.look) << "reach " << k.reach;
  }
  // Let go in reach: she takes the stack (the wrong one: she leaves angry),
  // and the tint ends with the carry.
  lab.release();
  EXPECT_EQ(c.mood(), 3);
  EXPECT_EQ(lab.plate(1).stackHeight(), 0);
  EXPECT_EQ(lookOf(c), plain);
}

TEST(Plate, AfterGoingHomeAPlateRestsAQuarterSecond) {
  KitchenLab lab;
  lab.open();
  lab.stack(1, {1, 4});
  // Released where no customer is: home again with its pieces, resting.
  lab.dragWorld(lab.pos("serverPlate-1") + Vec3{0, 0.3f, 0}, {0, 2, 0});
  ASSERT_EQ(lab.plate(1).stackHeight(), 2);
  EXPECT_TRUE(lab.plate(1).resting());
  lab.tap("TrashBin", 2);
  EXPECT_EQ(lab.plate(1).stackHeight(), 2);  // not binned while resting
  const Vec3 home = lab.pos("serverPlate-1");
  lab.downAt(lab.screenPointOf("serverPlate-1"));
  lab.frame();
  lab.moveWorld({1, 1, 0});
  lab.frame();
  EXPECT_EQ(lab.pos("serverPlate-1"), home);  // nor dragged
  lab.release();
  lab.seconds(0.25);
  EXPECT_FALSE(lab.plate(1).resting());
  lab.tap("TrashBin", 2);
  EXPECT_EQ(lab.plate(1).stackHeight(), 0);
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
    EXPECT_EQ(lab.plate(1).stackHeight() + lab.plate(2).stackHeight(), 0);
    lab.frame();
    EXPECT_EQ(lab.count("deliveryQueueItem"), 0);
    std::vector<std::string> texts = lab.moneyTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "- $15"), c.penalties);
    // A binned plate goes home and rests; an empty one was left alone.
    EXPECT_EQ(lab.plate(1).resting(), !c.first.empty());
    EXPECT_EQ(lab.plate(2).resting(), !c.second.empty());
  }
}

}  // namespace
}  // namespace ss::test
