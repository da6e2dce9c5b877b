// Tweens: chain start times with the time left over carried into the next
// step, easing endpoints, ping-pong loops, callback order, and tweens that
// begin in the middle of a frame.
#include <cmath>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Stamps a log entry with the current frame number, so one comparison checks both the order of
// events and the frame each fell in.
std::string at(const Engine& engine, const std::string& name) { return name + "@" + std::to_string(engine.frameCount()); }

// The name is taken by value because the coroutine uses it after suspending, when a temporary
// passed by the caller is gone. The engine and the log are not copied and must outlive the wait.
Task waitThenLog(const Engine& engine, Log* log, std::string name, double seconds) {
  co_await waitSeconds(seconds);
  log->push_back(at(engine, name));
}

using TweenTest = EngineTest;

TEST_F(TweenTest, ChainStartsEachStepWhenThePreviousEndsCarryingTheLeftoverTime) {
  load([](Scene&) {});
  std::vector<float> value(3, -1.f);
  auto step = [&](int i, float duration) {
    // The index is copied into the callbacks because they run long after this helper has returned.
    // The vector is captured by reference and must stay alive while the tweens run.
    auto t = Tweens::value(0, 1, duration, [&value, i](float v) { value[static_cast<size_t>(i)] = v; });
    t->onStart([this, i] { log.push_back(at(engine, "start" + std::to_string(i))); });
    return t;
  };
  auto chain = Tweens::chain();
  chain->append(step(0, 0.7f)).append(step(1, 0.5f)).appendInterval(0.35f).append(step(2, 0.7f));
  chain->onComplete([this] { log.push_back(at(engine, "done")); });
  Tweens::play(engine, chain);
  // The pause counts towards the length: 0.7 + 0.5 + 0.35 + 0.7 = 2.25.
  EXPECT_FLOAT_EQ(chain->totalDuration(), 2.25f);

  // Starts at 0, 0.7, 1.2 (+0.35 pause) and 1.55, all measured from the play call at time 0.
  frames(8);
  EXPECT_NEAR(value[0], 1.f, 1e-6f);
  EXPECT_NEAR(value[1], 0.2f, 1e-5f) << "0.1 s into the second step at t = 0.8";
  frames(8);  // t = 1.6
  EXPECT_NEAR(value[1], 1.f, 1e-6f);
  EXPECT_NEAR(value[2], 0.05f / 0.7f, 1e-5f) << "the pause's leftover 0.05 s counts for the third step";
  frames(10);
  // Each event falls in the first 0.1 s frame that reaches its time: 0.7 in frame 7, 1.55 in frame
  // 16 (t = 1.6) and the end at 2.25 in frame 23 (t = 2.3).
  EXPECT_EQ(take(), (Log{"start0@1", "start1@7", "start2@16", "done@23"}));
}

struct ClockCase {
  const char* name;
  double dt;
  int playFrame;  // 0: in the creation step, before the first frame
  std::vector<float> steps;  // one group of tweens, played once per number
  int numbers;
};

class TweenClockTest : public EngineTest, public ::testing::WithParamInterface<ClockCase> {};

