// SDL events to pointer samples: mouse points scale to the high-DPI screen,
// fingers to pixels, and the mouse events SDL makes up from touches are dropped.
#include <gtest/gtest.h>

#include "platform/sdl/SdlInput.h"

namespace ss::sdl {
namespace {

// A left button event in window points. The default which of 0 stands for a real mouse;
// SDL_TOUCH_MOUSEID marks an event SDL made up from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, unlike the mouse events
// above, which are in window points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override { input.setWindowSize(540, 960, 1080, 1920); }  // a 2x display
  InputBuilder builder;
  // Declared after builder because it is constructed from it and feeds it.
  SdlInput input{builder};
};

TEST_F(SdlInputTest, MouseClicksScaleFromWindowPointsToScreenPixels) {
  EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)));
  InputState s = builder.build();
  EXPECT_TRUE(s.pointerDown);
  EXPECT_EQ(s.pointerPosition, (Vec2{200, 400}));
  EXPECT_TRUE(input.handle(mouseMotion(110, 210)));
  // The motion and the release arrive before one build(), which reports the last position: (120,
  // 220) doubled is (240, 440).
  EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, 120, 220)));
  s = builder.build();
  EXPECT_TRUE(s.pointerUp);
  EXPECT_FALSE(s.pointerHeld);
  EXPECT_EQ(s.pointerPosition, (Vec2{240, 440}));
}

TEST_F(SdlInputTest, ATapCountsOnceThoughSdlAlsoReportsItAsAMouseClick) {
  // What SDL delivers for one tap: the finger, then a mouse click made up from it.
  input.handle(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  // The made-up click is at the finger's own place, 135 / 540 = 0.25 and 480 / 960 = 0.5. A false
  // result says the event was not taken as input.
  EXPECT_FALSE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_TOUCH_MOUSEID)));
  EXPECT_FALSE(input.handle(mouseMotion(135, 480, SDL_TOUCH_MOUSEID)));
  InputState s = builder.build();
  EXPECT_TRUE(s.pointerDown);
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
  // The fraction is applied to the pixel size and not the window size: 0.25 x 1080 = 270 and 0.5 x
  // 1920 = 960.
  EXPECT_EQ(s.touches[0].position, (Vec2{270, 960}));

  input.handle(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  EXPECT_FALSE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, 135, 480, SDL_TOUCH_MOUSEID)));
  s = builder.build();
  EXPECT_TRUE(s.pointerUp);
  EXPECT_FALSE(s.pointerDown);
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
  // An ended touch is reported in one build and is gone from the next.
  EXPECT_TRUE(builder.build().touches.empty());
}

TEST_F(SdlInputTest, FingersMoveInScreenPixels) {
  input.handle(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // Closes the frame in which the finger began, so that the motion below is reported as Moved in a
  // frame of its own.
  builder.build();
  input.handle(finger(SDL_FINGERMOTION, 1, 0.75f, 0.25f));
  InputState s = builder.build();
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
  // 0.75 x 1080 = 810 and 0.25 x 1920 = 480; the lone finger also drives the primary pointer.
  EXPECT_EQ(s.pointerPosition, (Vec2{810, 480}));
  EXPECT_TRUE(s.pointerHeld);
}

TEST_F(SdlInputTest, OtherButtonsAndEventsAreNotPointerInput) {
  SDL_Event right = mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1);
  // Same event as a left click except for the button, so only the button can be the reason it is
  // refused.
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(input.handle(right));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(input.handle(key));
  EXPECT_FALSE(builder.build().pointerDown);
}

}  // namespace
}  // namespace ss::sdl
