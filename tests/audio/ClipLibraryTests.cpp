// Clip library: the full set of names, sane levels, determinism, loop seams and the timed lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"

namespace ss::audio {
namespace {

const std::vector<std::string> kExpectedNames = {
    "pick",    "land",       "fry",        "ready",   "burn",    "burnWarning", "trash",   "lid",     "orderOk",
    "orderWrong", "gotItem", "brew",       "pour",    "tap",     "menuClick", "checkout", "notPossible", "count3", "count2",
    "count1",  "go",         "finalCountdown", "timeEnd", "win", "lose",    "score1",  "score2",
    "score3",  "scoreRollup", "scorePopup", "coin",   "cheer0",  "cheer1",  "cheer2",  "cheer3",
    "finish4", "finish5",    "finish6",    "sfx7",    "sfx8",    "music"};

bool isLoop(const std::string& name) { return name == "music" || name == "fry"; }

class ClipLibraryTest : public ::testing::Test {
 protected:
  // Synthesis takes a moment, so the suite shares one library.
  static void SetUpTestSuite() { library = std::make_unique<ClipLibrary>(); }
  static void TearDownTestSuite() { library.reset(); }
  static std::unique_ptr<ClipLibrary> library;
};

std::unique_ptr<ClipLibrary> ClipLibraryTest::library;

TEST_F(ClipLibraryTest, EveryNameHasAWellFormedClip) {
  EXPECT_EQ(library->names(), kExpectedNames);
  for (const std::string& name : kExpectedNames) {
    SCOPED_TRACE(name);
    const ClipPtr clip = library->get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(clip->sampleRate, 48000);
    ASSERT_FALSE(clip->pcm().empty());
    float peak = 0.0f;
    for (float s : clip->pcm()) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    const double peakDb = 20.0 * std::log10(peak);
    EXPECT_LE(peakDb, -2.5);
    EXPECT_GE(peakDb, -7.0);
    if (!isLoop(name)) {
      // One-shots start and end at rest, so they never click in or out.
      EXPECT_LT(std::fabs(clip->pcm().front()), 0.01f);
      EXPECT_LT(std::fabs(clip->pcm().back()), 0.01f);
    }
  }
  EXPECT_EQ(library->get("nope"), nullptr);
  EXPECT_EQ(library->get(""), nullptr);
}

TEST(ClipLibraryLazyTest, ClipsAreTimedWithoutSynthesisAndEqualTheirRecipesOnceMade) {
  // Building the library and reading lengths synthesises nothing (a silent run never pays for
  // sound); the first pcm() makes exactly what the recipe makes, with the declared length.
  const ClipLibrary lazy;
  for (const std::string& name : kExpectedNames) {
    const ClipPtr clip = lazy.get(name);
    EXPECT_GT(clip->lengthSeconds(), 0.0) << name;
    EXPECT_FALSE(clip->ready()) << name;
  }
  for (const std::string& name : kExpectedNames) {
    SCOPED_TRACE(name);
    const ClipPtr clip = lazy.get(name);
    const std::vector<float> eager = ClipLibrary::synthesise(name);
    // A failure here means a recipe changed: update its length in ClipLibrary.cpp's table.
    ASSERT_EQ(clip->frames(), eager.size());
    const std::vector<float>& made = clip->pcm();
    EXPECT_TRUE(clip->ready());
    ASSERT_EQ(made.size(), eager.size());
    EXPECT_EQ(std::memcmp(made.data(), eager.data(), eager.size() * sizeof(float)), 0);
  }
}

TEST_F(ClipLibraryTest, SecondLibraryProducesIdenticalBytes) {
  const ClipLibrary other;
  for (const std::string& name : kExpectedNames) {
    const ClipPtr a = library->get(name);
    const ClipPtr b = other.get(name);
    ASSERT_EQ(a->pcm().size(), b->pcm().size()) << name;
    EXPECT_EQ(std::memcmp(a->pcm().data(), b->pcm().data(), a->pcm().size() * sizeof(float)), 0) << name;
  }
}

float quantile(std::vector<float> v, double q) {
  const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

TEST_F(ClipLibraryTest, LoopsJoinSmoothlyAtTheSeam) {
  // Played in a loop, the jump from the last sample to the first must look like any step inside
  // the clip. For the tonal music the curvature there must also be ordinary: a tail cut off at
  // the loop point shows up as a bend far above the typical one (the sizzle is noise: no bound).
  struct Case {
    const char* name;
    bool tonal;
  };
  for (const Case& c : {Case{"music", true}, Case{"fry", false}}) {
    SCOPED_TRACE(c.name);
    const std::vector<float>& s = library->get(c.name)->pcm();
    const std::size_t n = s.size();
    auto step = [&](std::size_t i) { return std::fabs(s[(i + 1) % n] - s[i]); };
    auto bend = [&](std::size_t i) { return std::fabs(s[(i + 1) % n] - 2.0f * s[i] + s[(i + n - 1) % n]); };
    std::vector<float> steps, bends;
    for (std::size_t i = 1; i + 1 < n; ++i) {
      steps.push_back(step(i));
      bends.push_back(bend(i));
    }
    EXPECT_LE(step(n - 1), quantile(steps, 0.99));
    if (c.tonal) {
      EXPECT_LE(bend(n - 1), 4.0f * quantile(bends, 0.5));
    }
  }
}

TEST_F(ClipLibraryTest, TimedClipsHaveTheirLengths) {
  struct Case {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Case cases[] = {{"scoreRollup", 1.5, 1.5},  {"finalCountdown", 5.45, 5.55}, {"music", 16.0, 24.0},
                        {"fry", 1.4, 1.6},          {"brew", 1.7, 2.3},             {"win", 1.6, 2.5}};
  for (const Case& c : cases) {
    const double length = library->get(c.name)->lengthSeconds();
    EXPECT_GE(length, c.minSeconds) << c.name;
    EXPECT_LE(length, c.maxSeconds) << c.name;
  }
  EXPECT_EQ(library->get("scoreRollup")->pcm().size(), 72000u);
}

}  // namespace
}  // namespace ss::audio
