// A tournament run recorded only up to its time-up (the game ended in the
// short pause before the score is submitted) is played on from there, with no
// finger on the screen, to the frame its match submits: the run then proves
// its score as a whole match's run does.
#pragma once

#include <optional>
#include <string>

#include "replay/RunFile.h"

namespace ss::replay {

// The run with its missing frames, as a live match hands it on with its
// submission (no score line: the score is the receiver's to find), and the
// score its match submits; or nothing (with why) when it is not from this
// build or its match does not submit within a few seconds.
std::optional<RunRecord> finishRun(RunRecord run, int& score, std::string& why);

}  // namespace ss::replay
