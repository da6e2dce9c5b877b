// The window-to-game transform and the input builder that applies it: the
// game's area for each window shape, presses in the bands dropped with their
// releases, drags leaving the game still released, a lost focus letting go
// of what is held, and the script lines that feed these events.
#include <gtest/gtest.h>

#include "app/Script.h"
#include "engine/core/Input.h"
#include "engine/core/ScreenFit.h"

namespace ss {
namespace {

TEST(ScreenFit, KeepsThePortraitShapeCentredInWideWindows) {
  struct Case {
    int w, h;
    int x, gameW;
  };
  const Case cases[] = {
      {1080, 1920, 0, 1080},  // phone: the game fills it
      {1080, 2340, 0, 1080},  // a taller phone
      {1536, 2048, 0, 1536},  // tablet, exactly 3:4
      {1920, 1080, 555, 810},  // landscape desktop
      {2048, 1536, 448, 1152},  // tablet turned sideways
      {1000, 1000, 125, 750},   // square
      {1, 1, 0, 1},             // degenerate sizes stay usable
      {0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const ScreenFit f = ScreenFit::portrait(c.w, c.h);
    EXPECT_EQ(f.x, c.x) << c.w << "x" << c.h;
    EXPECT_EQ(f.w, c.gameW) << c.w << "x" << c.h;
    EXPECT_EQ(f.h, std::max(1, c.h)) << c.w << "x" << c.h;
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.toWindow(f.toGame({700, 300})), (Vec2{700, 300}));
  }
}

TEST(ScreenFit, InputInTheBandsIsNobodysAndInsideIsMapped) {
  InputBuilder in;
  in.setFit(ScreenFit::portrait(1920, 1080));
  // A mouse press in a band: no press, and its release is swallowed too.
  in.pointerPress({100, 500});
  InputState s = in.build();
  EXPECT_FALSE(s.pointerDown);
  EXPECT_FALSE(s.pointerHeld);
  in.pointerMove({700, 500});
  in.pointerRelease({700, 500});
  s = in.build();
  EXPECT_FALSE(s.pointerUp);

  // Inside: mapped into the game; a drag out into a band still releases.
  in.pointerPress({600, 400});
  s = in.build();
  EXPECT_TRUE(s.pointerDown);
  EXPECT_EQ(s.pointerPosition, (Vec2{45, 400}));
  in.pointerRelease({1900, 400});
  s = in.build();
  EXPECT_TRUE(s.pointerUp);
  EXPECT_EQ(s.pointerPosition, (Vec2{1345, 400}));

  // A finger in a band is ignored to its end; one inside is mapped.
  in.touchDown(3, {1800, 100});
  in.touchDown(4, {960, 540});
  s = in.build();
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].id, 4);
  EXPECT_EQ(s.touches[0].position, (Vec2{405, 540}));
  EXPECT_TRUE(s.pointerDown);  // the mapped finger drives the pointer
  in.touchUp(3, {1800, 100});
  in.touchUp(4, {960, 540});
  s = in.build();
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(s.pointerUp);
}

TEST(ScreenFit, ALostFocusLetsGoWithoutATap) {
  InputBuilder in;
  in.pointerPress({300, 300});
  in.touchDown(1, {300, 300});
  in.build();
  in.focusLost();
  InputState s = in.build();
  EXPECT_TRUE(s.focusLost);
  EXPECT_FALSE(s.pointerHeld);
  EXPECT_FALSE(s.pointerUp);
  EXPECT_TRUE(s.touches.empty());
  // The release that arrives later (if any) is not a tap either.
  in.pointerRelease({300, 300});
  in.focusGained();
  in.backPressed();
  s = in.build();
  EXPECT_FALSE(s.pointerUp);
  EXPECT_TRUE(s.focusGained);
  EXPECT_TRUE(s.backPressed);
  EXPECT_FALSE(s.focusLost);
  s = in.build();  // events last one frame
  EXPECT_FALSE(s.focusGained || s.backPressed);
}

TEST(ScreenFit, ScriptLinesForFocusAndEscape) {
  using Kind = automation::ScriptCommand::Kind;
  automation::ScriptError err;
  auto script = automation::parseScript("at 1 focus lost\nat 2 focus gained\nat 3 escape\n", err);
  ASSERT_TRUE(script) << err.describe();
  ASSERT_EQ(script->commands.size(), 3u);
  EXPECT_EQ(script->commands[0].kind, Kind::FocusLost);
  EXPECT_EQ(script->commands[1].kind, Kind::FocusGained);
  EXPECT_EQ(script->commands[2].kind, Kind::Escape);
  for (const char* bad : {"at 1 focus\n", "at 1 focus away\n", "at 1 focus lost now\n", "at 1 escape now\n"}) {
    EXPECT_FALSE(automation::parseScript(bad, err)) << bad;
    EXPECT_EQ(err.line, 1) << bad;
  }
}

}  // namespace
}  // namespace ss
