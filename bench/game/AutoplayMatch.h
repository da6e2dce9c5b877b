// A tournament match in the real kitchen scene, played by the autoplayer
// through the test harness: headless at 1/60 s frames, optionally with a
// render backend attached so labels are measured the way a drawn run does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "customers/Customer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "tests/support/GameHarness.h"

namespace ss::bench {

// One seed for every match, so every run plays the same match.
constexpr uint64_t kMatchSeed = 11;
// Longer than any tournament match (its clock plus the start countdown).
constexpr double kMatchLimitSeconds = 135;

struct MatchCounts {
  size_t objects = 0, sprites = 0, sequences = 0, tweens = 0;
  int customers = 0, seated = 0;
};

class AutoplayMatch {
 public:
  // `autoplay` false: nobody serves, so the seats fill up; `upgrades`: the
  // first so many kitchen upgrades are owned (their decorations hang there).
  explicit AutoplayMatch(RenderBackend* backend = nullptr, uint64_t seed = kMatchSeed, bool autoplay = true,
                         int upgrades = 0) {
    harness_ = std::make_unique<test::GameHarness>(seed);
    // The kitchen adds the bot while it is built, so the option comes first.
    harness_->engine().runOptions().autoplay = autoplay;
    harness_->store().setString("gameMode", "CHALLENGE");
    for (int i = 1; i <= upgrades; ++i) harness_->store().setInt("shopItem-" + std::to_string(i), 1);
    harness_->engine().setRenderBackend(backend);
    harness_->load("Game");
  }
  AutoplayMatch(const AutoplayMatch&) = delete;
  AutoplayMatch& operator=(const AutoplayMatch&) = delete;

  test::GameHarness& harness() { return *harness_; }
  void frame() {
    harness_->frame();
    ++frames_;
  }
  int frames() const { return frames_; }
  double secondsIn() { return harness_->engine().timeSinceLevelLoad(); }
  bool finished() { return MatchState::of(harness_->engine()).finished; }

  // Steps until the match has ended (or the limit passed); the frames stepped.
  int playToEnd() {
    const int start = frames_;
    const int limit = static_cast<int>(kMatchLimitSeconds / test::GameHarness::kDt);
    while (!finished() && frames_ < limit) frame();
    return frames_ - start;
  }
  void skipSeconds(double s) {
    const int n = static_cast<int>(s / test::GameHarness::kDt + 0.5);
    for (int i = 0; i < n && !finished(); ++i) frame();
  }

  MatchCounts counts() {
    MatchCounts c;
    Engine& e = harness_->engine();
    Scene& s = e.scene();
    c.objects = s.objects().size();
    c.sprites = s.findComponents<SpriteRenderer>().size();
    c.sequences = e.runningSequences();
    c.tweens = e.tweens().active();
    for (auto* cc : s.findComponents<Customer>()) {
      ++c.customers;
      if (cc->seated() && !cc->leaving()) ++c.seated;
    }
    return c;
  }

 private:
  std::unique_ptr<test::GameHarness> harness_;
  int frames_ = 0;
};

}  // namespace ss::bench
