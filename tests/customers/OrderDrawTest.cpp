// What customers order: the draws in their order from the right source, the
// three kinds of order, fixed orders, career menus and unusable indices.
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "CustomerLab.h"
#include "engine/core/Log.h"
#include "matchmodel/MatchState.h"
#include "tests/customers/CustomerProbe.h"

namespace ss::test {
namespace {

struct Drawn {
  std::string name;
  int product;
  int drink;
  bool drinkOnly;
  bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Drawn& d) {
  return os << "{" << d.name << ", product " << d.product << ", drink " << d.drink << (d.drinkOnly ? ", drink only}" : "}");
}

// Copies the order out by value, so the records can still be compared after the lab that owned the
// customers is gone.
Drawn drawnBy(const Customer& c) {
  return {CustomerProbe::name(c), c.product(), CustomerProbe::drink(c), c.asksOnlyForDrink()};
}

// The first customers of a seeded tournament match, one per regular template.
std::vector<Drawn> firstCustomers(uint64_t seed, int count) {
  CustomerLab lab(seed);
  lab.load();
  std::vector<Drawn> out;
  // Cycles through the eight regular templates and four seats: customer 9 comes from template 1 on
  // seat 1. No frames run between spawns, so the values are drawn strictly in spawn order.
  for (int i = 0; i < count; ++i) out.push_back(drawnBy(lab.spawn(i % 8, i % 4)));
  return out;
}

TEST(OrderDraw, GoldenRecordOfTheFirstCustomers) {
  // Computed once from seed 7 and pinned: a change here changes every match.
  const std::vector<Drawn> golden = firstCustomers(7, 6);
  // Checked apart from the pinned list: a failure here means the draws do not repeat at all, while
  // a failure of the pin alone means they repeat but have changed.
  EXPECT_EQ(golden, firstCustomers(7, 6)) << "the same seed must give the same customers";
  const std::vector<Drawn> pinned{
      {"Customer_4251", 1, -1, false}, {"Customer_4887", 0, 0, true}, {"Customer_3867", 3, 3, true},
      {"Customer_5312", 1, -1, false}, {"Customer_8224", 3, 2, false}, {"Customer_417", 0, 2, true},
  };
  EXPECT_EQ(golden, pinned);
}

TEST(OrderDraw, FollowsTheDrawOrderOnTheSharedSequence) {
  // Replays the rules on a bare generator seeded like the match: name, product,
  // drink chance (and drink), drink-only chance (and drink), nothing else.
  Rng shared(11);
  std::vector<Drawn> expected;
  for (int i = 0; i < 12; ++i) {
    Drawn d;
    d.name = "Customer_" + std::to_string(intInRange(shared.value01(), 100, 10000));
    d.product = intInRange(shared.value01(), 0, 4);
    // The second value is taken only when the chance succeeds, so customers use up different
    // numbers of values. One draw too many or too few shifts all that follow it, which is why
    // twelve customers in a row are compared.
    d.drink = 0.4f > floatInRange(shared.value01(), 0, 1) ? intInRange(shared.value01(), 0, 4) : -1;
    d.drinkOnly = floatInRange(shared.value01(), 0, 1) < 0.2f;
    // A drink-only order draws its drink anew, even if the line above already drew one. A customer
    // therefore takes between four values (no drink) and six (a drink drawn twice).
    if (d.drinkOnly) d.drink = intInRange(shared.value01(), 0, 4);
    expected.push_back(d);
  }
  EXPECT_EQ(firstCustomers(11, 12), expected);
}

TEST(OrderDraw, KindsOfOrderAndTheirPictures) {
  CustomerLab lab(3);
  lab.load();
  bool sawProductOnly = false, sawBoth = false, sawDrinkOnly = false;
  // Stops as soon as all three kinds of order have turned up, and gives up after 40 customers. The
  // flags are tested after the loop, so a kind that never appeared cannot pass unnoticed.
  for (int i = 0; i < 40 && !(sawProductOnly && sawBoth && sawDrinkOnly); ++i) {
    Customer& c = lab.spawn(i % 8, i % 4);
    GameObject* bubble = c.settings.bubble.get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->activeSelf()) << "the bubble waits for the seat";
    GameObject* product = CustomerProbe::productPicture(c).get();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->name, "customerNeeds");
    // As a child of the bubble the picture is shown and hidden along with it.
    EXPECT_EQ(product->transform().parent(), &bubble->transform());
    // This holds for drink-only orders too: they keep a product and its recipe, although neither
    // is shown.
    EXPECT_EQ(c.recipe(), labRecipes()[static_cast<size_t>(c.product())].ids);
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(CustomerProbe::recipeIcons(c).size(), c.recipe().size());
    for (size_t k = 0; k < CustomerProbe::recipeIcons(c).size(); ++k) {
      GameObject* icon = CustomerProbe::recipeIcons(c)[k].get();
      ASSERT_NE(icon, nullptr);
      EXPECT_EQ(icon->name, "helperIngredient #" + std::to_string(k));
      EXPECT_EQ(icon->tag, "ingIcon");
      // An icon is a carried item with its behaviour switched off: it keeps the item id and the
      // picture but does not act as a piece to be carried.
      EXPECT_FALSE(icon->getComponent<CarriedItem>()->enabled());
      EXPECT_EQ(icon->getComponent<CarriedItem>()->settings.itemId, c.recipe()[k]);
      EXPECT_FALSE(icon->getComponent<BoxCollider>()->enabled()) << "icons must not catch the customer's presses";
      EXPECT_EQ(icon->getComponent<SpriteRenderer>()->enabled(), !c.asksOnlyForDrink());
    }
    const float baseScale = 1.0f;  // product templates are unscaled in the lab
    if (CustomerProbe::drink(c) == -1) {
      sawProductOnly = true;
      EXPECT_FALSE(c.asksForDrink());
      EXPECT_EQ(CustomerProbe::drinkPicture(c).get(), nullptr);
      // A product alone is drawn at 0.375; with a drink beside it, it shrinks to 0.3, as tested
      // further down.
      EXPECT_NEAR(product->transform().lossyScale().x, 0.375f * baseScale, 1e-5);
      EXPECT_NEAR(product->transform().localPosition().x, -0.1f, 1e-5);
      // The checks below need a drink picture, which an order without a drink does not have.
      continue;
    }
    GameObject* drink = CustomerProbe::drinkPicture(c).get();
    ASSERT_NE(drink, nullptr);
    EXPECT_TRUE(c.asksForDrink());
    auto* mover = drink->getComponent<CarriedItem>();
    EXPECT_FALSE(mover->enabled());
    // Drinks are drawn as indices from 0 but handed over as ids from 1, so index 2 is item 3.
    EXPECT_EQ(mover->settings.itemId, CustomerProbe::drink(c) + 1);
    EXPECT_TRUE(c.wantsDrink(CustomerProbe::drink(c) + 1));
    // Picks an id that is certainly wrong: index 0 has id 1, so 2 is offered; all other indices
    // have ids of 2 or more, so 1 is offered.
    EXPECT_FALSE(c.wantsDrink(CustomerProbe::drink(c) == 0 ? 2 : 1));
    const std::string look = drink->getComponent<SpriteRenderer>()->material.name;
    EXPECT_EQ(look, CustomerProbe::drink(c) == 3 ? "drink-brewed" : "drink-fresh");
    if (c.asksOnlyForDrink()) {
      sawDrinkOnly = true;
      // The product counts as served from the start, so the drink is all that is left to complete
      // the order.
      EXPECT_TRUE(c.productServed());
      EXPECT_FALSE(product->activeSelf());
      // Alone in the bubble the drink is enlarged by half, 0.49 * 1.5 = 0.735, and centred. Next
      // to a product it has to stay below 0.49.
      EXPECT_NEAR(drink->transform().lossyScale().x, 0.49f * 1.5f, 1e-5);
      EXPECT_NEAR(drink->transform().localPosition().x, 0.f, 1e-5);
    } else {
      sawBoth = true;
      EXPECT_FALSE(c.productServed());
      EXPECT_NEAR(product->transform().lossyScale().x, 0.3f * baseScale, 1e-5);
      // The product moved up 0.3 above the anchor to make room for the drink.
      EXPECT_NEAR(product->transform().position().y - c.settings.productAnchor->transform().position().y, 0.3f, 1e-4);
      // The drink then stands beside the exploded stack of icons, to its right
      // as the player sees it (the customer is turned half round).
      float stackRight = -1e9f;
      // The half turn flips the x axis for the player, so local x is negated and the largest value
      // is the rightmost icon. The start of -1e9 lets the first icon win.
      for (auto& icon : CustomerProbe::recipeIcons(c)) stackRight = std::max(stackRight, -icon->transform().localPosition().x);
      EXPECT_GT(-drink->transform().localPosition().x, stackRight);
      EXPECT_LT(drink->transform().lossyScale().x, 0.49f);
    }
  }
  EXPECT_TRUE(sawProductOnly && sawBoth && sawDrinkOnly);
}

