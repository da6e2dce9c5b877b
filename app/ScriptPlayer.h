// Plays an input script into the engine's input, frame by frame. A command at
// time T is applied before the first frame whose run time (unscaled seconds
// since the run started, counted at the end of that frame) is at or after T.
// Outputs (dump, screenshot) are taken after that frame has run.
#pragma once

#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Input.h"

namespace ss {
class Engine;
}

namespace ss::automation {

class ScriptPlayer {
 public:
  // Times within this of a frame's time count as reached (frame times are sums of 1/fps).
  static constexpr double kEpsilon = 1e-6;

  explicit ScriptPlayer(Script script);

  // Applies every input command due by the frame that will end at frameTime.
  // False with a message naming the script line when a command cannot be
  // carried out (no object of that name, no camera for a world point).
  bool beforeFrame(double frameTime, Engine& engine, InputBuilder& input, std::string& error);
  // True when a screenshot falls due in the frame ending at frameTime (so it must be drawn).
  bool screenshotDue(double frameTime) const;
  // The dump and screenshot commands due by frameTime, in script order; each is returned once.
  std::vector<ScriptCommand> takeOutputs(double frameTime);
  // Commands that never ran (the run ended first).
  std::vector<ScriptCommand> unreached() const;

 private:
  struct Release {
    double at;      // run time; releases of a press happen one frame later
    int frame;      // or, if >= 0, at this frame number
    Vec2 point;
  };
  bool pointFor(const ScriptCommand& c, Engine& engine, const InputBuilder& input, Vec2& out, std::string& error) const;
  bool objectPoint(const ScriptCommand& c, Engine& engine, Vec2& out, std::string& error) const;

  std::vector<ScriptCommand> inputs_, outputs_;
  size_t nextInput_ = 0, nextOutput_ = 0;
  std::vector<Release> releases_;
  int frame_ = 0;  // frames seen by beforeFrame
  Vec2 touchPoint_;
};

}  // namespace ss::automation
