// Deliveries and payment: right and wrong plates and drinks in either order,
// candy, the sums paid, the money text, the coins and the celebration.
#include <gtest/gtest.h>

#include "CustomerLab.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Effects.h"
#include "tests/customers/CustomerProbe.h"

namespace ss::test {
namespace {

// The defaults describe the plainest order, one product and no drink, so a case names only what
// differs from it.
struct Order {
  int product = 1;   // fixed product index (1: price 100)
  bool drink = false;
  bool drinkOnly = false;
};

// Uses one number for both the template and the seat. The chances are set to exactly 0 or 1 on the
// template before the spawn, so the kind of order no longer depends on the seed; the name and the
// choice of drink still do.
Customer& orderFrom(CustomerLab& lab, int seat, Order o) {
  auto* t = lab.customers[static_cast<size_t>(seat)]->getComponent<Customer>();
  t->settings.fixedProduct = o.product;
  t->settings.drinkChance = o.drink ? 1.f : 0.f;
  t->settings.drinkOnlyChance = o.drinkOnly ? 1.f : 0.f;
  return lab.spawn(seat, seat);
}

// Adding a half rounds to the nearest frame, so that 869.9999 becomes 870 and is not cut to 869.
int frames(double s) { return static_cast<int>(s * 60 + 0.5); }

TEST(Payment, SumsOfTheRules) {
  struct Case {
    const char* what;
    Order order;
    double servedAfter;  // seconds from creation to the payment
    // Which shop upgrades are owned; the numbers on the next line are the sums expected for them.
    bool item1, item2, item3;
    int product, drink, speed, upgrades;
    const char* mode = "FREEPLAY";
    const char* note = "";  // the upgrades' line under the money
  };
  // The speed bonus is what is left of 30 s at payment, with halves rounded to the even number and
  // never below 0: 14.5 s leaves 15.5 and pays 16, 17.5 s leaves 12.5 and pays 12, 31 s pays 0.
  // The upgrades add 4, 7 and 10, so all three make 21.
  const Case cases[] = {
      {"half rounds up to even 16", {}, 14.5, false, false, false, 100, 0, 16, 0},
      {"half rounds down to even 12", {}, 17.5, false, false, false, 100, 0, 12, 0},
      {"late: no speed bonus", {}, 31, false, false, false, 100, 0, 0, 0},
      {"product, drink, items 1 and 3", {.drink = true}, 40, true, false, true, 100, 15, 0, 14, "FREEPLAY", "+$4 fern  +$10 clock"},
      {"drink only, every upgrade", {.drinkOnly = true}, 20, true, true, true, 0, 15, 10, 21, "FREEPLAY", "+$4 fern  +$7 neon  +$10 clock"},
      {"item 2 alone", {.product = 2}, 25, false, true, false, 90, 0, 5, 7, "FREEPLAY", "+$7 neon"},
      {"item 2 alone, career", {.product = 2}, 25, false, true, false, 90, 0, 5, 7, "CAREER", "+$7 neon"},
      // The same kitchen for every entrant: bought upgrades do not pay in a tournament match.
      {"tournament match, every upgrade", {.drink = true}, 40, true, true, true, 100, 15, 0, 0, "CHALLENGE"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CustomerLab lab;
    // Each case gets its own lab, with the mode and the upgrades in the store before the scene
    // loads.
    lab.store().setString("gameMode", k.mode);
    lab.store().setInt("shopItem-1", k.item1);
    lab.store().setInt("shopItem-2", k.item2);
    lab.store().setInt("shopItem-3", k.item3);
    lab.load();
    Customer& c = orderFrom(lab, 0, k.order);
    // A customer waits 25 s after it sits: later payments move its clock back.
    const double stepped = std::min(k.servedAfter, 20.0);
    // Makes the customer look older by the time that is not played: for 40 s, 20 s are stepped and
    // the creation time moves back by the other 20.
    CustomerProbe::madeAt(c) -= k.servedAfter - stepped;
    const bool paysInLateStep = k.order.drink || k.order.drinkOnly;
    // Orders with a drink pay one frame after the hand-over, so they stop a frame early. At 20 s
    // that is 1199 frames plus the paying one, and both kinds are paid at the same age.
    lab.frames(frames(stepped) - (paysInLateStep ? 1 : 0));
    // A drink-only order gets no stack, as its product already counts as served.
    if (k.order.drink) c.takeStack(c.recipe());
    if (paysInLateStep) {
      EXPECT_EQ(lab.match().money, 0);
      c.takeDrink(CustomerProbe::drink(c) + 1);
      lab.frame();  // the late step pays
    } else {
      // Without a drink the payment happens inside this call, so the sums can be read without
      // another frame.
      c.takeStack(c.recipe());
    }
    const int total = k.product + k.drink + k.speed + k.upgrades;
    EXPECT_EQ(c.lastPayment().product, k.product);
    EXPECT_EQ(c.lastPayment().drink, k.drink);
    EXPECT_EQ(c.lastPayment().speed, k.speed);
    EXPECT_EQ(c.lastPayment().upgrades, k.upgrades);
    EXPECT_EQ(lab.match().money, total);
    EXPECT_EQ(lab.match().served, 1);
    // Mood 2 is the look after a paid order. The other tests here meet 0 for calm, 1 for impatient
    // and 3 for angry.
    EXPECT_EQ(c.mood(), 2);
    GameObject* text = lab.scene().find("MoneyText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getComponent<RisingMoneyText>()->text(), "$" + std::to_string(total));
    EXPECT_EQ(text->getComponent<RisingMoneyText>()->note(), k.note);
    EXPECT_NEAR(text->transform().position().z, c.transform().position().z - 0.8f, 1e-5);
    ASSERT_NE(lab.scene().find("CoinBurst"), nullptr);
    // Paid once only.
    lab.frames(3);
    EXPECT_EQ(lab.match().money, total);
  }
}

TEST(Payment, ProductThenDrinkAndDrinkThenProduct) {
  for (const bool drinkFirst : {false, true}) {
    SCOPED_TRACE(drinkFirst ? "drink first" : "product first");
    CustomerLab lab;
    lab.load();
    Customer& c = orderFrom(lab, 1, {.drink = true});
    lab.framesUntil([&] { return c.seated(); }, 5);
    lab.frame();
    auto* body = c.settings.body->getComponent<SpriteRenderer>();
    if (drinkFirst) {
      c.takeDrink(CustomerProbe::drink(c) + 1);
      // Only the renderer is switched off; the picture object stays and can still be read after
      // the delivery.
      EXPECT_FALSE(CustomerProbe::drinkPicture(c)->getComponent<SpriteRenderer>()->enabled());
      EXPECT_TRUE(c.drinkServed());
      EXPECT_EQ(body->material.color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the blink, until the next mood reset";
      lab.frame();
      EXPECT_EQ(body->material.color, (Color{1, 1, 1, 1}));
      lab.seconds(0.2);
      EXPECT_EQ(lab.match().money, 0) << "still waits for the product";
      EXPECT_FALSE(c.leaving());
      c.takeStack(c.recipe());
    } else {
      c.takeStack(c.recipe());
      EXPECT_TRUE(c.productServed());
      EXPECT_FALSE(CustomerProbe::productPicture(c)->getComponent<SpriteRenderer>()->enabled());
      for (auto& icon : CustomerProbe::recipeIcons(c)) EXPECT_FALSE(icon->getComponent<SpriteRenderer>()->enabled());
      lab.frames(2);
      EXPECT_EQ(lab.match().money, 0) << "still waits for the drink";
      c.takeDrink(CustomerProbe::drink(c) + 1);
    }
    // Whichever part came last, nothing is paid in the call itself. The late step of the next
    // frame sees both parts served and pays.
    EXPECT_EQ(lab.match().money, 0);
    lab.frame();
    // The product brings 100 and the drink 15; anything above 115 is the speed bonus for being
    // served within a few seconds.
    EXPECT_GT(lab.match().money, 115);
    EXPECT_TRUE(c.leaving());
    EXPECT_FALSE(lab.match().missedOrder);
  }
}

TEST(Payment, WrongPlateOrDrinkSendsItAwayAngry) {
  // The flag tells whether the order includes a drink, and the function hands over something that
  // does not fit that order.
  struct Case {
    const char* what;
    bool drink;
    std::function<void(Customer&)> give;
  };
  const Case cases[] = {
      {"stack in another order", false,
       [](Customer& c) {
         // auto makes a copy, so changing the ids leaves the customer's own recipe as it was. The
         // default order 1, 2, 5, 4, 10 is offered as 2, 1, 5, 4, 10: the right pieces in the
         // wrong order.
         auto ids = c.recipe();
         std::swap(ids[0], ids[1]);
         c.takeStack(ids);
       }},
      {"one piece short", false,
       [](Customer& c) {
         auto ids = c.recipe();
         // Leaves 1, 2, 5, 4, which is correct as far as it goes; a matching beginning must not be
         // enough.
         ids.pop_back();
         c.takeStack(ids);
       }},
      {"another drink", true, [](Customer& c) { c.takeDrink(CustomerProbe::drink(c) == 0 ? 2 : 1); }},
      {"a drink nobody asked for", false, [](Customer& c) { c.takeDrink(1); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CustomerLab lab;
    lab.load();
    Customer& c = orderFrom(lab, 2, {.drink = k.drink});
    lab.framesUntil([&] { return c.seated(); }, 5);
    k.give(c);
    lab.frames(2);
    EXPECT_EQ(c.mood(), 3);
    // The look carries the template's number, and orderFrom took template 2 for seat 2.
    EXPECT_EQ(c.settings.body->getComponent<SpriteRenderer>()->material.name, "customer-2-angry");
    EXPECT_TRUE(c.leaving());
    EXPECT_TRUE(lab.match().missedOrder);
    EXPECT_EQ(lab.match().money, 0);
    EXPECT_EQ(lab.match().served, 0);
  }
}

TEST(Payment, QuickOrderTestComparesIdByIdAndChangesNothing) {
  CustomerLab lab;
  lab.load();
  Customer& c = orderFrom(lab, 0, {.product = 1});
  EXPECT_TRUE(c.wantsStack({1, 2, 5, 4, 10}));
  EXPECT_FALSE(c.wantsStack({1, 2, 4, 5, 10}));
  // One piece too many after a complete match: the lengths have to agree as well as the ids.
  EXPECT_FALSE(c.wantsStack({1, 2, 5, 4, 10, 10}));
  EXPECT_FALSE(c.wantsStack({}));
  EXPECT_FALSE(c.wantsDrink(1)) << "no drink ordered";
  // Asking is not delivering. After two right and several wrong questions the customer has neither
  // been served nor sent away.
  EXPECT_FALSE(c.leaving());
  EXPECT_FALSE(c.productServed());
}

// The stored stock of bought candy is the jar's to count (a match's own candy
// is free), so the customer leaves it alone.
TEST(Payment, CandyRefillsPatienceAndLeavesTheStoredStockToTheJar) {
  // With a stock of 0 the candy must work just the same, and the stored number must not drop below
  // zero.
  for (const int stock : {3, 0}) {
    CustomerLab lab;
    lab.store().setInt("AvailableCandy", stock);
    lab.load();
    Customer& c = orderFrom(lab, 3, {});
    lab.framesUntil([&] { return c.seated(); }, 5);
    lab.frame();
    // 5 is under half of the full 30, so the next frame turns the mood to impatient and the return
    // to calm can be seen.
    CustomerProbe::patienceLeft(c) = 5;
    lab.frame();
    EXPECT_EQ(c.mood(), 1);
    c.takeCandy();
    // Compared exactly, which works because no frame has run since the candy and nothing has
    // drained yet.
    EXPECT_EQ(c.patienceLeft(), c.settings.patience);
    EXPECT_EQ(c.settings.patienceFill->transform().localScale().y, 1);
    lab.frame();
    // The refill does not need to set the mood itself: the next frame derives it from the patience
    // and finds the customer calm again.
    EXPECT_EQ(c.mood(), 0);
    EXPECT_EQ(lab.store().getInt("AvailableCandy"), stock);
  }
}

TEST(Payment, CelebrationOnlyForAHappyCustomer) {
  for (const bool happy : {true, false}) {
    SCOPED_TRACE(happy ? "half patience or more" : "less than half");
    CustomerLab lab;
    lab.load();
    Customer& c = orderFrom(lab, 0, {});
    lab.framesUntil([&] { return c.seated(); }, 5);
    lab.frame();
    // Just below half of 30. The happy case keeps what is left right after sitting down, which is
    // still close to full.
    if (!happy) CustomerProbe::patienceLeft(c) = 14.9f;
    // Counted before the delivery, so that the difference below holds only the sounds that follow
    // it.
    const int sounds = lab.sfxSource().oneShots();
    c.takeStack(c.recipe());
    lab.seconds(0.25);
    // The celebration is delayed: it is not there yet after 0.25 s but must have appeared by 0.35
    // s. Looking only once, later on, would not notice if it came too early.
    EXPECT_EQ(lab.scene().find("VisualGfx"), nullptr);
    lab.seconds(0.1);
    EXPECT_EQ(lab.scene().find("VisualGfx") != nullptr, happy);
    EXPECT_EQ(lab.sfxSource().oneShots() - sounds, happy ? 1 : 0);
    lab.seconds(2);
    EXPECT_EQ(lab.scene().find("VisualGfx"), nullptr) << "the celebration removes itself";
  }
}

}  // namespace
}  // namespace ss::test
