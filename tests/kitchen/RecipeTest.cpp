// The menu as the scene carries it, and the one matching rule: same ids, same
// order, same count.
#include <gtest/gtest.h>

#include "kitchen/ProductRecipe.h"
#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

// The matching rule is tried on a bare ProductRecipe, with no scene behind it. The menu is then
// read from the first customer in the controller's settings, and each product is held against the
// kitchen that has to build it: the plate's capacity and the dispensers, which are found by name.
TEST(Recipe, MatchesOnlyTheSameIdsInTheSameOrder) {
  ProductRecipe pm;
  pm.settings.ingredientsIDs = {1, 2, 5, 4, 10, 99};  // entries past the count are not part of it
  pm.settings.totalIngredients = 5;
  struct Case {
    std::vector<int> stack;
    bool match;
  };
  // The refusals are 4 and 5 swapped, the last piece left off, one piece too many, a second 2 in
  // place of the 5 with the count still right, and an empty stack.
  for (const Case& c : {Case{{1, 2, 5, 4, 10}, true}, Case{{1, 2, 4, 5, 10}, false}, Case{{1, 2, 5, 4}, false},
                        Case{{1, 2, 5, 4, 10, 10}, false}, Case{{1, 2, 2, 4, 10}, false}, Case{{}, false}})
    EXPECT_EQ(pm.matches(c.stack), c.match) << c.stack.size() << " pieces";
}

TEST(Recipe, TheMenuIsBuildableAndHasTheTutorialBurger) {
  KitchenLab lab;
  lab.open();
  const auto& products = lab.controller().settings.customers.front()->getComponent<Customer>()->settings.products;
  ASSERT_GE(products.size(), 6u);
  bool tutorialBurger = false;
  for (const auto& ref : products) {
    const auto* pm = ref->getComponent<ProductRecipe>();
    ASSERT_NE(pm, nullptr);
    // Only the counted entries are copied, as in matches. This relies on totalIngredients being no
    // larger than the list.
    const std::vector<int> r(pm->settings.ingredientsIDs.begin(), pm->settings.ingredientsIDs.begin() + pm->settings.totalIngredients);
    SCOPED_TRACE(ref->name);
    EXPECT_GE(r.size(), 3u);
    EXPECT_LE(static_cast<int>(r.size()), lab.match().plateCapacity);
    EXPECT_EQ(r.front(), 1);
    EXPECT_EQ(r.back(), 10);
    EXPECT_GE(pm->settings.price, 60);
    EXPECT_LE(pm->settings.price, 150);
    for (int id : r) {
      char name[32];
      std::snprintf(name, sizeof name, "Ingredient-%02d", id);
      auto* d = lab.scene().find(name);
      ASSERT_NE(d, nullptr) << name;
      EXPECT_EQ(d->getComponent<Dispenser>()->settings.itemId, id);
      EXPECT_EQ(d->getComponent<Dispenser>()->settings.needsProcess, id == 2);
    }
    // One product with exactly this order is enough, so a hit is kept through the rest of the
    // loop.
    tutorialBurger = tutorialBurger || r == std::vector<int>{1, 2, 5, 4, 10};
  }
  EXPECT_TRUE(tutorialBurger);
  EXPECT_EQ(lab.scene().findAllWithTag("serverPlate").front()->name, "serverPlate-1");
  for (const char* name : {"TrashBin", "CandyController", "CoffeeMakerTutorialDummy", "SideRequest-03", "SideRequest-04"})
    EXPECT_NE(lab.scene().find(name), nullptr) << name;
}

}  // namespace
}  // namespace ss::test
