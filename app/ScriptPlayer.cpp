/*
 * Turns a script into pointer, touch, focus and time-scale calls, one frame at a time. The
 * constructor splits the commands into inputs and outputs, each walked by its own cursor that only
 * moves forward, so no command is applied or handed out twice. Scans stop at the first command not
 * yet due, so both lists must be in time order. For a given frame, screenshotDue has to be asked
 * before takeOutputs, which consumes what it looks at.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace ss::automation {

namespace {

using Kind = ScriptCommand::Kind;

constexpr int kFinger = 1;  // the one scripted finger

bool isOutput(Kind k) { return k == Kind::Dump || k == Kind::Screenshot; }

std::string timeText(const ScriptCommand& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f s", c.time);
  return buf;
}

// The current scene wins when both scenes hold the name; null when neither does.
GameObject* findObject(Engine& engine, const std::string& name) {
  if (GameObject* o = engine.scene().find(name)) return o;
  return engine.persistentScene().find(name);
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script) {
  // Appending in script order keeps each list sorted by time.
  for (auto& c : script.commands) (isOutput(c.kind) ? outputs_ : inputs_).push_back(std::move(c));
}

// The point is on the game's screen, not in the window; pointFor converts it. A disabled collider
// falls through to the rect, but an enabled one without a camera is an error even if a rect
// exists.
bool ScriptPlayer::objectPoint(const ScriptCommand& c, Engine& engine, Vec2& out, std::string& error) const {
  GameObject* obj = findObject(engine, c.text);
  if (!obj) {
    error = "no active object named '" + c.text + "' at " + timeText(c);
    return false;
  }
  if (auto* box = obj->getComponent<BoxCollider>(); box && box->enabled()) {
    Camera* cam = engine.scene().mainCamera();
    if (!cam) {
      error = "'" + c.text + "' has a collider but the scene has no camera";
      return false;
    }
    Vec3 mn, mx;
    box->worldBounds(mn, mx);
    out = cam->worldToScreen((mn + mx) * 0.5f);
    return true;
  }
  if (auto* rt = obj->getComponent<RectTransform>()) {
    out = Ui::screenCenter(*rt);
    return true;
  }
  error = "'" + c.text + "' has neither an enabled collider nor an interface rect";
  return false;
}

bool ScriptPlayer::pointFor(const ScriptCommand& c, Engine& engine, const InputBuilder& input, Vec2& out,
                            std::string& error) const {
  // Script points are window pixels; objects and world points are found on
  // the game's screen, which sits inside the window where the fit puts it.
  if (c.kind == Kind::Press || c.kind == Kind::Hold) {
    if (!objectPoint(c, engine, out, error)) return false;
    out = input.toWindow(out);
    return true;
  }
  if (!c.world) {
    out = c.point;
    return true;
  }
  Camera* cam = engine.scene().mainCamera();
  if (!cam) {
    error = "a world point needs a camera, and the scene has none";
    return false;
  }
  out = input.toWindow(cam->worldToScreen({c.point.x, c.point.y, 0}));
  return true;
}

bool ScriptPlayer::beforeFrame(double frameTime, Engine& engine, InputBuilder& input, std::string& error) {
  ++frame_;
  // Releases fall first, so a press followed at once by another still lifts in between.
  std::erase_if(releases_, [&](const Release& r) {
    // A frame of -1 marks a timed release. A press has 0 in its time field, so judging it by time
    // would lift it too early.
    const bool due = r.frame >= 0 ? frame_ >= r.frame : frameTime + kEpsilon >= r.at;
    if (due) input.pointerRelease(r.point);
    return due;
  });
  // With a frame time of 0.9999999, a command at 1.0 is still due, as the tolerance lifts the
  // limit past 1.0.
  for (; nextInput_ < inputs_.size() && inputs_[nextInput_].time <= frameTime + kEpsilon; ++nextInput_) {
    const ScriptCommand& c = inputs_[nextInput_];
    Vec2 p;
    const bool needsPoint = c.kind == Kind::Down || c.kind == Kind::Move || c.kind == Kind::TouchDown ||
                            c.kind == Kind::TouchMove || c.kind == Kind::Press || c.kind == Kind::Hold;
    if (needsPoint && !pointFor(c, engine, input, p, error)) {
      error = ScriptError{c.line, error}.describe();
      ++nextInput_;  // reached, and failed: not among the lines the run never got to
      return false;
    }
    switch (c.kind) {
      case Kind::Down: input.pointerPress(p); break;
      case Kind::Move: input.pointerMove(p); break;
      // An up command carries no point, so the pointer lifts where it last was.
      case Kind::Up: input.pointerRelease(input.position()); break;
      case Kind::TouchDown:
        touchPoint_ = p;
        input.touchDown(kFinger, p);
        break;
      case Kind::TouchMove:
        touchPoint_ = p;
        input.touchMove(kFinger, p);
        break;
      case Kind::TouchUp: input.touchUp(kFinger, touchPoint_); break;
      case Kind::Press:
        input.pointerPress(p);
        // Pressed in frame 7, it lifts at the start of frame 8, however long a frame lasts.
        releases_.push_back({0, frame_ + 1, p});
        break;
      case Kind::Hold:
        input.pointerPress(p);
        // Counted from the scripted time: 3.5 held for 1.4 lifts at 4.9. Releases run before
        // inputs, so even a zero hold lasts until the next call.
        releases_.push_back({c.time + c.seconds, -1, p});
        break;
      case Kind::TimeScale: engine.setTimeScale(c.value); break;
      case Kind::FocusLost: input.focusLost(); break;
      case Kind::FocusGained: input.focusGained(); break;
      case Kind::Escape: input.backPressed(); break;
      case Kind::Dump:
      case Kind::Screenshot: break;
    }
  }
  return true;
}

bool ScriptPlayer::screenshotDue(double frameTime) const {
  // Looks past a due dump without moving the cursor.
  for (size_t i = nextOutput_; i < outputs_.size() && outputs_[i].time <= frameTime + kEpsilon; ++i)
    if (outputs_[i].kind == Kind::Screenshot) return true;
  return false;
}

std::vector<ScriptCommand> ScriptPlayer::takeOutputs(double frameTime) {
  std::vector<ScriptCommand> out;
  for (; nextOutput_ < outputs_.size() && outputs_[nextOutput_].time <= frameTime + kEpsilon; ++nextOutput_)
    out.push_back(outputs_[nextOutput_]);
  return out;
}

// Inputs come before outputs, so the result as a whole is not in time order. Releases still queued
// are not listed.
std::vector<ScriptCommand> ScriptPlayer::unreached() const {
  std::vector<ScriptCommand> out(inputs_.begin() + static_cast<std::ptrdiff_t>(nextInput_), inputs_.end());
  out.insert(out.end(), outputs_.begin() + static_cast<std::ptrdiff_t>(nextOutput_), outputs_.end());
  return out;
}

}  // namespace ss::automation
