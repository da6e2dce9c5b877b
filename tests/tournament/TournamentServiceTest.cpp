// The local tournament service: shared sequence, submissions and the lobby hand-offs.
#include "tournament/TournamentService.h"
#include "tournament/PendingResult.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ss {
namespace {

using Kind = TournamentService::Submission::Kind;

// Turns each callback into a short string in a log the test owns, so the order of calls can be
// checked by comparing one vector. A match with id 1 lasting 120 seconds logs "begin 1 120".
class RecordingReceiver : public TournamentReceiver {
 public:
  explicit RecordingReceiver(std::vector<std::string>& log) : log_(log) {}
  void onMatchBegin(const MatchInfo& match) override {
    log_.push_back("begin " + std::to_string(match.matchId) + " " + std::to_string(match.durationSeconds));
    lastMatch = match;
  }
  void onLobbyExit() override { log_.push_back("exit"); }
  void onProgressionRoom() override { log_.push_back("progression"); }
  MatchInfo lastMatch;

 private:
  // Borrowed, not owned: the log must outlive each callback this receiver gets.
  std::vector<std::string>& log_;
};

// Each test starts with a configured service, a launched lobby and an empty log. The screen host
// and the receiver write to the same log, so their relative order can be checked too.
class TournamentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service.configure({.localSeed = 11, .matchSeedBase = 500});
    service.setScreenHost([this] { log.push_back("screens"); });
    receiver = std::make_shared<RecordingReceiver>(log);
    service.launchLobby(receiver);
    // Drops what launching the lobby logged, so a test compares just the calls it causes itself.
    log.clear();
  }

  // Submits and returns what the callbacks reported after one pump.
  std::vector<std::string> submitAndPump(int score) {
    // Both callbacks hold this local by reference, so they must run before the helper returns,
    // which is why the pumping happens here and not in the tests.
    std::vector<std::string> calls;
    service.submitFinalScore(
        score, [&] { calls.push_back("ok"); }, [&](std::string reason) { calls.push_back("fail: " + reason); });
    EXPECT_TRUE(calls.empty()) << "callback ran inside submitFinalScore";
    service.pump();
    service.pump();  // a second pump must not deliver again
    return calls;
  }

  TournamentService service;
  std::vector<std::string> log;
  std::shared_ptr<RecordingReceiver> receiver;
};

// Takes n values from whichever sequence is active: the match's during a match, the local one
// outside it.
std::vector<float> drawShared(TournamentService& service, int n) {
  std::vector<float> values;
  for (int i = 0; i < n; ++i) values.push_back(service.sharedRandomValue());
  return values;
}

TEST_F(TournamentServiceTest, SameSeedGivesSameSharedSequence) {
  service.startMatch(42);
  const std::vector<float> first = drawShared(service, 32);
  // Ends the match, so the draw that follows comes from the local generator.
  service.returnToLobby();
  service.sharedRandomValue();  // local draws in between change nothing
  service.startMatch(42);
  EXPECT_EQ(drawShared(service, 32), first);

  // The shared values are exactly those of a plain generator with the match seed, starting at its
  // first draw. One extra draw hidden in startMatch would shift the sequence and fail here.
  Rng reference(42);
  for (float v : first) EXPECT_EQ(v, reference.value01());
}

TEST_F(TournamentServiceTest, DerivedSeedsDifferPerMatchAndRepeatAfterReset) {
  service.startMatch();
  // Copied, because the next startMatch changes what currentMatch reports.
  const MatchInfo a = *service.currentMatch();
  service.startMatch();
  const MatchInfo b = *service.currentMatch();
  EXPECT_NE(a.matchId, b.matchId);
  EXPECT_NE(a.seed, b.seed);

  service = TournamentService{};  // a fresh service issues the same seeds
  service.configure({.localSeed = 11, .matchSeedBase = 500});
  service.startMatch();
  EXPECT_EQ(service.currentMatch()->seed, a.seed);
}

