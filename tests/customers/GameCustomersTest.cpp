// The customers of the real kitchen scene: a seeded tournament match meets the
// same customers, with the same orders on the same seats, on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "customers/Customer.h"
#include "engine/core/Log.h"
#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "tests/customers/CustomerProbe.h"
#include "tests/support/GameHarness.h"
#include "tutorial/Tutorial.h"

namespace ss::test {
namespace {

// One customer as it looked in the frame the scan first found it. The defaulted comparison covers
// all fields, so two runs agree only if arrival times, seats and recipes match as well as the
// names. A drink of -1 means that none was ordered.
struct Seen {
  int tenths;  // of a second after the scene loaded
  std::string name;
  int seat, product, drink;
  bool drinkOnly;
  std::vector<int> recipe;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Seen& s) {
  os << "{" << s.tenths / 10.0 << " s, " << s.name << ", seat " << s.seat << ", product " << s.product << ", drink " << s.drink
     << (s.drinkOnly ? " only" : "") << ", recipe";
  for (int id : s.recipe) os << " " << id;
  return os << "}";
}

// Builds a fresh harness on each call, so two runs share nothing but the seed. Seconds become
// frames at 60 a second: 30 s makes 1800 frames, and the scene is searched after each of them.
std::vector<Seen> firstCustomers(uint64_t seed, double seconds) {
  GameHarness game(seed);
  game.load("Game");
  std::vector<Seen> seen;
  std::set<uint64_t> known;
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    game.frame();
    for (Customer* c : game.scene().findComponents<Customer>()) {
      // insert reports false for an id that is already known, so a customer that stays for many
      // frames is recorded once, when it first appears.
      if (!known.insert(c->gameObject().id()).second) continue;
      // The time is rounded to tenths: 4.04 s is kept as 40. An exact float would make the pinned
      // list depend on tiny differences in the clock.
      seen.push_back({static_cast<int>(std::lround(game.engine().timeSinceLevelLoad() * 10)), CustomerProbe::name(*c), c->seat(),
                      c->product(), CustomerProbe::drink(*c), c->asksOnlyForDrink(), c->recipe()});
    }
  }
  return seen;
}

TEST(GameCustomers, ASeededMatchMeetsTheSameCustomers) {
  const std::vector<Seen> first = firstCustomers(42, 30);
  ASSERT_GE(first.size(), 3u) << "customers come every 6 s from 4 s on, while seats are free";
  EXPECT_EQ(first, firstCustomers(42, 30));
  EXPECT_NE(first, firstCustomers(43, 30)) << "another seed, other customers";
  for (const Seen& s : first) {
    EXPECT_FALSE(s.recipe.empty()) << s;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test.
    EXPECT_EQ(s.name.rfind("Customer_", 0), 0u) << s;
  }
  // Pinned once from seed 42 with the kitchen's seven products and four drinks:
  // a change of the menu, the seats or the draw order shows here first.
  const std::vector<Seen> pinned{
      {40, "Customer_5441", 3, 4, -1, false, {1, 4, 5, 6, 8, 10}},
      {101, "Customer_6850", 1, 6, -1, false, {1, 2, 3, 2, 4, 5, 10}},
      {161, "Customer_1747", 2, 2, -1, false, {1, 2, 5, 4, 10}},
      {221, "Customer_2669", 0, 1, 3, false, {1, 2, 3, 10}},
  };
  // Vector equality compares the length too, so a fifth arrival within the 30 s fails as well. The
  // four pinned customers take seats 3, 1, 2 and 0.
  EXPECT_EQ(first, pinned);
}

TEST(GameCustomers, TutorialCustomersFitTheScript) {
  std::vector<std::string> warnings;
  // Installed before the harness exists and taken out right after the load, so the list holds the
  // warnings of the start-up and not those of later play.
  log::setSink([&](log::Level l, std::string_view m) {
    if (l == log::Level::Warn) warnings.emplace_back(m);
  });
  GameHarness game(5);
  game.store().setInt("IsTutorial", 1);
  game.load("Game");
  log::setSink(nullptr);
  for (const std::string& w : warnings) EXPECT_NE(w.rfind("customer", 0), 0u) << "the kitchen's own data fits: " << w;
  Customer* first = nullptr;
  // The search is repeated on each check because no customer may be there at first; the null test
  // covers that wait. It is an ASSERT since the lines below dereference the result.
  ASSERT_TRUE(game.until([&] {
    first = game.scene().findComponent<Customer>();
    return first && first->seated();
  }, 15));
  EXPECT_EQ(first->settings.tutorialId, 1);
  EXPECT_EQ(first->recipe(), (std::vector<int>{1, 2, 5, 4, 10}));
  EXPECT_EQ(CustomerProbe::drink(*first), -1);
  EXPECT_EQ(game.match().tutorialStep, 0);

  // The others, seated by hand: each arrival moves the script to its step.
  auto* mgc = game.scene().findWithTag("GameController")->getComponent<KitchenMatch>();
  // The loop below indexes templates 1 to 3, so a shorter list has to stop the test here.
  ASSERT_EQ(mgc->settings.tutorialCustomers.size(), 4u);
  struct Want {
    int step;
    int drinkId;  // 0: no drink
    bool drinkOnly;
  };
  // Entry i - 1 belongs to template i. Template 0 is missing because that customer came by itself
  // above and left the step at 0.
  const Want want[] = {{7, 4, true}, {9, 3, true}, {12, 0, false}};
  for (int i = 1; i < 4; ++i) {
    const Vec3 seat = mgc->settings.seatPositions[static_cast<size_t>(i)];
    GameObject& obj = game.scene().instantiate(*mgc->settings.tutorialCustomers[static_cast<size_t>(i)].get(),
                                               Vec3{-5, seat.y, 0.2f}, Vec3{0, 180, 0});
    auto* c = obj.getComponent<Customer>();
    c->takeSeat(i, seat);
    const Want& w = want[i - 1];
    EXPECT_EQ(c->settings.tutorialId, i + 1);
    EXPECT_EQ(c->asksOnlyForDrink(), w.drinkOnly);
    // The probe gives an index from 0, with -1 for none, while the table holds ids from 1. Adding
    // one maps both: index 3 becomes id 4, and -1 becomes 0, no drink.
    EXPECT_EQ(CustomerProbe::drink(*c) + 1, w.drinkId);
    // The step is compared only once the customer sits, since it is the arrival that moves the
    // script, not the creation or the call to takeSeat.
    ASSERT_TRUE(game.until([&] { return c->seated(); }, 10));
    EXPECT_EQ(game.match().tutorialStep, w.step);
    if (i == 3) {
      ASSERT_FALSE(c->recipe().empty());
      EXPECT_NE(std::find(c->recipe().begin(), c->recipe().end(), 5),
                c->recipe().end())
          << "step 12 lays ingredient 5 for this customer";
    }
  }
}

}  // namespace
}  // namespace ss::test
