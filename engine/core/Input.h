// One plain input record per frame. Backends (window, script, tests) fill it;
// game code only reads it, through Input.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace ss {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, origin top-left
  TouchPhase phase = TouchPhase::Began;
};

struct InputState {
  std::vector<Touch> touches;
  bool pointerDown = false;  // primary pointer went down this frame
  bool pointerHeld = false;  // primary pointer is down
  bool pointerUp = false;    // primary pointer went up this frame
  Vec2 pointerPosition;      // screen pixels, origin top-left
};

// Turns raw pointer samples into frame records: the backend reports what
// happened since the last frame, this keeps the held state across frames.
class InputBuilder {
 public:
  void pointerPress(Vec2 p) { pressed_ = true; pos_ = p; held_ = true; }
  void pointerMove(Vec2 p) { pos_ = p; }
  void pointerRelease(Vec2 p) { released_ = true; pos_ = p; held_ = false; }
  void pointerRelease() { released_ = true; held_ = false; }
  // A finger: touches also drive the primary pointer (first touch).
  void touchDown(int id, Vec2 p);
  void touchMove(int id, Vec2 p);
  void touchUp(int id, Vec2 p);
  InputState build();  // the record for the frame about to run
  Vec2 position() const { return pos_; }
  bool held() const { return held_; }

 private:
  struct Finger {
    int id;
    Vec2 pos;
    TouchPhase phase;
    bool moved = false;
    bool ended = false;
  };
  std::vector<Finger> fingers_;
  std::optional<int> pointerFinger_;  // the touch that drives the primary pointer
  bool pressed_ = false, released_ = false, held_ = false;
  Vec2 pos_;
};

}  // namespace ss