TEST_F(TournamentServiceTest, LocalAndSharedSequencesDoNotConsumeEachOther) {
  // Same seed as localSeed in SetUp, so this twin follows the service's local generator as long as
  // it makes the same draws in the same order.
  Rng local(11);
  Rng shared(77);
  EXPECT_EQ(service.sharedRandomValue(), local.value01());
  EXPECT_EQ(service.sharedRandomInt(0, 10), local.range(0, 10));

  service.startMatch(77);
  EXPECT_EQ(service.sharedRandomValue(), shared.value01());
  service.localGenerator().next32();  // cosmetic draw during the match
  local.next32();
  EXPECT_EQ(service.sharedRandomValue(), shared.value01());

  service.abortCurrentMatch();
  // By now the twin has made three draws: a value, an int and the cosmetic next32. This must be
  // the fourth local value, as if the two match draws had never happened.
  EXPECT_EQ(service.sharedRandomValue(), local.value01());
}

TEST_F(TournamentServiceTest, IntAndFloatAreBuiltOnTheSharedValue) {
  struct IntCase {
    int min, max;
  };
  // The last two ranges are empty and inverted. They must return min, yet still use up one draw,
  // or the twin would fall out of step on the next case.
  const IntCase intCases[] = {{0, 2}, {0, 11}, {-4, 4}, {3, 4}, {7, 7}, {9, 1}};
  service.startMatch(2026);
  Rng twin(2026);
  for (int round = 0; round < 50; ++round) {
    for (const IntCase& c : intCases) {
      const float u = twin.value01();
      // The product is taken in double before flooring. With u = 0.75 and the range -4..4 it is
      // 0.75 * 8 = 6, giving -4 + 6 = 2.
      const int expected = c.min < c.max ? c.min + static_cast<int>(std::floor(double(u) * (c.max - c.min))) : c.min;
      ASSERT_EQ(service.sharedRandomInt(c.min, c.max), expected) << c.min << ".." << c.max;
    }
    const float u = twin.value01();
    ASSERT_FLOAT_EQ(service.sharedRandomFloat(-1.0f, 3.0f), -1.0f + 4.0f * u);
    // An empty float range also consumes one draw, so the twin skips one to stay aligned for the
    // next round.
    twin.next32();
    ASSERT_EQ(service.sharedRandomFloat(2.0f, 2.0f), 2.0f);
  }
}

TEST_F(TournamentServiceTest, SubmissionSucceedsOnceOnPumpAndIsRecorded) {
  service.startMatch(9);
  const MatchInfo match = *service.currentMatch();
  EXPECT_EQ(submitAndPump(2500), std::vector<std::string>{"ok"});

  ASSERT_EQ(service.submissions().size(), 1u);
  const auto& sub = service.submissions()[0];
  EXPECT_EQ(sub.matchId, match.matchId);
  EXPECT_EQ(sub.seed, 9u);
  EXPECT_EQ(sub.score, 2500);
  EXPECT_EQ(sub.kind, Kind::Submitted);

  const auto second = submitAndPump(100);
  ASSERT_EQ(second.size(), 1u);
  // rfind with position 0 can match only at the start, so this is a prefix test. The wording of
  // the reason is left open.
  EXPECT_EQ(second[0].rfind("fail: ", 0), 0u);
  EXPECT_EQ(service.submissions().size(), 1u);
}

TEST_F(TournamentServiceTest, FailedSubmissionReportsReasonAndFallsBackToResults) {
  service.startMatch(9);
  service.failNextSubmission("network down");
  std::vector<std::string> calls;
  // The game's fallback: show the service's results with the same score.
  service.submitFinalScore(
      -40, [&] { calls.push_back("ok"); },
      [&](std::string reason) {
        calls.push_back(reason);
        // Calls back into the service from inside pump, so the service must accept this while it
        // is delivering a result.
        service.showResultsWithScore(-40);
      });
  service.pump();
  service.pump();

  EXPECT_EQ(calls, std::vector<std::string>{"network down"});
  EXPECT_EQ(log, std::vector<std::string>({"begin 1 120", "screens"}));
  EXPECT_FALSE(service.matchInProgress());
  // The failed attempt leaves no record of its own; the single entry comes from the fallback, with
  // the negative score kept as it is.
  ASSERT_EQ(service.submissions().size(), 1u);
  EXPECT_EQ(service.submissions()[0].kind, Kind::ResultsShown);
  EXPECT_EQ(service.submissions()[0].score, -40);
}