// A countdown chain (a pop, a fade and maybe a shrink per number) must start each
// number, and end, in the same frames as waits of the same lengths started with
// it, wherever in the frame both begin.
TEST_P(TweenClockTest, ChainStepsLineUpWithWaitsOfTheSameLength) {
  const ClockCase& c = GetParam();
  double group = 0;
  // Sums the same float lengths the chain is given, so the waits and the tweens start from the
  // same rounded values.
  for (float d : c.steps) group += d;
  load([&](Scene& s) {
    // Starts the chain and its matching waits in one call, so both clocks begin at the same point
    // of the frame. Number i is paired with a wait of i group lengths; for the opening those are
    // 0, 1.2 and 2.4 s, with the end at 3.6 s.
    auto begin = [&](Probe& self) {
      auto chain = Tweens::chain();
      for (int i = 0; i < c.numbers; ++i) {
        auto pop = Tweens::value(0, 1, c.steps[0], [](float) {});
        pop->setEase(Ease::InOutElastic);
        // Logged by the first tween of the group alone, so each number leaves one line however
        // many steps follow it.
        pop->onStart([this, i] { log.push_back(at(engine, "number" + std::to_string(i))); });
        chain->append(pop);
        for (size_t k = 1; k < c.steps.size(); ++k) chain->append(Tweens::value(1, 0, c.steps[k], [](float) {}));
        self.startCoroutine(waitThenLog(engine, &log, "wait" + std::to_string(i), group * i));
      }
      chain->onComplete([this] { log.push_back(at(engine, "chain")); });
      Tweens::play(engine, chain);
      self.startCoroutine(waitThenLog(engine, &log, "end", group * c.numbers));
    };
    Probe& p = s.create("P").addComponent<Probe>();
    if (c.playFrame == 0) p.onAwake = begin;
    // The starter is copied in because it is local to the load callback, which has returned by the
    // time a frame runs. What it refers to in turn belongs to the test body and lives until the
    // test ends.
    p.onUpdate = [&, begin](Probe& self) {
      if (engine.frameCount() == c.playFrame) begin(self);
    };
  });
  // Runs half a second past the expected end so that a late finish is still logged. For the
  // opening at 0.1 s steps that is (3.6 + 0.5) / 0.1 = 41 frames, plus the frames before the chain
  // is played.
  frames(static_cast<int>(std::lround((group * c.numbers + 0.5) / c.dt)) + c.playFrame, c.dt);
  Log got = take();
  auto frameOf = [&](const std::string& name) {
    // Matching the name together with its "@" at the start of the line keeps a name from matching
    // a longer one that begins the same way. A missing entry gives -1, which is no real frame
    // number.
    for (const auto& line : got)
      if (line.rfind(name + "@", 0) == 0) return std::stoi(line.substr(name.size() + 1));
    return -1;
  };
  EXPECT_EQ(frameOf("chain"), frameOf("end")) << ::testing::PrintToString(got);
  // A chain played during creation begins in frame 1; one played by a step begins in that same
  // frame.
  EXPECT_EQ(frameOf("number0"), std::max(c.playFrame, 1));
  for (int i = 1; i < c.numbers; ++i)
    EXPECT_EQ(frameOf("number" + std::to_string(i)), frameOf("wait" + std::to_string(i))) << i;
}

const std::vector<float> kOpening{0.7f, 0.5f};       // pop, fade: three numbers, 3.6 s
const std::vector<float> kFinal{0.5f, 0.5f, 0.1f};  // pop, fade, shrink: five numbers, 5.5 s

INSTANTIATE_TEST_SUITE_P(Clocks, TweenClockTest,
                         ::testing::Values(ClockCase{"OpeningTenthStepsFromCreation", 0.1, 0, kOpening, 3},
                                           ClockCase{"OpeningTenthStepsFromAFrame", 0.1, 3, kOpening, 3},
                                           ClockCase{"OpeningAt60HzFromCreation", 1.0 / 60, 0, kOpening, 3},
                                           ClockCase{"OpeningAt60HzFromAFrame", 1.0 / 60, 5, kOpening, 3},
                                           ClockCase{"FinalAt60HzFromAFrame", 1.0 / 60, 9, kFinal, 5},
                                           ClockCase{"FinalAt30HzFromCreation", 1.0 / 30, 0, kFinal, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
  struct Mid {
    Ease ease;
    float half;
  };
  // The midpoints tell the curves apart where the endpoints cannot. InCirc is 1 - sqrt(1 - t * t),
  // which gives about 0.134 at one half.
  for (Mid m : {Mid{Ease::Linear, 0.5f}, Mid{Ease::InCirc, 1.f - std::sqrt(0.75f)}, Mid{Ease::OutBounce, 0.765625f},
                Mid{Ease::InOutElastic, 0.5f}}) {
    int e = static_cast<int>(m.ease);
    EXPECT_NEAR(evaluateEase(m.ease, 0), 0.f, 1e-6f) << e;
    EXPECT_NEAR(evaluateEase(m.ease, 1), 1.f, 1e-6f) << e;
    EXPECT_NEAR(evaluateEase(m.ease, -0.5f), 0.f, 1e-6f) << e;
    EXPECT_NEAR(evaluateEase(m.ease, 1.5f), 1.f, 1e-6f) << e;
    EXPECT_NEAR(evaluateEase(m.ease, 0.5f), m.half, 1e-5f) << e;
  }
  // The elastic curve overshoots on the way out; the bounce never leaves [0, 1].
  float lowest = 1, highest = 0;
  for (int i = 0; i <= 100; ++i) {
    float t = static_cast<float>(i) / 100.f;
    float b = evaluateEase(Ease::OutBounce, t);
    EXPECT_GE(b, 0.f);
    EXPECT_LE(b, 1.f + 1e-6f);
    lowest = std::min(lowest, evaluateEase(Ease::InOutElastic, t));
    highest = std::max(highest, evaluateEase(Ease::InOutElastic, t));
  }
  // The trackers start at 1 and 0, so neither check can pass on its starting value: the curve
  // itself has to go below 0 and above 1.
  EXPECT_LT(lowest, 0.f);
  EXPECT_GT(highest, 1.f);
}

TEST_F(TweenTest, EasedScaleTweenLandsExactlyOnItsTarget) {
  GameObject* o = nullptr;
  load([&](Scene& s) { o = &s.create("O"); });
  for (Ease e : {Ease::Linear, Ease::InCirc, Ease::OutBounce, Ease::InOutElastic}) {
    o->transform().setLocalScale({0, 0, 0});
    // The ease is set after play but before the next frame advances the tween, so it shapes the
    // whole run.
    Tweens::play(engine, Tweens::scaleTo(*o, {1, 1, 0}, 0.7f))->setEase(e);
    frames(8);
    // The comparison is exact, so the last write has to give the target itself, without rounding
    // left over from the curve. Eight frames make 0.8 s, just past the 0.7 s length.
    EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 0})) << static_cast<int>(e);
  }
}

