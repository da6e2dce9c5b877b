// Records every tournament match a run plays: the moment its kitchen loads
// (clock, local generators, the store, the screen) and then the input record
// the engine received in each frame, until the match submits its score.
// The run's driver calls afterFrame() once per frame.
#pragma once

#include <optional>
#include <string>

#include "replay/RunFile.h"

namespace ss::replay {

class RunRecorder {
 public:
  RunRecorder(Engine& engine, int fps);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // After each frame: notes the submitted score, and the time scale the next
  // frame starts from (anything that changes it between frames is recorded).
  void afterFrame();

  // The match being recorded, or the last one recorded.
  const std::optional<RunRecord>& latest() const { return run_; }
  // The run file of this match, if it is the one recorded.
  std::optional<std::string> runFileFor(std::uint64_t matchId) const;
  bool recording() const { return recording_; }

 private:
  void sceneLoading(const std::string& name);
  void frameInput(const InputState& input);

  Engine& engine_;
  int fps_;
  std::optional<RunRecord> run_;
  bool recording_ = false;
  int lastWidth_ = 0, lastHeight_ = 0;
  float scaleAfterLastFrame_ = 1;
};

}  // namespace ss::replay
