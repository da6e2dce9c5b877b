// Timed sequences: the first pass inside the start call, their place in the
// frame, waits in scaled game time, pauses, and sequences ending while others
// are due in the same frame.
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Sequences started on Probe components stamp their log lines with the frame number, which shows
// exactly when each pass ran; a line from a creation step carries 0. The helper coroutines cover a
// fixed number of passes, an endless loop and a single timed wait. Probes added directly with
// addComponent have no log and stay silent, leaving only the sequences' lines to compare. The
// parameterised tests run one scene with different timings or start places and compare the log
// with a computed frame.
std::string at(const Engine& engine, const std::string& name) { return name + "@" + std::to_string(engine.frameCount()); }

// Logs "<name>@<frame>" on each of its passes, one frame apart, then ends.
Task passes(const Engine& engine, Log* log, std::string name, int count) {
  for (int i = 0; i < count; ++i) {
    log->push_back(at(engine, name));
    // No wait follows the last pass, so the sequence ends in the same frame as its last line, and
    // with a count of 1 it never suspends at all.
    if (i + 1 < count) co_await nextFrame();
  }
}

Task forever(const Engine& engine, Log* log, std::string name) {
  for (;;) {
    log->push_back(at(engine, name));
    co_await nextFrame();
  }
}

Task waitThenLog(const Engine& engine, Log* log, std::string name, double seconds) {
  // The first pass goes straight into the wait without logging, so the only line marks the frame
  // in which the wait ended.
  co_await waitSeconds(seconds);
  log->push_back(at(engine, name));
}

using SequenceTest = EngineTest;

TEST_F(SequenceTest, FirstPassRunsInsideTheStartCall) {
  Probe* a = nullptr;
  load([&](Scene& s) {
    a = &s.create("A").addComponent<Probe>();
    a->onUpdate = [&](Probe& self) {
      if (engine.frameCount() != 2) return;
      log.push_back("before");
      self.startCoroutine(passes(engine, &log, "seq", 2));
      log.push_back("after");
    };
  });
  frames(3);
  EXPECT_EQ(take(), (Log{"before", "seq@2", "after", "seq@3"}));

  // A sequence without waits runs to its end inside the call and leaves nothing behind.
  SequenceHandle h = a->startCoroutine(passes(engine, &log, "once", 1));
  EXPECT_EQ(take(), (Log{"once@3"}));
  // The handle reads true even though its sequence ended before the call returned, so it cannot be
  // used to ask whether the sequence is still running.
  EXPECT_TRUE(h);
  EXPECT_EQ(engine.runningSequences(), 0u);
}

TEST_F(SequenceTest, ResumesAfterAllPerFrameStepsAndBeforeLateSteps) {
  load([&](Scene& s) {
    probe(s, "A").onStart = [&](Probe& self) {
      // Both start in the first-frame step of frame 1, and the order of these two calls decides
      // that X runs before Y in later frames.
      self.startCoroutine(forever(engine, &log, "X"));
      self.startCoroutine(forever(engine, &log, "Y"));
    };
    probe(s, "B");
  });
  frame();
  take();
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "B.update", "X@2", "Y@2", "A.late", "B.late"}));
}

struct WaitCase {
  const char* name;
  double dt;
  float timeScale;
  double wait;
  int startFrame;  // 0: started in the creation step, before the first frame
  int expectedFrame;
};

class SequenceWaitTest : public EngineTest, public ::testing::WithParamInterface<WaitCase> {};

// The expected frame is the start frame plus the wait divided by dt times scale, rounded up, and
// at least one frame on. Started in frame 7, 0.5 seconds at 60 Hz take 30 frames and end in 37; at
// double speed 1.0 / 0.2 is 5, so a start in frame 3 ends in 8. Rounding must not cost a frame:
// ten steps of 0.1 add up to slightly less than 1.0 in doubles, yet frame 10 is expected.
TEST_P(SequenceWaitTest, ResumesAtTheFirstFrameAtOrAfterTheWaitInScaledTime) {
  const WaitCase& c = GetParam();
  load([&](Scene& s) {
    auto& p = s.create("P").addComponent<Probe>();
    auto begin = [&](Probe& self) { self.startCoroutine(waitThenLog(engine, &log, "w", c.wait)); };
    if (c.startFrame == 0) p.onAwake = begin;
    // Takes begin by copy because it is a local of the load callback and is gone when the updates
    // run.
    p.onUpdate = [&, begin](Probe& self) {
      // A start frame of 0 cannot match here, since updates count from frame 1; those cases start
      // in the creation step instead.
      if (engine.frameCount() == c.startFrame) begin(self);
    };
  });
  engine.setTimeScale(c.timeScale);
  // The three extra frames would show a wait that came late or logged twice.
  frames(c.expectedFrame + 3, c.dt);
  EXPECT_EQ(take(), (Log{"w@" + std::to_string(c.expectedFrame)}));
}