TEST_F(TweenTest, PingPongGoesThereAndBackThenCompletes) {
  GameObject* o = nullptr;
  load([&](Scene& s) { o = &s.create("O"); });
  std::vector<float> xs;
  auto t = Tweens::scaleTo(*o, {2, 2, 0}, 0.1f);
  // Two loops with ping-pong are one pass forward and one back, 0.1 s each. Completion comes once,
  // after both.
  t->setLoops(2, true);
  t->onUpdate([&] { xs.push_back(o->transform().localScale().x); });
  t->onComplete([this] { log.push_back(at(engine, "back")); });
  Tweens::play(engine, t);
  // Eight frames of 0.025 s cover the 0.2 s; the two extra ones would add entries if updates went
  // on after completion.
  frames(10, 0.025);
  ASSERT_EQ(xs.size(), 8u);
  const float expected[] = {1.25f, 1.5f, 1.75f, 2.f, 1.75f, 1.5f, 1.25f, 1.f};
  for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << i;
  EXPECT_EQ(o->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(take(), (Log{"back@8"}));
}

TEST_F(TweenTest, CallbacksRunStartUpdatesCompleteInChainOrder) {
  load([](Scene&) {});
  auto named = [this](const std::string& name, float d) {
    auto t = Tweens::value(0, 1, d, [](float) {});
    t->onStart([this, name] { log.push_back(name + ".start"); });
    t->onUpdate([this, name] { log.push_back(name + ".update"); });
    t->onComplete([this, name] { log.push_back(name + ".complete"); });
    return t;
  };
  auto chain = Tweens::chain();
  chain->append(named("a", 0.15f)).appendCallback([this] { log.push_back("callback"); }).append(named("b", 0.1f));
  chain->onStart([this] { log.push_back("chain.start"); });
  chain->onComplete([this] { log.push_back("chain.complete"); });
  Tweens::play(engine, chain);
  // In frame 2 the first tween ends at 0.15 s and the second gets the remaining 0.05 s, so both
  // update in that frame. The second ends in frame 3, which gives each of them two updates; frame
  // 4 must add nothing.
  frames(4);
  EXPECT_EQ(take(), (Log{"chain.start", "a.start", "a.update", "a.update", "a.complete", "callback", "b.start",
                         "b.update", "b.update", "b.complete", "chain.complete"}));
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsWithoutCompleting) {
  GameObject* o = nullptr;
  load([&](Scene& s) { o = &s.create("O"); });
  bool completed = false;
  Tweens::play(engine, Tweens::moveTo(*o, {5, 0, 0}, 1.f))->onComplete([&] { completed = true; });
  // A plain value tween has no object of its own, so it must be bound to one to end with it. The
  // move above is tied to its object through its target.
  Tweens::play(engine, Tweens::value(0, 1, 1.f, [](float) {}))->bindTo(*o);
  frames(2);
  engine.scene().destroy(*o);
  // Two more seconds are enough for either one-second tween to have completed had it survived the
  // object.
  frames(20);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine.tweens().active(), 0u);
}

}  // namespace
}  // namespace ss::test
