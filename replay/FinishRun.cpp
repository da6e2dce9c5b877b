#include "replay/FinishRun.h"

#include "replay/BuildId.h"
#include "replay/Rerun.h"

namespace ss::replay {
namespace {

// The frame after `last` when nothing new happens: whatever was held stays
// where it was, nothing goes down, up or away.
InputState stillAfter(const InputState& last) {
  InputState next;
  next.pointerHeld = last.pointerHeld && !last.pointerUp;
  next.pointerPosition = last.pointerPosition;
  for (const Touch& t : last.touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      next.touches.push_back({.id = t.id, .position = t.position, .phase = TouchPhase::Stationary});
  return next;
}

}  // namespace

std::optional<RunRecord> finishRun(RunRecord run, int& score, std::string& why) {
  if (run.build != buildId()) {
    why = "it was recorded by another build";
    return std::nullopt;
  }
  if (run.score) {  // already whole
    score = *run.score;
    return run;
  }
  // The pause after time-up is half a second of game time; a few seconds at
  // the run's frame rate is plenty, whatever its time scale.
  const std::size_t most = run.frames.size() + static_cast<std::size_t>(run.fps) * 10;
  {
    // The re-run reads the frames as they are added.
    Rerun rerun(run);
    while (rerun.step()) {
    }
    while (!rerun.ended() && run.frames.size() < most) {
      RunFrame still;
      if (!run.frames.empty()) still.input = stillAfter(run.frames.back().input);
      run.frames.push_back(std::move(still));
      rerun.step();
    }
    if (!rerun.ended()) {
      why = "its match does not submit a score";
      return std::nullopt;
    }
    score = rerun.score();
  }
  return run;
}

}  // namespace ss::replay
