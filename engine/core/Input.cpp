#include "engine/core/Input.h"

#include <algorithm>

namespace ss {

void InputBuilder::touchDown(int id, Vec2 p) {
  fingers_.push_back({id, p, TouchPhase::Began});
  if (!pointerFinger_) {
    pointerFinger_ = id;
    pointerPress(p);
  }
}

void InputBuilder::touchMove(int id, Vec2 p) {
  for (auto& f : fingers_)
    if (f.id == id) {
      f.pos = p;
      f.moved = true;
    }
  if (pointerFinger_ == id) pointerMove(p);
}

void InputBuilder::touchUp(int id, Vec2 p) {
  for (auto& f : fingers_)
    if (f.id == id) {
      f.pos = p;
      f.ended = true;
    }
  // Only the finger that pressed the pointer lifts it: a later finger staying
  // on the screen must not report a release without a press.
  if (pointerFinger_ == id) {
    pointerFinger_.reset();
    pointerRelease(p);
  }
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
  pressed_ = released_ = false;
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (auto& f : fingers_) {
    f.phase = TouchPhase::Stationary;
    f.moved = false;
  }
  return s;
}

}  // namespace ss
