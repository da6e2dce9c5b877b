// The local tournament service: shared sequence, submissions and the lobby hand-offs.
#include "platform/tournament/TournamentService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ss {
namespace {

using Kind = TournamentService::Submission::Kind;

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
  std::vector<std::string>& log_;
};

class TournamentServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TournamentService::resetForTests();
    TournamentService::configure({.localSeed = 11, .matchSeedBase = 500});
    TournamentService::setScreenHost([this] { log.push_back("screens"); });
    receiver = std::make_shared<RecordingReceiver>(log);
    TournamentService::launchLobby(receiver);
    log.clear();
  }
  void TearDown() override { TournamentService::resetForTests(); }

  // Submits and returns what the callbacks reported after one pump.
  std::vector<std::string> submitAndPump(int score) {
    std::vector<std::string> calls;
    TournamentService::submitFinalScore(
        score, [&] { calls.push_back("ok"); }, [&](std::string reason) { calls.push_back("fail: " + reason); });
    EXPECT_TRUE(calls.empty()) << "callback ran inside submitFinalScore";
    TournamentService::pump();
    TournamentService::pump();  // a second pump must not deliver again
    return calls;
  }

  std::vector<std::string> log;
  std::shared_ptr<RecordingReceiver> receiver;
};

std::vector<float> drawShared(int n) {
  std::vector<float> values;
  for (int i = 0; i < n; ++i) values.push_back(TournamentService::sharedRandomValue());
  return values;
}

TEST_F(TournamentServiceTest, SameSeedGivesSameSharedSequence) {
  TournamentService::startMatch(42);
  const std::vector<float> first = drawShared(32);
  TournamentService::returnToLobby();
  TournamentService::sharedRandomValue();  // local draws in between change nothing
  TournamentService::startMatch(42);
  EXPECT_EQ(drawShared(32), first);

  Rng reference(42);
  for (float v : first) EXPECT_EQ(v, reference.value01());
}

TEST_F(TournamentServiceTest, DerivedSeedsDifferPerMatchAndRepeatAfterReset) {
  TournamentService::startMatch();
  const MatchInfo a = *TournamentService::currentMatch();
  TournamentService::startMatch();
  const MatchInfo b = *TournamentService::currentMatch();
  EXPECT_NE(a.matchId, b.matchId);
  EXPECT_NE(a.seed, b.seed);

  TournamentService::resetForTests();
  TournamentService::configure({.localSeed = 11, .matchSeedBase = 500});
  TournamentService::startMatch();
  EXPECT_EQ(TournamentService::currentMatch()->seed, a.seed);
}

TEST_F(TournamentServiceTest, LocalAndSharedSequencesDoNotConsumeEachOther) {
  Rng local(11);
  Rng shared(77);
  EXPECT_EQ(TournamentService::sharedRandomValue(), local.value01());
  EXPECT_EQ(TournamentService::sharedRandomInt(0, 10), local.range(0, 10));

  TournamentService::startMatch(77);
  EXPECT_EQ(TournamentService::sharedRandomValue(), shared.value01());
  TournamentService::localGenerator().next32();  // cosmetic draw during the match
  local.next32();
  EXPECT_EQ(TournamentService::sharedRandomValue(), shared.value01());

  TournamentService::abortCurrentMatch();
  EXPECT_EQ(TournamentService::sharedRandomValue(), local.value01());
}

TEST_F(TournamentServiceTest, IntAndFloatAreBuiltOnTheSharedValue) {
  struct IntCase {
    int min, max;
  };
  const IntCase intCases[] = {{0, 2}, {0, 11}, {-4, 4}, {3, 4}, {7, 7}, {9, 1}};
  TournamentService::startMatch(2026);
  Rng twin(2026);
  for (int round = 0; round < 50; ++round) {
    for (const IntCase& c : intCases) {
      const float u = twin.value01();
      const int expected = c.min < c.max ? c.min + static_cast<int>(std::floor(double(u) * (c.max - c.min))) : c.min;
      ASSERT_EQ(TournamentService::sharedRandomInt(c.min, c.max), expected) << c.min << ".." << c.max;
    }
    const float u = twin.value01();
    ASSERT_FLOAT_EQ(TournamentService::sharedRandomFloat(-1.0f, 3.0f), -1.0f + 4.0f * u);
    twin.next32();
    ASSERT_EQ(TournamentService::sharedRandomFloat(2.0f, 2.0f), 2.0f);
  }
}