TEST(OrderDraw, FixedProductMakesOneDrawFewer) {
  CustomerLab lab(5);
  lab.load();
  // Settings are changed on the template before the spawn, because the order is drawn while the
  // customer is being created.
  lab.customers[0]->getComponent<Customer>()->settings.fixedProduct = 3;
  lab.customers[0]->getComponent<Customer>()->settings.drinkChance = 0;
  // With both chances at 0 no drink is drawn, which makes the number of values exact. The chances
  // themselves still take one value each.
  lab.customers[0]->getComponent<Customer>()->settings.drinkOnlyChance = 0;
  Customer& c = lab.spawn(0, 0);
  EXPECT_EQ(c.product(), 3);
  EXPECT_EQ(c.recipe(), labRecipes()[3].ids);
  // Name, drink chance, drink-only chance: three values, and the fourth is next.
  Rng shared(5);
  // Skips the three values the customer should have used. If it had also drawn a product, the
  // service would now be at the fifth value and the comparison would fail.
  for (int i = 0; i < 3; ++i) shared.value01();
  EXPECT_EQ(TournamentService::of(lab.engine()).sharedRandomValue(), shared.value01());
}

TEST(OrderDraw, ChancesAndFixedDrinks) {
  CustomerLab lab(9);
  lab.load();
  auto* t = lab.customers[1]->getComponent<Customer>();
  t->settings.drinkChance = 0;
  for (int i = 0; i < 30; ++i) {
    Customer& c = lab.spawn(1, i % 4);
    // The drink-only chance is left as the template has it, so a drink may still turn up, but only
    // as the whole order.
    EXPECT_TRUE(CustomerProbe::drink(c) == -1 || c.asksOnlyForDrink()) << "no drink with a product at chance 0";
  }
  t->settings.drinkChance = 1;
  t->settings.drinkOnlyChance = 0;
  for (int i = 0; i < 10; ++i) {
    Customer& c = lab.spawn(1, i % 4);
    EXPECT_FALSE(c.asksOnlyForDrink());
    EXPECT_NE(CustomerProbe::drink(c), -1);
  }
  // The drink chance is still 1 from above, so a drink was already chosen along with the product
  // when the drink-only rule puts drink 2 in its place.
  t->settings.drinkOnlyChance = 1;
  t->settings.fixedDrink = 2;
  Customer& c = lab.spawn(1, 0);
  EXPECT_TRUE(c.asksOnlyForDrink());
  EXPECT_EQ(CustomerProbe::drink(c), 2) << "the fixed drink replaces the one drawn with the product";
}

