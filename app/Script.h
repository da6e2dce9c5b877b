// The input script of automated runs: one command a line, each at a time in
// unscaled seconds since the run started; '#' starts a comment.
//
//   at 1.50 down 540 1600        primary pointer down at a screen point
//   at 1.60 move 540 1200        pointer moves while held
//   at 1.70 up                   pointer released
//   at 2.00 down world 0.5 -2.0  the same with a world point (down, move)
//   at 3.00 press Ingredient-01  down on the object's screen point, up one frame later
//   at 3.50 hold TrashBin 1.4    down on the object, up 1.4 s later
//   at 4.00 touchdown 540 1600   a finger instead of the mouse (touchmove, touchup too)
//   at 4.50 timescale 0.5        sets the engine's time scale
//   at 5.00 dump /tmp/a.json     a JSON dump now
//   at 5.00 screenshot /tmp/a.png
//   at 6.00 focus lost           the window loses focus (focus gained: gets it back)
//   at 6.50 escape               the Escape key (the platform's back key)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ss::automation {

struct ScriptCommand {
  enum class Kind { Down, Move, Up, TouchDown, TouchMove, TouchUp, Press, Hold, TimeScale, Dump, Screenshot,
                    FocusLost, FocusGained, Escape };
  Kind kind = Kind::Up;
  double time = 0;     // seconds since the run started, unscaled
  int line = 0;        // 1-based line in the script text
  bool world = false;  // point is a world point (x, y) rather than screen pixels
  Vec2 point;
  std::string text;    // object name (press, hold) or file path (dump, screenshot)
  double seconds = 0;  // hold duration
  float value = 0;     // time scale
};

struct Script {
  std::vector<ScriptCommand> commands;  // by time; lines of equal time keep their order
  // When the last thing the script does happens (a hold counts until its release).
  double endTime() const;
};

struct ScriptError {
  int line = 0;
  std::string message;
  std::string describe() const { return "script line " + std::to_string(line) + ": " + message; }
};

// The largest script file read.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

// Parses the whole text; the first bad line is reported and nothing is returned.
std::optional<Script> parseScript(std::string_view text, ScriptError& error);
// Reads and parses a file; an unreadable file is reported as line 0.
std::optional<Script> loadScript(const std::string& path, ScriptError& error);

const char* kindName(ScriptCommand::Kind kind);

}  // namespace ss::automation
