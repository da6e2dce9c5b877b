// One recorded match re-run frame by frame on an engine of its own: its own
// store (the one the kitchen read), match state and pictures, so nothing
// carries over from one re-run to the next. The verifier runs it to the end
// as fast as it can; the watch view steps it as a player watches, and starts
// a fresh one to go back in time.
#pragma once

#include <cstddef>

#include "engine/core/MemoryPrefsStore.h"
#include "replay/RunFile.h"

namespace ss::replay {

class Rerun {
 public:
  // The run must outlive the re-run. Its build id is not checked here.
  explicit Rerun(const RunRecord& run);
  ~Rerun();
  Rerun(const Rerun&) = delete;
  Rerun& operator=(const Rerun&) = delete;

  // Runs the next recorded frame (drawn when asked, through the engine's render
  // back end). False when the match has ended or the input has run out.
  bool step(bool draw = false);
  // The match submitted its score: later frames cannot change it.
  bool ended() const { return ended_; }
  int score() const { return score_; }
  int framesRun() const { return static_cast<int>(next_); }
  std::size_t framesRecorded() const { return run_.frames.size(); }
  // The input of the frame run last (null before the first).
  const InputState* lastInput() const { return next_ > 0 ? &run_.frames[next_ - 1].input : nullptr; }

  Engine& engine() { return engine_; }
  const Engine& engine() const { return engine_; }

 private:
  const RunRecord& run_;
  MemoryPrefsStore store_;  // outlives the engine, whose scenes read it
  Engine engine_;
  std::size_t next_ = 0;
  bool ended_ = false;
  int score_ = 0;
};

}  // namespace ss::replay