TEST(OrderDraw, CareerMenuFromTheStore) {
  CustomerLab lab(13);
  lab.store().setString("gameMode", "CAREER");
  lab.store().setInt("availableProducts", 2);
  // The store counts products from 1 and the customer from 0: the stored 4 and 1 come out as
  // products 3 and 0.
  lab.store().setInt("careerProduct_0", 4);
  lab.store().setInt("careerProduct_1", 1);
  lab.load();
  std::set<int> seen;
  for (int i = 0; i < 24; ++i) seen.insert(lab.spawn(i % 8, i % 4).product());
  // Set equality asks for two things: no product from outside the menu, and both menu products
  // seen within the 24 customers.
  EXPECT_EQ(seen, (std::set<int>{0, 3}));
}

TEST(OrderDraw, UnusableIndicesFallBackAndWarn) {
  std::vector<std::string> warnings;
  log::setSink([&](log::Level l, std::string_view m) {
    if (l == log::Level::Warn) warnings.emplace_back(m);
  });
  CustomerLab lab(17);
  lab.store().setString("gameMode", "CAREER");
  lab.store().setInt("availableProducts", 1);
  lab.store().setInt("careerProduct_0", 42);  // no such product
  lab.load();
  // Dropped after the load, so that the warning expected below has to come from creating the
  // customer.
  warnings.clear();
  Customer& c = lab.spawn(0, 0);
  // The stored 42 lies past the end of the four lab products, so the last one, index 3, is used.
  // Its recipe and picture must belong to that product too.
  EXPECT_EQ(c.product(), 3) << "held at the last product";
  EXPECT_EQ(c.recipe(), labRecipes()[3].ids);
  ASSERT_NE(CustomerProbe::productPicture(c).get(), nullptr);
  EXPECT_FALSE(warnings.empty());

  auto* t = lab.customers[2]->getComponent<Customer>();
  t->settings.drinkOnlyChance = 1;
  // These cover both ends of the range: drink 9 is held at the last index, 3, and product -4 at
  // the first, 0.
  t->settings.fixedDrink = 9;
  t->settings.fixedProduct = -4;
  Customer& d = lab.spawn(2, 1);
  EXPECT_EQ(CustomerProbe::drink(d), 3);
  EXPECT_EQ(d.product(), 0);
  ASSERT_NE(CustomerProbe::drinkPicture(d).get(), nullptr);
  log::setSink(nullptr);
}

