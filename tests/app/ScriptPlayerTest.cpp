// Playing a script into the engine: which frame a command lands on, what a
// press and a hold do to the primary pointer, object and world points, and
// script failures at run time.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScriptPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace ss::automation {
namespace {

// What one frame's input looked like to a component during its update, so the tests judge what
// game code sees and not what the player meant to send.
struct Sample {
  int frame;
  bool down, up, held;
  Vec2 pos;
  size_t touches;
};

// Appends one Sample per update. The target vector is not owned and must be set before the first
// frame, since update() writes through the pointer unchecked.
class InputRecorder : public ComponentT<InputRecorder> {
 public:
  static constexpr const char* kTypeName = "InputRecorder";
  std::vector<Sample>* out = nullptr;
  void update() override {
    const InputState& s = engine().input();
    out->push_back({engine().frameCount(), s.pointerDown, s.pointerUp, s.pointerHeld, s.pointerPosition, s.touches.size()});
  }
};

// Every frame has this length, so frame n ends at n/60 s and a script time turns into a frame
// number by multiplying by 60 and rounding up.
constexpr double kDt = 1.0 / 60.0;

class ScriptPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder captures this fixture and runs on each load of "T", so a test that loads the
    // scene again gets a new recorder writing to the same samples.
    engine.registerScene("T", [this](Scene& s) {
      GameObject& cam = s.create("Main Camera");
      cam.tag = "MainCamera";
      cam.transform().setPosition({0, 0, -10});
      cam.addComponent<Camera>();
      GameObject& box = s.create("Box");
      box.transform().setPosition({1, 2, 0});
      // The centre lies half a unit off the object's position, at (1.5, 2, 0). A press aimed at
      // the transform instead of the collider would therefore miss the expected point.
      box.addComponent<BoxCollider>().center = {0.5f, 0, 0};
      GameObject& canvas = s.create("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<RectTransform>();
      GameObject& button = s.create("Button", &canvas);
      auto& rt = button.addComponent<RectTransform>();
      rt.anchorAll({0, 0}, {0, 0});
      rt.anchoredPosition = {100, 200};
      s.create("Recorder").addComponent<InputRecorder>().out = &samples;
    });
    engine.loadSceneNow("T");
  }

  // Runs frames until the engine's clock passes `seconds`; false on a script error.
  bool run(ScriptPlayer& player, double seconds) {
    // The clock is a sum of many 1/60 steps and can end a hair below the target; the small
    // tolerance keeps that from adding an extra frame.
    while (engine.unscaledTime() + 1e-9 < seconds) {
      // The player is given the time at which the coming frame will end, and it runs before
      // input.build(), so that commands due by then are part of that same frame's input.
      const double t = engine.unscaledTime() + kDt;
      if (!player.beforeFrame(t, engine, input, error)) return false;
      engine.frame(kDt, input.build(), false);
    }
    return true;
  }

  // A script that does not parse marks the test as failed and gives a player with nothing to do.
  static ScriptPlayer player(const char* text) {
    ScriptError err;
    auto s = parseScript(text, err);
    EXPECT_TRUE(s) << err.describe();
    return ScriptPlayer(s.value_or(Script{}));
  }

  // The argument picks which flag to look for, as in &Sample::down. The result points into
  // samples, so it must be used before more frames are run, because a push_back may move the
  // elements. It is null when no frame has the flag.
  const Sample* firstWith(bool Sample::*field) const {
    for (const auto& s : samples)
      if (s.*field) return &s;
    return nullptr;
  }

  // The collider's centre from SetUp, sent through the same camera; compare it while the scene is
  // still loaded and the camera has not moved.
  Vec2 boxScreenPoint() { return engine.scene().mainCamera()->worldToScreen({1.5f, 2, 0}); }

  Engine engine;
  InputBuilder input;
  std::vector<Sample> samples;
  std::string error;
};

