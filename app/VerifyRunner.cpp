// stack-serve --verify RUNFILE: re-runs a recorded tournament match headless
// and prints the score it reaches as the last line of its output. A damaged
// run file, one made by another build, or one whose match never ends exits 1.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/Dump.h"
#include "app/ReadInput.h"
#include "replay/RunCheck.h"
#include "app/Runners.h"
#include "replay/Replayer.h"

namespace ss::app {

int runVerify(const Options& options) {
  std::string error;
  const std::optional<std::string> text = readInput(*options.verifyPath, replay::kMaxRunFileBytes, "run file", error);
  if (!text) {
    std::fprintf(stderr, "stack-serve: %s\n", error.c_str());
    return kExitFailed;
  }
  const auto run = replay::parseRunFile(*text, error);
  int code = kExitOk;
  if (!run) {
    std::fprintf(stderr, "stack-serve: %s: %s\n", options.verifyPath->c_str(), error.c_str());
    code = kExitFailed;
  } else {
    // --dump: the re-run's state after its last frame, as any run's dump.
    bool dumped = true;
    const replay::Verdict v = replay::replayRunThen(*run, [&](Engine& engine) {
      if (options.dumpPath) dumped = automation::writeJson(automation::buildDump(engine), *options.dumpPath);
    });
    if (!dumped) {
      std::fprintf(stderr, "stack-serve: cannot write the dump '%s'\n", options.dumpPath->c_str());
      code = kExitFailed;
    }
    if (!v.finished) {
      std::fprintf(stderr, "stack-serve: %s: %s\n", options.verifyPath->c_str(), v.error.c_str());
      code = kExitFailed;
    } else {
      if (run->score && *run->score != v.score)
        std::fprintf(stderr, "stack-serve: the run file claims %d; the match re-run scores %d\n", *run->score, v.score);
      std::printf("match %llu, %d frames\n%d\n", static_cast<unsigned long long>(run->matchId), v.framesRun, v.score);
    }
  }
  std::fflush(stdout);
  std::fflush(stderr);
  return code;
}

}  // namespace ss::app
