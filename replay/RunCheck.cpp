/*
 * Tests a run file's size, parses it, then compares its build, stopping at the first failure, so
 * run is set only when all three pass; sentence turns the failure into the player's phrase.
 */
#include "replay/RunCheck.h"

#include "replay/BuildId.h"
#include "engine/lang/Texts.h"

namespace ss::replay {

std::string RunCheck::sentence() const {
  switch (problem) {
    case Problem::None: return "";
    case Problem::OtherBuild: return phrase("This run was played on another version of the game");
    case Problem::Damaged:
    case Problem::Unfinished: return phrase("The run file is damaged or incomplete");
  }
  // Reached only by a value outside the enum.
  return "";
}

RunCheck checkRunFile(std::string_view text) {
  RunCheck c;
  if (text.size() > kMaxRunFileBytes) {
    c.problem = RunCheck::Problem::Damaged;
    c.detail = "the run file is larger than any match makes (" + std::to_string(text.size()) + " bytes)";
    return c;
  }
  std::string error;
  auto run = parseRunFile(text, error);
  if (!run) {
    c.problem = RunCheck::Problem::Damaged;
    c.detail = error;
    return c;
  }
  // Comes after the parse because the build id is inside the file.
  if (run->build != buildId()) {
    c.problem = RunCheck::Problem::OtherBuild;
    c.detail = "the run was made by another build (" + run->build + "; this is " + buildId() + ")";
    return c;
  }
  c.run = std::move(run);
  return c;
}

}  // namespace ss::replay