TEST(OrderDraw, TutorialDrawsLocallyAndFollowsTheScript) {
  CustomerLab lab(21);
  lab.store().setInt("IsTutorial", 1);
  lab.load();
  ASSERT_TRUE(lab.match().tutorial);
  // The first value of a generator seeded with 21. Starting a match with that seed puts the shared
  // sequence at the same point, so reading this value after the four spawns proves that none of
  // them took one.
  const float untouched = Rng(21).value01();
  // Outside a match the service answers from its local generator: it must be unused.
  TournamentService::of(lab.engine()).startMatch(21);
  std::vector<Customer*> t;
  for (int i = 0; i < 4; ++i) t.push_back(&lab.spawn(*lab.tutorialCustomers[static_cast<size_t>(i)].get(), i));
  EXPECT_EQ(TournamentService::of(lab.engine()).sharedRandomValue(), untouched);

  for (int i = 0; i < 4; ++i) EXPECT_EQ(t[static_cast<size_t>(i)]->settings.tutorialId, i + 1);
  EXPECT_EQ(t[0]->recipe(), (std::vector<int>{1, 2, 5, 4, 10}));
  EXPECT_EQ(CustomerProbe::drink(*t[0]), -1);
  EXPECT_TRUE(t[1]->asksOnlyForDrink());
  // drinkWanted answers with the id counted from 1, so the coffee's 4 is drink index 3.
  EXPECT_EQ(t[1]->drinkWanted(), 4) << "the coffee";
  EXPECT_TRUE(t[2]->asksOnlyForDrink());
  EXPECT_EQ(t[2]->drinkWanted(), 3) << "the cold drink";
  EXPECT_FALSE(t[3]->asksOnlyForDrink());
  EXPECT_EQ(CustomerProbe::drink(*t[3]), -1);
  // In the lab this is 1, 2, 5, 4, 10, the same stack the first tutorial customer orders;
  // ingredient 5 is its third piece.
  EXPECT_EQ(t[3]->recipe(), labRecipes()[1].ids) << "the first product holding ingredient 5";
}

TEST(OrderDraw, SpecialCustomersAreSpecial) {
  CustomerLab lab(23);
  lab.load();
  // Indices 0 to 7 are the regular customers and 8 to 10 the special ones, which the lines below
  // read directly.
  ASSERT_EQ(lab.customers.size(), 11u);
  // Reads the template's settings without creating a customer. Only the VIP is spawned, since its
  // recipe exists once an order has been made.
  auto field = [&](int i) { return lab.customers[static_cast<size_t>(i)]->getComponent<Customer>(); };
  // The limits here are the regular customer's values: a patience of 30 and a walking speed of 3.
  EXPECT_LT(field(8)->settings.patience, 30) << "the critic is impatient";
  EXPECT_EQ(field(8)->settings.drinkChance, 1) << "and always has a drink with the meal";
  const Customer& vip = lab.spawn(9, 0);
  EXPECT_EQ(vip.recipe(), labRecipes()[3].ids) << "the VIP orders the dearest product";
  EXPECT_GT(field(10)->settings.patience, 30) << "grandma waits long";
  EXPECT_LT(field(10)->settings.walkSpeed, 3);
}

}  // namespace
}  // namespace ss::test
