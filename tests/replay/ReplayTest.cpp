// A match recorded in-process re-runs to the score it submitted; the re-run
// follows the recorded input, not the claim, and refuses another build.
#include <gtest/gtest.h>

#include "replay/Replayer.h"
#include "replay/RunRecorder.h"
#include "tests/support/GameHarness.h"

namespace ss::replay {
namespace {

// One autoplayed tournament match, recorded, after some time in the menu so
// the kitchen loads with a clock and generators that have moved on.
RunRecord recordMatch(std::uint64_t seed) {
  std::optional<RunRecord> run;
  {
    test::GameHarness h(seed);
    h.engine().runOptions().autoplay = true;
    RunRecorder recorder(h.engine(), 60);
    h.load("Menu", false);
    for (int i = 0; i < 37; ++i) {
      h.frame();
      recorder.afterFrame();
      h.engine().cosmeticRandom().next32();  // menus may draw cosmetics
    }
    TournamentService::of(h.engine()).startMatch(seed);
    h.engine().loadScene("Game");
    for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
      h.frame();
      recorder.afterFrame();
    }
    run = recorder.latest();
  }
  return *run;
}

TEST(Replay, ARecordedMatchReRunsToItsScore) {
  const RunRecord run = recordMatch(3);
  ASSERT_TRUE(run.score);
  EXPECT_GT(*run.score, 500) << "the autoplayer should have served someone";
  EXPECT_GT(run.start.frameCount, 0);

  std::string error;
  const auto parsed = parseRunFile(writeRunFile(run), error);
  ASSERT_TRUE(parsed) << error;
  const Verdict v = replayRun(*parsed);
  ASSERT_TRUE(v.finished) << v.error;
  EXPECT_EQ(v.score, *run.score);
  EXPECT_EQ(v.framesRun, static_cast<int>(run.frames.size()));

  // Without the input the same match scores what an idle kitchen scores.
  RunRecord idle = run;
  for (RunFrame& f : idle.frames) f.input = InputState{};
  const Verdict still = replayRun(idle);
  ASSERT_TRUE(still.finished) << still.error;
  EXPECT_LT(still.score, *run.score);

  // Another build, and a run cut short before its end, are refused.
  RunRecord other = run;
  other.build = "ss-0.0.0-0000000000000000";
  EXPECT_FALSE(replayRun(other).finished);
  RunRecord cut = run;
  cut.frames.resize(cut.frames.size() / 2);
  const Verdict short_ = replayRun(cut);
  EXPECT_FALSE(short_.finished);
  EXPECT_FALSE(short_.error.empty());
}

}  // namespace
}  // namespace ss::replay
