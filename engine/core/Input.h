// One plain input record per frame. Backends (window, script, tests) fill it;
// game code only reads it, through Input.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScreenFit.h"

namespace ss {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, origin top-left
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  // Fingers down at once: a further finger is ignored until one lifts, as a
  // touch screen does (and a run file holds no more).
  static constexpr std::size_t kMaxTouches = 10;
  std::vector<Touch> touches;
  bool pointerDown = false;  // primary pointer went down this frame
  bool pointerHeld = false;  // primary pointer is down
  bool pointerUp = false;    // primary pointer went up this frame
  Vec2 pointerPosition;      // screen pixels, origin top-left
  // The window lost or regained the player's attention this frame (hidden,
  // minimised, another window in front, a browser tab in the background).
  bool focusLost = false;
  bool focusGained = false;
  // The platform's back key (Escape on the desktop) was pressed this frame.
  bool backPressed = false;
};

// Turns raw pointer samples into frame records: the backend reports what
// happened since the last frame, this keeps the held state across frames.
// Backends report points in window pixels; the builder maps them into the
// game's area through the screen fit, and drops presses that begin in a band
// (with their moves and releases).
class InputBuilder {
 public:
  // Without a fit (tests that feed game pixels), points pass unchanged.
  void setFit(const ScreenFit& fit) { fit_ = fit; }
  const std::optional<ScreenFit>& fit() const { return fit_; }
  Vec2 toWindow(Vec2 game) const { return fit_ ? fit_->toWindow(game) : game; }

  void pointerPress(Vec2 p);
  void pointerMove(Vec2 p) { pos_ = toGame(p); }
  void pointerRelease(Vec2 p);
  void pointerRelease();
  // A finger: touches also drive the primary pointer (first touch).
  void touchDown(int id, Vec2 p);
  void touchMove(int id, Vec2 p);
  void touchUp(int id, Vec2 p);
  // Platform events, the same from every backend (window, browser, script).
  // Losing focus also lets go of whatever is held, without a release: the
  // release may never arrive, and it must not count as a tap.
  void focusLost();
  void focusGained() { focusGained_ = true; }
  void backPressed() { back_ = true; }
  InputState build();  // the record for the frame about to run
  Vec2 position() const { return toWindow(pos_); }  // in window pixels, as reported
  bool held() const { return held_; }

 private:
  struct Finger {
    int id;
    Vec2 pos;
    TouchPhase phase;
    bool moved = false;
    bool ended = false;
  };
  Vec2 toGame(Vec2 window) const { return fit_ ? fit_->toGame(window) : window; }
  bool inBand(Vec2 window) const { return fit_ && !fit_->covers(window); }
  void press(Vec2 game) { pressed_ = true; pos_ = game; held_ = true; }
  void release(Vec2 game) { released_ = true; pos_ = game; held_ = false; }

  std::optional<ScreenFit> fit_;
  std::vector<Finger> fingers_;
  std::vector<int> bandFingers_;  // fingers that went down in a band: ignored until lifted
  bool bandPointer_ = false;      // the mouse went down in a band (or focus went while it was down)
  bool focusLost_ = false, focusGained_ = false, back_ = false;
  std::optional<int> pointerFinger_;  // the touch that drives the primary pointer
  bool pressed_ = false, released_ = false, held_ = false;
  Vec2 pos_;
};

}  // namespace ss
