#include "engine/core/Input.h"

#include <algorithm>
#include <utility>

namespace ss {

void InputBuilder::pointerPress(Vec2 p) {
  bandPointer_ = inBand(p);
  if (bandPointer_) return;
  press(toGame(p));
}

void InputBuilder::pointerRelease(Vec2 p) {
  if (std::exchange(bandPointer_, false)) return;
  release(toGame(p));
}

void InputBuilder::pointerRelease() {
  if (std::exchange(bandPointer_, false)) return;
  release(pos_);
}

void InputBuilder::touchDown(int id, Vec2 p) {
  if (inBand(p) || fingers_.size() >= InputState::kMaxTouches) {
    bandFingers_.push_back(id);
    return;
  }
  const Vec2 g = toGame(p);
  fingers_.push_back({id, g, TouchPhase::Began});
  if (!pointerFinger_) {
    pointerFinger_ = id;
    press(g);
  }
}

void InputBuilder::touchMove(int id, Vec2 p) {
  if (std::find(bandFingers_.begin(), bandFingers_.end(), id) != bandFingers_.end()) return;
  const Vec2 g = toGame(p);
  for (auto& f : fingers_)
    if (f.id == id) {
      f.pos = g;
      f.moved = true;
    }
  if (pointerFinger_ == id) pos_ = g;
}

void InputBuilder::touchUp(int id, Vec2 p) {
  if (std::erase(bandFingers_, id) > 0) return;
  const Vec2 g = toGame(p);
  for (auto& f : fingers_)
    if (f.id == id) {
      f.pos = g;
      f.ended = true;
    }
  // Only the finger that pressed the pointer lifts it: a later finger staying
  // on the screen must not report a release without a press.
  if (pointerFinger_ == id) {
    pointerFinger_.reset();
    release(g);
  }
}

void InputBuilder::focusLost() {
  focusLost_ = true;
  // Fingers and the mouse are let go of quietly: their release would land
  // wherever they happened to be, and may never be reported at all.
  fingers_.clear();
  bandFingers_.clear();
  pointerFinger_.reset();
  // A mouse still down is treated like one pressed in a band: its release
  // (if it ever comes) is swallowed.
  bandPointer_ = held_;
  held_ = false;
  pressed_ = false;
}

InputState InputBuilder::build() {
  InputState s;
  for (auto& f : fingers_) {
    TouchPhase ph;
    if (f.ended) ph = TouchPhase::Ended;
    else if (f.phase == TouchPhase::Began) ph = TouchPhase::Began;
    else ph = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    s.touches.push_back({f.id, f.pos, ph});
  }
  // A press and release inside one frame still reports both; held is the
  // state the frame ends in (a release then a new press leaves it held).
  s.pointerDown = pressed_;
  s.pointerUp = released_;
  s.pointerHeld = held_;
  s.pointerPosition = pos_;
  s.focusLost = focusLost_;
  s.focusGained = focusGained_;
  s.backPressed = back_;
  pressed_ = released_ = false;
  focusLost_ = focusGained_ = back_ = false;
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (auto& f : fingers_) {
    f.phase = TouchPhase::Stationary;
    f.moved = false;
  }
  return s;
}

}  // namespace ss
