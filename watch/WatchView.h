// The watch view: a recorded tournament match played again in the real
// kitchen, drawn as in play, with the recorded finger shown as a soft touch
// mark, and the viewer's controls around it: back, pause and play, 1x / 2x /
// 4x, and a scrubber over the match with the money made so far.
//
// The match runs on an engine of its own (replay::Rerun), fed only with the
// recorded input; the viewer's own input reaches the controls and nothing
// else. Going back in time starts a fresh re-run from the first frame and runs
// it to the frame asked for, so what shows at a moment is exactly what the
// player saw then. Everything the view adds is drawn on top of the kitchen's
// own pictures and never touches the match.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Input.h"
#include "engine/render/RenderBackend.h"
#include "matchmodel/MatchTimeline.h"
#include "replay/Rerun.h"
#include "replay/RunCheck.h"
#include "watch/WatchArt.h"

namespace ss::watch {

class WatchView {
 public:
  // Checks the run file (size, check line, bounds, build) and re-runs it once
  // to its end, which also gives the money over time. Null with the check's
  // verdict when it cannot be shown (a run that never ends is Unfinished).
  static std::unique_ptr<WatchView> open(std::string_view runFile, std::string title, replay::RunCheck& verdict);
  ~WatchView();

  // The viewer's screen (the game's area of the window), in pixels, and the
  // back end the view draws through (the re-run's pictures are its own).
  void setScreen(int w, int h);
  void setRenderBackend(RenderBackend* render);

  // One frame of the viewer: its input goes to the controls; unless paused,
  // the match moves on by the speed's number of recorded frames.
  void frame(const InputState& viewer);
  void draw();

  // The viewer asked to leave.
  bool closed() const { return closed_; }

  // ---- controls (also reached by the input above)
  void togglePlay();
  void cycleSpeed();  // 1x, 2x, 4x, 1x...
  int speed() const { return speed_; }
  bool paused() const { return paused_; }
  // Shows the match as it stood after `frames` recorded frames.
  void scrubTo(int frames);
  int framesShown() const { return rerun_->framesRun(); }
  int framesTotal() const { return static_cast<int>(series_.size()); }
  // The money shown after `frames` frames, and the match seconds played by then.
  int moneyAt(int frames) const;
  float secondsAt(int frames) const;

  // The leader's money over the match (the top entry's run, re-run), drawn
  // on the chart beside the watched player's; empty: none.
  void setLeaderLine(const std::vector<std::pair<float, int>>& series);
  const std::optional<MatchTimeline>& leaderLine() const { return leader_; }
  std::uint64_t matchId() const { return run_.matchId; }

  // The re-run being shown (the automation dump reads it).
  Engine& match() { return rerun_->engine(); }
  int score() const { return score_; }
  const MatchTimeline& timeline() const { return timeline_; }

 private:
  WatchView(replay::RunRecord run, std::string title);
  struct Layout;
  Layout layout() const;
  void restart();
  void handle(const InputState& viewer);
  void noteFinger();
  void scrubToX(float x);

  replay::RunRecord run_;
  std::string title_;
  std::unique_ptr<replay::Rerun> rerun_;
  RenderBackend* render_ = nullptr;
  WatchArt art_;
  int screenW_ = 1080, screenH_ = 1920;
  // Per recorded frame: match seconds played and money, from the first re-run.
  struct Moment {
    float seconds = 0;
    int money = 0;
  };
  std::vector<Moment> series_;
  MatchTimeline timeline_;  // how the match went, from that first re-run
  std::optional<MatchTimeline> leader_;
  std::shared_ptr<RawTexture> chart_;
  int score_ = 0;
  bool paused_ = false, closed_ = false, scrubbing_ = false;
  int speed_ = 1;
  // The recorded finger: where it is held (with a short trail), where it last let go.
  std::deque<Vec2> trail_;
  std::optional<Vec2> releasedAt_;
  int releasedFrame_ = 0;
  bool timeFirstDraw_ = false;
};

}  // namespace ss::watch