TEST_F(TournamentServiceTest, SubmissionOutsideAMatchFails) {
  const auto calls = submitAndPump(10);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NE(calls[0], "ok");
  EXPECT_TRUE(service.submissions().empty());
}

TEST_F(TournamentServiceTest, ReceiverSeesLaunchMatchReturnAndExitInOrder) {
  // The second receiver gets its own log, while the screen host from SetUp goes on writing to the
  // fixture's. That separates the two kinds of call in the checks below.
  std::vector<std::string> fresh;
  auto second = std::make_shared<RecordingReceiver>(fresh);
  service.launchLobby(second);
  service.startMatch(31);
  EXPECT_TRUE(service.matchInProgress());
  EXPECT_EQ(second->lastMatch.seed, 31u);
  service.returnToLobby();
  EXPECT_FALSE(service.matchInProgress());
  service.enterProgressionRoom();
  service.exitLobby();

  EXPECT_EQ(log, std::vector<std::string>({"screens", "screens"}));  // the first receiver was replaced
  EXPECT_EQ(fresh, std::vector<std::string>({"begin 1 120", "progression", "exit"}));
}

TEST_F(TournamentServiceTest, AbortRecordsTheMatchAndHandsOver) {
  service.startMatch(64);
  service.abortCurrentMatch();
  EXPECT_FALSE(service.matchInProgress());
  ASSERT_EQ(service.submissions().size(), 1u);
  const auto& sub = service.submissions()[0];
  EXPECT_EQ(sub.kind, Kind::Aborted);
  EXPECT_EQ(sub.matchId, 1u);
  EXPECT_EQ(sub.seed, 64u);

  // Outside a match (free play's menu exit) it only opens the screens.
  service.abortCurrentMatch();
  EXPECT_EQ(service.submissions().size(), 1u);
  EXPECT_EQ(log, std::vector<std::string>({"begin 1 120", "screens", "screens"}));
}

// The service lives in its engine: a match played in one leaves the next
// engine's service untouched, with no reset in between.
TEST(TournamentServiceOfEngine, EachEngineHasItsOwnService) {
  {
    Engine engine;
    TournamentService& service = TournamentService::of(engine);
    EXPECT_EQ(&service, &TournamentService::of(engine));
    service.startMatch(9);
    // Empty callbacks are allowed: the submission must still be recorded when nobody listens for
    // the outcome.
    service.submitFinalScore(120, {}, {});
    service.pump();
    ASSERT_EQ(service.submissions().size(), 1u);
  }
  Engine next;
  const TournamentService& service = TournamentService::of(next);
  EXPECT_FALSE(service.matchInProgress());
  EXPECT_TRUE(service.submissions().empty());
}

// The note left between a match's coins and its entry carries the run file
// after its first line; a note of an older build has no run and still counts.
TEST(PendingResultNote, KeepsTheRunAfterTheScoreAndReadsOlderNotes) {
  // The run has line breaks of its own, so the parser must split at the first one and return the
  // rest unchanged.
  const keys::PendingResult r{.matchId = 41, .score = 609, .run = "ssrun 1\nframes 3\ncheck 00\n"};
  const auto back = keys::parsePendingResult(keys::pendingResultText(r));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->matchId, 41u);
  EXPECT_EQ(back->score, 609);
  EXPECT_EQ(back->run, r.run);
  const auto older = keys::parsePendingResult("41 609");
  ASSERT_TRUE(older);
  EXPECT_EQ(older->score, 609);
  EXPECT_TRUE(older->run.empty());
  // In order: an empty note, a missing score, a negative score, junk right after the score even
  // though a run follows, and an id that is not a number. The negative score is refused here
  // although the service itself records -40 in a test above.
  for (const char* bad : {"", "41", "41 -5", "41 609x\nrun", "x 609"}) EXPECT_FALSE(keys::parsePendingResult(bad)) << bad;
}

}  // namespace
}  // namespace ss
