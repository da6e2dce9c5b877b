// The watch view shows a recorded match exactly as it was played: its end is
// the verified re-run's end, a scrub back and forth lands on the same match a
// straight run reaches, and a run file that must not be played is refused with
// the sentence the player sees.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Dump.h"
#include "replay/BuildId.h"
#include "replay/Replayer.h"
#include "replay/RunRecorder.h"
#include "tests/support/GameHarness.h"
#include "watch/WatchView.h"

namespace ss::watch {
namespace {

// One autoplayed tournament match, recorded once for the whole suite.
const replay::RunRecord& recorded() {
  static const replay::RunRecord run = [] {
    test::GameHarness h(7);
    h.engine().runOptions().autoplay = true;
    replay::RunRecorder recorder(h.engine(), 60);
    h.load("Game");
    for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
      h.frame();
      recorder.afterFrame();
    }
    return *recorder.latest();
  }();
  return run;
}

std::string dumpOf(Engine& engine) { return automation::buildDump(engine).dump(1); }

std::string verifiedEnd() {
  std::string dump;
  const replay::Verdict v = replay::replayRunThen(recorded(), [&](Engine& e) { dump = dumpOf(e); });
  EXPECT_TRUE(v.finished) << v.error;
  return dump;
}

std::unique_ptr<WatchView> openRecorded() {
  replay::RunCheck verdict;
  auto view = WatchView::open(replay::writeRunFile(recorded()), "test", verdict);
  EXPECT_TRUE(view) << verdict.detail;
  return view;
}

void playToEnd(WatchView& view) {
  for (int i = 0; i < 20000 && view.framesShown() < view.framesTotal(); ++i) view.frame(InputState{});
}

TEST(WatchView, PlayedThroughItEndsWhereTheVerifiedRunEnds) {
  ASSERT_TRUE(recorded().score);
  auto view = openRecorded();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->score(), *recorded().score);
  EXPECT_EQ(view->framesTotal(), static_cast<int>(recorded().frames.size()));
  EXPECT_EQ(view->framesShown(), 0);
  view->cycleSpeed();  // 2x: two recorded frames a viewer frame, the same frames
  playToEnd(*view);
  EXPECT_TRUE(view->paused()) << "the view stops on the match's last frame";
  EXPECT_EQ(dumpOf(view->match()), verifiedEnd());
  // The money the scrubber shows ends at the money made.
  EXPECT_EQ(view->moneyAt(view->framesTotal()), MatchState::of(view->match()).money);
  EXPECT_EQ(view->moneyAt(0), 0);
  EXPECT_FLOAT_EQ(view->secondsAt(view->framesTotal()), 120.f);
}

TEST(WatchView, AScrubBackAndForthThenPlayReachesTheSameEnd) {
  auto view = openRecorded();
  ASSERT_TRUE(view);
  const int total = view->framesTotal();
  view->scrubTo(total * 4 / 5);  // forward: the same re-run goes on
  const std::string at80 = dumpOf(view->match());
  view->scrubTo(total / 3);      // back: a fresh re-run from the first frame
  EXPECT_EQ(view->framesShown(), total / 3);
  view->scrubTo(total * 4 / 5);
  EXPECT_EQ(dumpOf(view->match()), at80) << "a moment looks the same however it was reached";
  view->scrubTo(total / 3);
  view->cycleSpeed();
  view->cycleSpeed();  // 4x
  EXPECT_EQ(view->speed(), 4);
  playToEnd(*view);
  EXPECT_EQ(dumpOf(view->match()), verifiedEnd());
  // Play at the end starts again from the first frame.
  view->togglePlay();
  EXPECT_FALSE(view->paused());
  EXPECT_EQ(view->framesShown(), 0);
}

// The chart's timeline, recorded while the match re-ran: its money line ends
// at the money made and it has a mark for every customer served; a kitchen
// left alone loses its customers and makes nothing.
TEST(WatchView, TheTimelineFollowsTheMatch) {
  using Mark = MatchTimeline::Mark;
  auto count = [](const MatchTimeline& t, Mark m) {
    return std::count_if(t.events.begin(), t.events.end(), [m](const MatchTimeline::Event& e) { return e.mark == m; });
  };
  auto played = openRecorded();
  ASSERT_TRUE(played);
  played->scrubTo(played->framesTotal());
  const MatchTimeline& t = played->timeline();
  const MatchState& m = MatchState::of(played->match());
  ASSERT_FALSE(t.money.empty());
  EXPECT_EQ(t.money.front().seconds, 0.f);
  EXPECT_EQ(t.money.back().seconds, 120.f);
  EXPECT_EQ(t.money.back().money, m.money);
  EXPECT_EQ(count(t, Mark::Served), m.served);
  EXPECT_EQ(count(t, Mark::Penalty), m.penalties);
  for (std::size_t i = 1; i < t.money.size(); ++i) EXPECT_LE(t.money[i - 1].seconds, t.money[i].seconds);
  int minute = 1;
  while (minute < played->framesTotal() && played->secondsAt(minute) < 60) ++minute;
  EXPECT_EQ(t.moneyAt(played->secondsAt(minute)), played->moneyAt(minute)) << "the chart and the scrubber agree";

  replay::RunRecord idle = recorded();
  for (replay::RunFrame& f : idle.frames) f.input = InputState{};
  idle.score.reset();
  replay::RunCheck verdict;
  auto still = WatchView::open(replay::writeRunFile(idle), "idle", verdict);
  ASSERT_TRUE(still) << verdict.detail;
  EXPECT_EQ(count(still->timeline(), Mark::Served), 0);
  EXPECT_GT(count(still->timeline(), Mark::Lost), 0) << "customers left alone run out of patience";
  EXPECT_EQ(still->timeline().money.back().money, 0);
}

TEST(WatchView, RunFilesThatMustNotPlayAreRefused) {
  const std::string good = replay::writeRunFile(recorded());
  replay::RunRecord other = recorded();
  other.build = "ss-0.0.0-0000000000000000";
  replay::RunRecord cut = recorded();
  cut.frames.resize(cut.frames.size() / 2);  // claims a score its input never reaches
  std::string flipped = good;
  flipped[flipped.size() / 2] ^= 0x01;

  using Problem = replay::RunCheck::Problem;
  const struct {
    const char* what;
    std::string text;
    Problem problem;
    const char* sentence;
  } cases[] = {
      {"a flipped byte", flipped, Problem::Damaged, "The run file is damaged or incomplete"},
      {"half a file", good.substr(0, good.size() / 2), Problem::Damaged, "The run file is damaged or incomplete"},
      {"not a run file", "<html>404</html>", Problem::Damaged, "The run file is damaged or incomplete"},
      {"another build", replay::writeRunFile(other), Problem::OtherBuild, "This run was played on another version of the game"},
      {"input cut short", replay::writeRunFile(cut), Problem::Unfinished, "The run file is damaged or incomplete"},
      {"too large", std::string(replay::kMaxRunFileBytes + 1, 'x'), Problem::Damaged, "The run file is damaged or incomplete"},
  };
  for (const auto& c : cases) {
    replay::RunCheck verdict;
    EXPECT_FALSE(WatchView::open(c.text, "test", verdict)) << c.what;
    EXPECT_EQ(verdict.problem, c.problem) << c.what << ": " << verdict.detail;
    EXPECT_EQ(verdict.sentence(), c.sentence) << c.what;
  }
}

}  // namespace
}  // namespace ss::watch
