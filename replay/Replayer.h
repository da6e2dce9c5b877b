// Re-runs a recorded tournament match headless, with the game's own code, and
// reports the score it submits. Each replay runs on an engine of its own, with
// its own match state and pictures, so nothing carries over from one to the next.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "replay/RunFile.h"

namespace ss::replay {

struct Verdict {
  bool finished = false;  // the match ran to its submission
  int score = 0;          // the score it submitted
  int framesRun = 0;
  std::string error;      // why it did not finish
};

// Refuses a run file of another build.
Verdict replayRun(const RunRecord& run);
// The same; atEnd sees the engine after the last frame run (the automation
// dump of the re-run).
Verdict replayRunThen(const RunRecord& run, const std::function<void(Engine&)>& atEnd);

}  // namespace ss::replay
