#include "engine/core/Input.h"

#include <algorithm>

namespace ss {

void InputBuilder::touchDown(int id, Vec2 p) {
  fingers_.push_back({id, p, TouchPhase::Began});
  if (fingers_.size() == 1) pointerPress(p);
}

void InputBuilder::touchMove(int id, Vec2 p) {
  for (auto& f : fingers_)
    if (f.id == id) {
      f.pos = p;
      f.moved = true;
    }
  if (!fingers_.empty() && fingers_.front().id == id) pointerMove(p);
}

void InputBuilder::touchUp(int id, Vec2 p) {
  for (auto& f : fingers_)
    if (f.id == id) {
      f.pos = p;
      f.ended = true;
    }
  if (!fingers_.empty() && fingers_.front().id == id) pointerRelease(p);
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
  // A press and release inside one frame still reports both.
  s.pointerDown = pressed_;
  s.pointerUp = released_;
  s.pointerHeld = held_ || (pressed_ && !released_);
  if (pressed_ && released_) s.pointerHeld = false;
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
