// The checks a run file from outside (the tournament server, another device,
// a file on disk) passes before anything plays it: its size, its check line,
// every line within bounds (the parser's) and the build that made it. (Its end
// is checked by re-running it: a file sent with its score is written before
// the score line, in the very frame the score is submitted.) The player is
// told one plain sentence; the detail goes to the log.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "replay/RunFile.h"

namespace ss::replay {

// A two-minute match takes about 70 KB; the server takes nothing above 4 MiB.
constexpr std::size_t kMaxRunFileBytes = 4u * 1024 * 1024;

struct RunCheck {
  enum class Problem { None, Damaged, OtherBuild, Unfinished /* the re-run never reaches the end */ };
  std::optional<RunRecord> run;  // set when Problem::None
  Problem problem = Problem::None;
  std::string detail;  // why, for the log

  bool ok() const { return problem == Problem::None; }
  // What the player is told when the run cannot be shown.
  std::string sentence() const;
};

RunCheck checkRunFile(std::string_view text);

}  // namespace ss::replay
