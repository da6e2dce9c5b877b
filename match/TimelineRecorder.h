// Writes the match's timeline (matchmodel/MatchTimeline.h) while it plays: the
// money after every change, from the match state, and a mark for each
// payment, penalty and lost customer, from the match's events. It only
// listens and copies; the match controller owns one and samples it each frame.
#pragma once

#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/MatchTimeline.h"

namespace ss {

class TimelineRecorder {
 public:
  // Listens to this channel from now on (the kitchen's), writing into `timeline`.
  void listen(MatchEvents& channel, MatchTimeline& timeline, const MatchState& match);
  // Once a frame while the match runs: notes the money if it changed.
  void sample();

 private:
  float now() const;
  void mark(MatchTimeline::Mark m);

  MatchTimeline* timeline_ = nullptr;
  const MatchState* match_ = nullptr;
  Subscription paid_, binned_, lost_, ended_;
};

}  // namespace ss