TEST_F(TournamentServiceTest, SubmissionSucceedsOnceOnPumpAndIsRecorded) {
  TournamentService::startMatch(9);
  const MatchInfo match = *TournamentService::currentMatch();
  EXPECT_EQ(submitAndPump(2500), std::vector<std::string>{"ok"});

  ASSERT_EQ(TournamentService::submissions().size(), 1u);
  const auto& sub = TournamentService::submissions()[0];
  EXPECT_EQ(sub.matchId, match.matchId);
  EXPECT_EQ(sub.seed, 9u);
  EXPECT_EQ(sub.score, 2500);
  EXPECT_EQ(sub.kind, Kind::Submitted);

  const auto second = submitAndPump(100);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].rfind("fail: ", 0), 0u);
  EXPECT_EQ(TournamentService::submissions().size(), 1u);
}

TEST_F(TournamentServiceTest, FailedSubmissionReportsReasonAndFallsBackToResults) {
  TournamentService::startMatch(9);
  TournamentService::failNextSubmission("network down");
  std::vector<std::string> calls;
  // The game's fallback: show the service's results with the same score.
  TournamentService::submitFinalScore(
      -40, [&] { calls.push_back("ok"); },
      [&](std::string reason) {
        calls.push_back(reason);
        TournamentService::showResultsWithScore(-40);
      });
  TournamentService::pump();
  TournamentService::pump();

  EXPECT_EQ(calls, std::vector<std::string>{"network down"});
  EXPECT_EQ(log, std::vector<std::string>({"begin 1 120", "screens"}));
  EXPECT_FALSE(TournamentService::matchInProgress());
  ASSERT_EQ(TournamentService::submissions().size(), 1u);
  EXPECT_EQ(TournamentService::submissions()[0].kind, Kind::ResultsShown);
  EXPECT_EQ(TournamentService::submissions()[0].score, -40);
}

TEST_F(TournamentServiceTest, SubmissionOutsideAMatchFails) {
  const auto calls = submitAndPump(10);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NE(calls[0], "ok");
  EXPECT_TRUE(TournamentService::submissions().empty());
}

TEST_F(TournamentServiceTest, ReceiverSeesLaunchMatchReturnAndExitInOrder) {
  std::vector<std::string> fresh;
  auto second = std::make_shared<RecordingReceiver>(fresh);
  TournamentService::launchLobby(second);
  TournamentService::startMatch(31);
  EXPECT_TRUE(TournamentService::matchInProgress());
  EXPECT_EQ(second->lastMatch.seed, 31u);
  TournamentService::returnToLobby();
  EXPECT_FALSE(TournamentService::matchInProgress());
  TournamentService::enterProgressionRoom();
  TournamentService::exitLobby();

  EXPECT_EQ(log, std::vector<std::string>({"screens", "screens"}));  // the first receiver was replaced
  EXPECT_EQ(fresh, std::vector<std::string>({"begin 1 120", "progression", "exit"}));
}

TEST_F(TournamentServiceTest, AbortRecordsTheMatchAndHandsOver) {
  TournamentService::startMatch(64);
  TournamentService::abortCurrentMatch();
  EXPECT_FALSE(TournamentService::matchInProgress());
  ASSERT_EQ(TournamentService::submissions().size(), 1u);
  const auto& sub = TournamentService::submissions()[0];
  EXPECT_EQ(sub.kind, Kind::Aborted);
  EXPECT_EQ(sub.matchId, 1u);
  EXPECT_EQ(sub.seed, 64u);

  // Outside a match (free play's menu exit) it only opens the screens.
  TournamentService::abortCurrentMatch();
  EXPECT_EQ(TournamentService::submissions().size(), 1u);
  EXPECT_EQ(log, std::vector<std::string>({"begin 1 120", "screens", "screens"}));
}

}  // namespace
}  // namespace ss