TEST_F(ScriptPlayerTest, ACommandLandsOnTheFirstFrameAtOrAfterItsTime) {
  struct Case {
    const char* script;
    int frame;
  };
  // Frame n ends at n/60 s of run time.
  const Case cases[] = {{"at 0 down 1 1", 1}, {"at 0.05 down 1 1", 3}, {"at 0.0501 down 1 1", 4}, {"at 1.5 down 1 1", 90}};
  for (const Case& c : cases) {
    // The engine is shared by all the cases. Old samples must go, or firstWith would find the
    // previous case's down, and frames are counted from base because the counter may already have
    // moved on.
    samples.clear();
    engine.loadSceneNow("T");
    const int base = engine.frameCount();
    const double start = engine.unscaledTime();
    ScriptError err;
    auto script = parseScript(c.script, err);
    ASSERT_TRUE(script);
    // Script times count from the run's start: shift them onto this engine's clock.
    for (auto& cmd : script->commands) cmd.time += start;
    ScriptPlayer p(*script);
    // Two seconds reach past the latest command, at 1.5.
    ASSERT_TRUE(run(p, start + 2));
    const Sample* down = firstWith(&Sample::down);
    ASSERT_NE(down, nullptr) << c.script;
    EXPECT_EQ(down->frame - base, c.frame) << c.script;
  }
}

TEST_F(ScriptPlayerTest, DownMoveUpDriveThePrimaryPointer) {
  ScriptPlayer p = player("at 0.1 down 10 20\nat 0.2 move 30 40\nat 0.3 up\n");
  ASSERT_TRUE(run(p, 0.5));
  const Sample* down = firstWith(&Sample::down);
  const Sample* up = firstWith(&Sample::up);
  ASSERT_TRUE(down && up);
  EXPECT_EQ(down->pos, (Vec2{10, 20}));
  EXPECT_EQ(up->frame, 18);
  EXPECT_EQ(up->pos, (Vec2{30, 40}));  // released where it was moved to
  EXPECT_FALSE(up->held);
  // Down at 0.1 s is frame 6 and up at 0.3 s is frame 18. The pointer is held from the down frame
  // through frame 17 and no longer on the frame of the release.
  for (const auto& s : samples) EXPECT_EQ(s.held, s.frame >= 6 && s.frame < 18) << s.frame;
}

TEST_F(ScriptPlayerTest, PressIsDownOnTheColliderCentreAndUpOneFrameLater) {
  ScriptPlayer p = player("at 0.1 press Box\n");
  ASSERT_TRUE(run(p, 0.3));
  const Sample* down = firstWith(&Sample::down);
  const Sample* up = firstWith(&Sample::up);
  ASSERT_TRUE(down && up);
  EXPECT_EQ(down->frame, 6);
  // The down and the up fall on separate frames, so a component sees the pointer held for one
  // frame, at the same point both times.
  EXPECT_EQ(up->frame, 7);
  EXPECT_EQ(down->pos, boxScreenPoint());
  EXPECT_EQ(up->pos, boxScreenPoint());
}

TEST_F(ScriptPlayerTest, PressOnAnInterfaceObjectUsesTheCentreOfItsRect) {
  ScriptPlayer p = player("at 0 press Button\n");
  ASSERT_TRUE(run(p, 0.1));
  const Sample* down = firstWith(&Sample::down);
  ASSERT_TRUE(down);
  // A Button has no collider, so the expected point comes from its RectTransform.
  EXPECT_EQ(down->pos, Ui::screenCenter(*engine.scene().find("Button")->getComponent<RectTransform>()));
}

TEST_F(ScriptPlayerTest, HoldReleasesAfterItsDuration) {
  ScriptPlayer p = player("at 0.5 hold Box 0.25\n");
  ASSERT_TRUE(run(p, 1));
  const Sample* down = firstWith(&Sample::down);
  const Sample* up = firstWith(&Sample::up);
  ASSERT_TRUE(down && up);
  EXPECT_EQ(down->frame, 30);
  // The release is due at 0.5 + 0.25 = 0.75 s, and 0.75 x 60 = 45.
  EXPECT_EQ(up->frame, 45);
  EXPECT_EQ(up->pos, boxScreenPoint());
}

