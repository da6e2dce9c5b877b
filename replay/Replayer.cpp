/*
 * Feeds the whole recorded input to a fresh Rerun and copies out its result; a build mismatch ends
 * it before any frame is run.
 */
#include "replay/Replayer.h"

#include "replay/BuildId.h"
#include "replay/Rerun.h"

namespace ss::replay {

Verdict replayRun(const RunRecord& run) { return replayRunThen(run, {}); }

Verdict replayRunThen(const RunRecord& run, const std::function<void(Engine&)>& atEnd) {
  Verdict v;
  if (run.build != buildId()) {
    v.error = "the run was made by another build (" + run.build + "; this is " + buildId() + ")";
    return v;
  }
  {
    Rerun rerun(run);
    while (rerun.step()) {
    }
    v.finished = rerun.ended();
    v.score = rerun.score();
    v.framesRun = rerun.framesRun();
    // Called inside the block because the engine dies with rerun; an unfinished match gets the
    // call too.
    if (atEnd) atEnd(rerun.engine());
  }
  if (!v.finished) v.error = "the match did not reach its end within the recorded input";
  return v;
}

}  // namespace ss::replay
