// A customer's visit: the walk in, the patience drain and its moods and
// colours, and leaving with the seat freed. (The reach of a carried plate is
// tested with the real plates, in the kitchen's plate tests.)
#include <gtest/gtest.h>

#include <cmath>

#include "CustomerLab.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/Nearest.h"
#include "tests/customers/CustomerProbe.h"

namespace ss::test {
namespace {

TEST(Visit, LeftAloneItRunsOutOfPatienceAndLeaves) {
  CustomerLab lab;
  lab.load();
  Customer& c = lab.spawn(0, 2);
  Ref<GameObject> obj(&c.gameObject());
  const float startY = CustomerProbe::madeAtPosition(c).y;
  ASSERT_EQ(c.settings.patience, 30);

  // The walk: along x at 3 units a second on a bobbing line 0.3 below the start.
  float maxBob = 0;
  const int walk = lab.framesUntil([&] {
    maxBob = std::max(maxBob, std::fabs(c.transform().position().y - (startY - 0.3f)));
    return c.seated();
  }, 10);
  ASSERT_GT(walk, 0);
  EXPECT_NEAR(walk / 60.0, (0.7 + 5) / 3.0, 2.0 / 60);
  EXPECT_LE(maxBob, 1.f / 14 + 1e-4f);
  EXPECT_GT(maxBob, 0.03f);
  EXPECT_TRUE(c.settings.bubble->activeSelf());
  EXPECT_TRUE(c.settings.patienceBar->activeSelf());

  // Calm, then impatient at half after 12.5 s, then out after 25 s.
  const int half = lab.framesUntil([&] { return c.mood() == 1; }, 20);
  EXPECT_NEAR(half, 750, 2);
  EXPECT_EQ(c.settings.patienceFillPicture->material.name, "customer-bar-yellow");
  const int out = lab.framesUntil([&] { return c.leaving(); }, 20);
  EXPECT_NEAR(half + out, 1500, 2) << "out of patience 25 s after sitting down";
  EXPECT_TRUE(lab.match().missedOrder);
  EXPECT_FALSE(c.settings.patienceBar->activeSelf());
  EXPECT_EQ(c.gameObject().tag, "Untagged");
  EXPECT_EQ(c.mood(), 1) << "leaves with its last mood";
  EXPECT_EQ(lab.match().money, 0);

  // The bubble pops to 0.95 wide and folds away before the walk out begins;
  // the seat is free again in the frame the customer passes x = 6.
  float lastX = 0, widest = 0;
  int folded = -1, frame = 0;
  const int gone = lab.framesUntil([&] {
    if (GameObject* o = obj.get()) {
      lastX = o->transform().position().x;
      const float sx = c.settings.bubble->transform().localScale().x;
      if (sx < 1) widest = std::max(widest, sx);  // it starts at its own scale of 1
      if (folded < 0 && !c.settings.bubble->activeSelf()) folded = frame;
    }
    ++frame;
    return lab.controller().seatFree(2);
  }, 10);
  EXPECT_NEAR(widest, 0.95f, 1e-4);
  EXPECT_NEAR(folded, 60 * (0.3 + 0.1 + 0.5), 3) << "hidden once folded to 0.01";
  ASSERT_GE(gone, 0);
  // lastX is from the frame before: still short of 6, and one step from it.
  EXPECT_LT(lastX, 6.f);
  EXPECT_GE(lastX + 3.f / 60 + 1e-4f, 6.f);
  EXPECT_EQ(obj.get(), nullptr) << "destroyed at the end of that frame";
}

TEST(Visit, DrainFollowsGameTimeNotFrames) {
  CustomerLab lab;
  lab.load();
  Customer& c = lab.spawn(1, 0);
  lab.framesUntil([&] { return c.seated(); }, 5);
  lab.frame();  // the drain starts on the next per-frame step
  const float before = c.patienceLeft();
  for (int i = 0; i < 300; ++i) lab.engine().frame(1.0 / 30, InputState{}, false);  // 10 s at 30 fps
  EXPECT_NEAR(before - c.patienceLeft(), 12.f, 0.05f);
  // Paused: nothing drains.
  lab.engine().setTimeScale(0);
  const float paused = c.patienceLeft();
  lab.frames(120);
  EXPECT_EQ(c.patienceLeft(), paused);
  lab.engine().setTimeScale(1);
  // The bar's fill follows the patience.
  EXPECT_NEAR(c.settings.patienceFill->transform().localScale().y, c.patienceLeft() / 30.f, 0.01f);
  EXPECT_EQ(c.settings.patienceFill->transform().localScale().z, 100);
}

TEST(Visit, MatchEndStopsTheDrain) {
  CustomerLab lab;
  lab.load();
  Customer& c = lab.spawn(1, 1);
  lab.framesUntil([&] { return c.seated(); }, 5);
  lab.seconds(2);
  lab.match().finished = true;
  lab.frames(2);
  const float frozen = c.patienceLeft();
  lab.seconds(40);
  EXPECT_EQ(c.patienceLeft(), frozen);
  EXPECT_FALSE(c.leaving());
  EXPECT_FALSE(lab.match().missedOrder);
}

TEST(Visit, BarColourByRemainingPatience) {
  CustomerLab lab;
  lab.load();
  Customer& c = lab.spawn(0, 0);
  struct Case {
    float patience;
    const char* look;
  };
  // Beyond full or below zero the fill keeps its look: each case starts from blue.
  const Case cases[] = {{30, "customer-bar-green"}, {15.01f, "customer-bar-green"}, {15, "customer-bar-yellow"},
                        {7.51f, "customer-bar-yellow"}, {7.5f, "customer-bar-red"}, {0, "customer-bar-red"},
                        {30.5f, "blue"}, {-0.5f, "blue"}};
  for (const Case& k : cases) {
    c.settings.patienceFillPicture->material.name = "blue";
    CustomerProbe::patienceLeft(c) = k.patience;
    CustomerProbe::tintPatienceBar(c);
    EXPECT_EQ(c.settings.patienceFillPicture->material.name, k.look) << "patience " << k.patience;
  }
}

TEST(Visit, MoodLooks) {
  CustomerLab lab;
  lab.load();
  Customer& c = lab.spawn(3, 1);
  lab.framesUntil([&] { return c.seated(); }, 5);
  lab.frame();
  auto* body = c.settings.body->getComponent<SpriteRenderer>();
  EXPECT_EQ(body->material.name, "customer-3-calm");
  CustomerProbe::patienceLeft(c) = 10;
  lab.frame();
  EXPECT_EQ(body->material.name, "customer-3-impatient");
}

TEST(Visit, NearestPlateTakesTheFirstOfEqualDistances) {
  struct Case {
    std::vector<float> d;
    int want;
  };
  const Case cases[] = {{{}, -1}, {{3, 1, 1}, 1}, {{2, 2}, 0}, {{2000000}, -1}, {{1e9f, 4}, 1}};
  for (const Case& k : cases) EXPECT_EQ(nearestIndex(k.d), k.want);
}

TEST(Visit, ServedBeforeReachingTheSeatStillLeavesAndFreesIt) {
  CustomerLab lab;
  lab.load();
  lab.customers[4]->getComponent<Customer>()->settings.drinkOnlyChance = 0;
  lab.customers[4]->getComponent<Customer>()->settings.drinkChance = 0;
  Customer& c = lab.spawn(4, 3);
  Ref<GameObject> obj(&c.gameObject());
  lab.seconds(0.5);
  c.takeStack(c.recipe());
  EXPECT_TRUE(c.leaving());
  EXPECT_GT(lab.match().money, 0);
  const int gone = lab.framesUntil([&] { return obj.get() == nullptr; }, 10);
  ASSERT_GE(gone, 0);
  EXPECT_TRUE(lab.controller().seatFree(3));
}

}  // namespace
}  // namespace ss::test