TEST_F(ScriptPlayerTest, WorldPointsGoThroughTheCamera) {
  ScriptPlayer p = player("at 0 down world 0.5 -2\n");
  ASSERT_TRUE(run(p, 0.05));
  const Sample* down = firstWith(&Sample::down);
  ASSERT_TRUE(down);
  // A world point in a script has only x and y; it is taken on the plane z = 0.
  EXPECT_EQ(down->pos, engine.scene().mainCamera()->worldToScreen({0.5f, -2, 0}));
}

TEST_F(ScriptPlayerTest, TouchCommandsDriveAFingerAndThePointer) {
  ScriptPlayer p = player("at 0 touchdown 5 6\nat 0.05 touchmove 7 8\nat 0.1 touchup\n");
  ASSERT_TRUE(run(p, 0.2));
  const Sample* down = firstWith(&Sample::down);
  const Sample* up = firstWith(&Sample::up);
  ASSERT_TRUE(down && up);
  EXPECT_EQ(down->touches, 1u);
  EXPECT_EQ(down->pos, (Vec2{5, 6}));
  // touchup names no point, so the finger lifts where touchmove left it, and the primary pointer
  // follows the finger throughout.
  EXPECT_EQ(up->pos, (Vec2{7, 8}));
  EXPECT_EQ(up->frame, 6);
}

TEST_F(ScriptPlayerTest, TimeScaleAppliesFromItsFrame) {
  ScriptPlayer p = player("at 0.5 timescale 0\n");
  // The loop in run() waits on unscaled time, which goes on while the scale is 0; waiting on
  // scaled time would never end here.
  ASSERT_TRUE(run(p, 1));
  EXPECT_FLOAT_EQ(engine.timeScale(), 0);
  // The command lands on frame 30, before that frame advances the clock, so only the 29 frames
  // before it add to scaled time.
  EXPECT_NEAR(engine.time(), 29.0 / 60.0, 1e-9);  // frame 30 already ran frozen
}

TEST_F(ScriptPlayerTest, AMissingObjectFailsNamingTheLine) {
  ScriptPlayer p = player("at 0 up\n\nat 0.1 press Nowhere\n");
  EXPECT_FALSE(run(p, 0.5));
  EXPECT_NE(error.find("script line 3"), std::string::npos) << error;
  EXPECT_NE(error.find("Nowhere"), std::string::npos) << error;
  // The failed line was reached: it is not also reported as never reached.
  for (const ScriptCommand& c : p.unreached()) EXPECT_NE(c.line, 3);
}

// No engine is needed here: the outputs are asked for directly with frame end times. 3 * kDt is
// 0.05 s and 6 * kDt is 0.1 s.
TEST_F(ScriptPlayerTest, OutputsComeDueOnceAtTheirFrame) {
  ScriptPlayer p = player("at 0.05 screenshot a.png\nat 0.05 dump a.json\nat 0.1 dump b.json\nat 9 dump late.json\n");
  EXPECT_FALSE(p.screenshotDue(2 * kDt));
  EXPECT_TRUE(p.screenshotDue(3 * kDt));
  EXPECT_TRUE(p.takeOutputs(2 * kDt).empty());
  // Asking screenshotDue first must not use anything up: both outputs of 0.05 s are still here, in
  // script order. Taking them does use them up, so the same time asked again gives nothing.
  auto due = p.takeOutputs(3 * kDt);
  ASSERT_EQ(due.size(), 2u);
  EXPECT_EQ(due[0].text, "a.png");
  EXPECT_EQ(due[1].text, "a.json");
  EXPECT_FALSE(p.screenshotDue(3 * kDt));
  EXPECT_TRUE(p.takeOutputs(3 * kDt).empty());
  EXPECT_EQ(p.takeOutputs(6 * kDt).size(), 1u);
  // The dump at 9 s was never taken; the three that were taken must not show up here.
  ASSERT_EQ(p.unreached().size(), 1u);
  EXPECT_EQ(p.unreached()[0].text, "late.json");
}

}  // namespace
}  // namespace ss::automation
