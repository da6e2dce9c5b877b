/*
 * Builds a match's money curve and event marks in a timeline it only points to. Channel events add
 * marks stamped with the elapsed time, while the regular sampling opens the recording once the
 * match has started and adds a point when the money differs from the last one. Marks that come
 * before that first sample are dropped.
 */
#include "match/TimelineRecorder.h"

#include <algorithm>

namespace ss {

void TimelineRecorder::listen(MatchEvents& channel, MatchTimeline& timeline, const MatchState& match) {
  timeline_ = &timeline;
  match_ = &match;
  paid_ = channel.on<events::CustomerPaid>([this](const events::CustomerPaid&) { mark(MatchTimeline::Mark::Served); });
  binned_ = channel.on<events::ItemBinned>([this](const events::ItemBinned&) { mark(MatchTimeline::Mark::Penalty); });
  lost_ = channel.on<events::CustomerLost>([this](const events::CustomerLost&) { mark(MatchTimeline::Mark::Lost); });
  ended_ = channel.on<events::MatchEnded>([this](const events::MatchEnded&) {
    // Sampling first stores a last change at its own time; the closing point then carries the line
    // to the full length.
    sample();
    timeline_->money.push_back({timeline_->length, match_->money});
    timeline_->recording = false;
  });
}

float TimelineRecorder::now() const {
  if (!match_->started) return 0;
  // The clock counts down: length 90 with clock 30 gives 60. Clamping keeps marks inside the
  // chart.
  return std::clamp(timeline_->length - match_->clock, 0.f, timeline_->length);
}

void TimelineRecorder::mark(MatchTimeline::Mark m) {
  if (!timeline_ || !timeline_->recording) return;
  timeline_->events.push_back({now(), m});
}

void TimelineRecorder::sample() {
  if (!timeline_ || !match_->started) return;
  // A new recording starts only when the money list has been emptied.
  if (!timeline_->recording) {
    if (!timeline_->money.empty()) return;  // this match's line is closed
    timeline_->recording = true;
    timeline_->money.push_back({0, match_->money});
  }
  if (timeline_->money.back().money != match_->money) timeline_->money.push_back({now(), match_->money});
}

}  // namespace ss
