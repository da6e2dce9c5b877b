/*
 * Turns one tournament match into a replayable record by hooking the engine's scene loading and
 * input. Loading "Game" with a current match takes the starting snapshot, each input tap then
 * appends one frame, and afterFrame() closes the record at the first submission for that match
 * that was not aborted.
 */
#include "replay/RunRecorder.h"

#include "replay/BuildId.h"
#include "savedata/StoreKeys.h"
#include "tournament/TournamentService.h"

namespace ss::replay {

RunRecorder::RunRecorder(Engine& engine, int fps) : engine_(engine), fps_(fps) {
  engine_.setSceneLoadHook([this](const std::string& name) { sceneLoading(name); });
  engine_.setInputTap([this](const InputState& in) { frameInput(in); });
  scaleAfterLastFrame_ = engine_.timeScale();
}

RunRecorder::~RunRecorder() {
  // Both hooks capture this, so they are emptied before the recorder goes; the engine must outlive
  // it.
  engine_.setSceneLoadHook({});
  engine_.setInputTap({});
}

void RunRecorder::sceneLoading(const std::string& name) {
  // Any scene load ends the recording, but run_ stays, so runFileFor() still serves the last
  // match.
  recording_ = false;
  const auto match = TournamentService::of(engine_).currentMatch();
  if (name != "Game" || !match) return;
  RunRecord run;
  run.build = buildId();
  run.matchId = match->matchId;
  run.seed = match->seed;
  run.fps = fps_;
  run.width = lastWidth_ = engine_.screenWidth();
  run.height = lastHeight_ = engine_.screenHeight();
  run.start = engine_.replayPoint();
  for (PrefsStore::Entry& e : engine_.store().entries())
    if (keys::shapesTournamentMatch(e.key)) run.store.push_back(std::move(e));
  run_ = std::move(run);
  recording_ = true;
  scaleAfterLastFrame_ = engine_.timeScale();
}

void RunRecorder::frameInput(const InputState& input) {
  if (!recording_) return;
  RunFrame f;
  f.input = input;
  if (engine_.screenWidth() != lastWidth_ || engine_.screenHeight() != lastHeight_) {
    lastWidth_ = engine_.screenWidth();
    lastHeight_ = engine_.screenHeight();
    f.screen = std::pair{lastWidth_, lastHeight_};
  }
  // Only a change made between frames is stored: with 1 after the last frame and 0 now, this frame
  // carries 0.
  if (engine_.timeScale() != scaleAfterLastFrame_) f.timeScale = engine_.timeScale();
  run_->frames.push_back(std::move(f));
}

void RunRecorder::afterFrame() {
  scaleAfterLastFrame_ = engine_.timeScale();
  if (!recording_) return;
  for (const auto& sub : TournamentService::of(engine_).submissions()) {
    if (sub.matchId != run_->matchId || sub.kind == TournamentService::Submission::Kind::Aborted) continue;
    run_->score = sub.score;
    recording_ = false;  // the match is decided: later frames cannot change its score
    return;
  }
}

std::optional<std::string> RunRecorder::runFileFor(std::uint64_t matchId) const {
  if (!run_ || run_->matchId != matchId) return std::nullopt;
  return writeRunFile(*run_);
}

}  // namespace ss::replay
