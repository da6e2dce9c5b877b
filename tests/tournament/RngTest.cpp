// The generator's sequence is part of match fairness: these numbers must never change.
#include "engine/core/Rng.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ss {
namespace {

struct Golden {
  std::uint64_t seed;
  std::array<std::uint32_t, 10> next32;
  std::array<float, 5> value01;
};

const Golden kGolden[] = {
    {.seed = 0,
     .next32 = {3737715805u, 2584255861u, 2876756834u, 3286328325u, 1553311962u, 1625202774u, 3260698944u,
                2754151956u, 2651137455u, 2503817145u},
     .value01 = {0.870254755f, 0.601693928f, 0.669797122f, 0.765157938f, 0.361658573f}},
    {.seed = 1,
     .next32 = {1695105466u, 1423115009u, 634581793u, 1068227753u, 716759206u, 4186505319u, 3777694425u,
                2710820970u, 2858460077u, 2689674896u},
     .value01 = {0.394672453f, 0.331344783f, 0.14775008f, 0.248716116f, 0.166883469f}},
    {.seed = 20261230,
     .next32 = {1167875329u, 1759236143u, 379289222u, 1717555553u, 2646780327u, 243978487u, 1307491899u,
                72472412u, 3854189993u, 727264716u},
     .value01 = {0.271917164f, 0.409604073f, 0.0883101225f, 0.399899542f, 0.616251528f}},
};

TEST(Rng, GoldenSequences) {
  for (const Golden& g : kGolden) {
    SCOPED_TRACE(g.seed);
    Rng ints(g.seed);
    for (std::uint32_t expected : g.next32) EXPECT_EQ(ints.next32(), expected);
    Rng floats(g.seed);
    for (float expected : g.value01) EXPECT_EQ(floats.value01(), expected);

    // Reseeding a used generator restarts the same sequence.
    ints.seed(g.seed);
    EXPECT_EQ(ints.next32(), g.next32[0]);
  }
}

TEST(Rng, RestoredStateReplaysTheSequence) {
  Rng rng(7);
  for (int i = 0; i < 13; ++i) rng.next32();
  const Rng::State saved = rng.state();
  std::array<std::uint32_t, 8> first{};
  for (auto& v : first) v = rng.next32();

  Rng other(99);
  other.setState(saved);
  EXPECT_EQ(other.state(), saved);
  for (std::uint32_t v : first) EXPECT_EQ(other.next32(), v);
}

TEST(Rng, IntRangeStaysInHalfOpenInterval) {
  Rng rng(20261230);
  for (int n : {1, 2, 3, 7, 100, 1 << 24, (1 << 24) + 1, INT_MAX}) {
    SCOPED_TRACE(n);
    std::vector<bool> seen(n <= 100 ? n : 0, false);
    for (int i = 0; i < 20000; ++i) {
      const int v = rng.range(0, n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      if (n <= 100) seen[v] = true;
    }
    // Small ranges reach both ends, not just stay inside.
    for (bool hit : seen) EXPECT_TRUE(hit);
  }
  for (int i = 0; i < 20000; ++i) {
    const int v = rng.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

// Callers rely on the int draw being the whole part of the float draw times the span.
TEST(Rng, RangesAreBuiltOnTheUnitValue) {
  Rng rng(5);
  Rng twin(5);
  for (int i = 0; i < 1000; ++i) {
    const float u = twin.value01();
    ASSERT_EQ(rng.range(-3, 9), -3 + static_cast<int>(std::floor(static_cast<double>(u) * 12.0)));
    const float w = twin.value01();
    ASSERT_FLOAT_EQ(rng.range(2.0f, 4.5f), 2.0f + 2.5f * w);
  }
}

TEST(Rng, EmptyOrInvertedRangeReturnsMinAndConsumesOne) {
  Rng rng(3);
  Rng twin(3);
  EXPECT_EQ(rng.range(5, 5), 5);
  EXPECT_EQ(rng.range(9, 2), 9);
  EXPECT_EQ(rng.range(1.5f, 1.5f), 1.5f);
  EXPECT_EQ(rng.range(4.0f, -1.0f), 4.0f);
  for (int i = 0; i < 4; ++i) twin.next32();
  EXPECT_EQ(rng.state(), twin.state());
}

// The largest unit value must never reach max, even where a float product would round up.
TEST(Rng, LargestUnitValueMapsBelowMax) {
  const float top = 1.0f - 0x1.0p-24f;
  struct Case {
    int min, max, expected;
  };
  const Case cases[] = {
      {0, 1, 0},
      {0, 3, 2},
      {0, (1 << 24) + 1, (1 << 24) - 1},
      {0, INT_MAX, INT_MAX - 128},
      {INT_MIN, INT_MAX, INT_MAX - 256},
      {-10, 10, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    EXPECT_EQ(intInRange(top, c.min, c.max), c.expected);
    EXPECT_EQ(intInRange(0.0f, c.min, c.max), c.min);
  }
  // Values outside [0, 1) from a foreign source are held inside the range.
  EXPECT_EQ(intInRange(1.0f, 0, 10), 9);
  EXPECT_EQ(intInRange(-0.5f, 0, 10), 0);
}

}  // namespace
}  // namespace ss