INSTANTIATE_TEST_SUITE_P(
    Waits, SequenceWaitTest,
    ::testing::Values(WaitCase{"OneSecondAtTenthSteps", 0.1, 1, 1.0, 0, 10},
                      WaitCase{"OneSecondAt60Hz", 1.0 / 60, 1, 1.0, 0, 60},
                      WaitCase{"CountdownLengthAt60Hz", 1.0 / 60, 1, 3.6, 0, 216},
                      WaitCase{"StartedMidFrame", 1.0 / 60, 1, 0.5, 7, 37},
                      WaitCase{"HalfSpeedDoublesFrames", 0.1, 0.5f, 1.0, 0, 20},
                      WaitCase{"DoubleSpeedHalvesFrames", 0.1, 2, 1.0, 3, 8},
                      WaitCase{"ZeroWaitIsTheNextFrame", 0.1, 1, 0.0, 4, 5},
                      // Game fields hold delays as floats; 0.1f is a little over a tenth.
                      WaitCase{"FloatFieldDelayAt60Hz", 1.0 / 60, 1, static_cast<double>(0.1f), 0, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, TimeScaleZeroFreezesWaitsTweensAndClockWhileStepsRun) {
  Probe* p = nullptr;
  float tweened = -1;
  load([&](Scene& s) {
    p = &s.create("P").addComponent<Probe>();
    p->onAwake = [&](Probe& self) {
      self.startCoroutine(waitThenLog(engine, &log, "wait", 1.0));
      // A hundred passes outlast the test, so this sequence cannot end by itself during the pause.
      self.startCoroutine(passes(engine, &log, "frames", 100));
      Tweens::play(engine, Tweens::value(0, 1, 1.0f, [&](float v) { tweened = v; }));
    };
  });
  frames(3);
  double frozenAt = engine.time();
  float tweenAt = tweened;
  engine.setTimeScale(0);
  take();
  frames(5);
  EXPECT_EQ(p->updates, 8) << "per-frame steps keep running";
  // Compared exactly, without tolerance: a stopped clock must not move by even a rounding error.
  EXPECT_EQ(engine.time(), frozenAt);
  EXPECT_EQ(engine.timeSinceLevelLoad(), static_cast<float>(frozenAt));
  EXPECT_EQ(engine.deltaTime(), 0.f);
  EXPECT_FLOAT_EQ(engine.unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(tweened, tweenAt);
  // Frame waits still come round; the timed wait does not.
  EXPECT_EQ(take(), (Log{"frames@4", "frames@5", "frames@6", "frames@7", "frames@8"}));

  engine.setTimeScale(1);
  // The clock stood at 0.3 after three frames, so seven more steps of 0.1 bring it to 1.0 in frame
  // 15, where the wait ends.
  frames(7);
  Log waits;
  for (const auto& line : take())
    if (line.starts_with("wait")) waits.push_back(line);
  EXPECT_EQ(waits, (Log{"wait@15"})) << "the wait is stretched by the five paused frames";
}

// Where a sequence is started decides nothing about its next pass: one frame wait
// always means the next frame's sequence phase.
enum class StartPlace { FirstFrameStep, PerFrameStep, LateStep, InsideSequence, PressReport };

// The result becomes part of a test name. With no default case, a compiler that warns about
// switches can point out a new place that still lacks a name.
std::string placeName(StartPlace p) {
  switch (p) {
    case StartPlace::FirstFrameStep: return "FirstFrameStep";
    case StartPlace::PerFrameStep: return "PerFrameStep";
    case StartPlace::LateStep: return "LateStep";
    case StartPlace::InsideSequence: return "InsideSequence";
    case StartPlace::PressReport: return "PressReport";
  }
  return "?";
}

class SequenceStartPlaceTest : public EngineTest, public ::testing::WithParamInterface<StartPlace> {};

// Reaches frame 2 by waiting in its own sequence, so the inner start call happens while the
// sequence phase is running. The inner one must still take its second pass in frame 3, not later
// in the same phase.
Task startAnother(Log* log, Component* owner) {
  const Engine& engine = owner->engine();
  while (engine.frameCount() < 2) co_await nextFrame();
  owner->startCoroutine(passes(engine, log, "s", 2));
}

TEST_P(SequenceStartPlaceTest, OneFrameWaitResumesInTheNextFrameNotTheSameOne) {
  const StartPlace place = GetParam();
  load([&](Scene& s) {
    auto& cam = s.create("Camera").addComponent<Camera>();
    cam.transform().setPosition({0, 0, -10});
    auto& p = s.create("P").addComponent<Probe>();
    // Needed only by the press case, which has to hit P at the screen centre.
    p.gameObject().addComponent<BoxCollider>();
    auto begin = [&](Probe& self) { self.startCoroutine(passes(engine, &log, "s", 2)); };
    // Holds its own copy of begin, which goes out of scope with the load callback. The frame check
    // makes the repeating steps start the sequence only once.
    auto inFrame2 = [&, begin](Probe& self) {
      if (engine.frameCount() == 2) begin(self);
    };
    switch (place) {
      case StartPlace::FirstFrameStep:
        p.onStart = begin;
        break;
      case StartPlace::PerFrameStep:
        p.onUpdate = inFrame2;
        break;
      case StartPlace::LateStep:
        p.onLate = inFrame2;
        break;
      case StartPlace::InsideSequence:
        p.onAwake = [&](Probe& self) { self.startCoroutine(startAnother(&log, &self)); };
        break;
      case StartPlace::PressReport:
        p.onPress = begin;
        break;
    }
  });
  InputState press{.pointerDown = true, .pointerHeld = true, .pointerPosition = {540, 960}};
  frame();
  frame(place == StartPlace::PressReport ? press : InputState{});
  frames(3);
  // The first-frame step runs in frame 1 and all other places start in frame 2; either way the
  // second pass belongs to the frame right after.
  int first = place == StartPlace::FirstFrameStep ? 1 : 2;
  EXPECT_EQ(take(), (Log{"s@" + std::to_string(first), "s@" + std::to_string(first + 1)}));
}

INSTANTIATE_TEST_SUITE_P(Places, SequenceStartPlaceTest,
                         ::testing::Values(StartPlace::FirstFrameStep, StartPlace::PerFrameStep, StartPlace::LateStep,
                                           StartPlace::InsideSequence, StartPlace::PressReport),
                         [](const auto& info) { return placeName(info.param); });

// Shared between the creation step that fills it and the callbacks that stop sequences later, so
// it must live as long as they run.
struct Handles {
  SequenceHandle a, c;
};

Task selfStopping(Log* log, Component* owner, Handles* h) {
  const Engine& engine = owner->engine();
  for (;;) {
    log->push_back(at(engine, "C"));
    // The first pass runs inside startCoroutine, before the returned handle is stored in h->c, so
    // the handle may only be used in a later frame. Stopping itself does not cut the current pass
    // short; the loop goes on to its wait and is not resumed.
    if (engine.frameCount() == 3) owner->stopCoroutine(h->c);
    co_await nextFrame();
  }
}

TEST_F(SequenceTest, EndingOrStoppingOneSequenceKeepsTheOthersDueInTheSameFrame) {
  Handles h;
  load([&](Scene& s) {
    auto& p = s.create("P").addComponent<Probe>();
    p.onAwake = [&](Probe& self) {
      h.a = self.startCoroutine(forever(engine, &log, "A"));
      // The three passes fall in frames 0, 1 and 2, so B ends in the same frame in which A is
      // stopped.
      self.startCoroutine(passes(engine, &log, "B", 3));  // last pass in frame 2
      h.c = self.startCoroutine(selfStopping(&log, &self, &h));
      self.startCoroutine(forever(engine, &log, "D"));
    };
    p.onUpdate = [&](Probe& self) {
      // Updates come before the sequence phase, so A loses its pass in this very frame and A@2 is
      // missing.
      if (engine.frameCount() == 2) self.stopCoroutine(h.a);
    };
  });
  EXPECT_EQ(engine.runningSequences(), 4u);
  take();
  frame();
  EXPECT_EQ(take(), (Log{"A@1", "B@1", "C@1", "D@1"}));
  frame();
  EXPECT_EQ(take(), (Log{"B@2", "C@2", "D@2"}));
  frame();
  // D comes after C in the order and must not lose its turn when C stops itself in the middle of
  // the phase.
  EXPECT_EQ(take(), (Log{"C@3", "D@3"}));
  frame();
  EXPECT_EQ(take(), (Log{"D@4"}));
  EXPECT_EQ(engine.runningSequences(), 1u);

  // A stale handle stops nothing.
  engine.stopSequence(h.a);
  frame();
  EXPECT_EQ(take(), (Log{"D@5"}));
}

// A time scale from a script, a saved pause or a bad sum must never make the
// clock infinite: the match would end at once and every time would read NaN.
TEST_F(SequenceTest, AnAbsurdTimeScaleIsRefusedAndTheClockKeepsItsScale) {
  std::vector<std::string> warnings;
  // The sink is shared by the whole program and this one refers to a local vector, so it has to be
  // replaced before the test returns.
  ss::log::setSink([&](ss::log::Level level, std::string_view line) {
    if (level == ss::log::Level::Warn) warnings.emplace_back(line);
  });
  load([](Scene& s) { s.create("P"); });
  // A scale other than 1 shows that a refused value leaves the current scale alone and does not
  // reset it.
  engine.setTimeScale(2);
  for (float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e30f,
                    Engine::kMaxTimeScale * 1.01f}) {
    engine.setTimeScale(bad);
    EXPECT_EQ(engine.timeScale(), 2.f) << bad;
  }
  // One warning for each of the four refused values.
  EXPECT_EQ(warnings.size(), 4u);
  frames(3);
  // Three frames of 0.1 at scale 2 give 0.6, so the refused values left no trace in the clock
  // either.
  EXPECT_NEAR(engine.time(), 0.6, 1e-9);
  // The limit itself is still accepted; only values above it are refused.
  engine.setTimeScale(Engine::kMaxTimeScale);
  EXPECT_EQ(engine.timeScale(), Engine::kMaxTimeScale);
  engine.setTimeScale(-std::numeric_limits<float>::infinity());
  EXPECT_EQ(engine.timeScale(), 0.f) << "a negative scale stops the clock, as before";
  ss::log::setSink({});
}

}  // namespace
}  // namespace ss::test
