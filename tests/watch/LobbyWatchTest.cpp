// The lobby's results table opens a verified entry's run in the watch view;
// a damaged run and one from another build are refused with the sentence the
// player reads under the table, and the lobby goes on working (Play starts a
// match). Entries come from the embedded tournaments, which keep each run.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/Session.h"
#include "engine/core/Log.h"
#include "platform/tournament/EmbeddedTournaments.h"
#include "replay/RunRecorder.h"
#include "tests/support/GameHarness.h"
#include "watch/WatchView.h"

namespace ss::watch {
namespace {

std::string recordedRun() {
  test::GameHarness h(11);
  h.engine().runOptions().autoplay = true;
  replay::RunRecorder recorder(h.engine(), 60);
  h.load("Game");
  for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
    h.frame();
    recorder.afterFrame();
  }
  return replay::writeRunFile(*recorder.latest());
}

std::string textOf(test::GameHarness& h, const std::string& name) {
  GameObject* o = h.scene().find(name);
  UiText* t = o ? o->getComponent<UiText>() : nullptr;
  return t ? t->text : "(no label " + name + ")";
}

TEST(LobbyWatch, AVerifiedEntryIsWatchedAndABadRunIsRefusedInTheLobby) {
  log::setQuiet(true);
  const std::string file = (std::filesystem::path(::testing::TempDir()) / ("lobby-watch-" + std::to_string(::getpid()) + ".sqlite")).string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  std::string error;
  auto tournaments = tournament::EmbeddedTournaments::open(file, [] { return std::int64_t{20'000} * 86400 + 3600; }, error);
  ASSERT_TRUE(tournaments) << error;

  const std::string good = recordedRun();
  std::string damaged = good;
  damaged[damaged.size() / 3] ^= 0x04;
  std::string error2;
  auto parsed = replay::parseRunFile(good, error2);
  ASSERT_TRUE(parsed) << error2;
  parsed->build = "ss-0.0.0-0000000000000000";
  const std::string foreign = replay::writeRunFile(*parsed);
  struct Entry {
    const char* chef;
    int score;
    const std::string* run;
  };
  std::uint64_t annMatch = 0;
  for (const Entry& e : {Entry{"Ann", 3000, &good}, Entry{"Bea", 2000, &damaged}, Entry{"Cid", 1000, &foreign}}) {
    ASSERT_TRUE(tournaments->setPlayerName(e.chef));
    std::string why;
    const auto m = tournaments->beginMatch(std::nullopt, why);
    ASSERT_TRUE(m) << why;
    ASSERT_TRUE(tournaments->submit(*m, e.score, *e.run, why)) << why;
    if (annMatch == 0) annMatch = m->matchId;
  }

  test::GameHarness h(3);
  TournamentService& service = TournamentService::of(h.engine());
  service.setBackend(tournaments.get());
  std::vector<std::string> shown;
  service.setWatchHost([&](const std::string& run, const std::string& title) {
    replay::RunCheck verdict;
    if (!WatchView::open(run, title, verdict)) return verdict.sentence();
    shown.push_back(title);
    return std::string();
  });
  h.engine().loadSceneNow("TournamentLobby");
  h.frames(2);
  h.press("ResultsButton");
  h.frames(2);
  EXPECT_EQ(textOf(h, "Name-1"), "Ann");
  EXPECT_EQ(textOf(h, "WatchHint"), "Tap a verified score to watch it");

  const struct {
    const char* row;
    const char* problem;
  } refused[] = {{"ResultRow-2", "The run file is damaged or incomplete"},
                 {"ResultRow-3", "This run was played on another version of the game"}};
  for (const auto& r : refused) {
    h.press(r.row);
    h.frames(3);
    EXPECT_EQ(textOf(h, "WatchHint"), "This run cannot be shown") << r.row;
    EXPECT_EQ(textOf(h, "WatchProblem"), r.problem) << r.row;
    EXPECT_EQ(h.scene().name(), "TournamentLobby");
  }
  EXPECT_TRUE(shown.empty());

  h.press("ResultRow-1");
  h.frames(3);
  EXPECT_EQ(shown, std::vector<std::string>{"Ann"});
  EXPECT_EQ(textOf(h, "WatchHint"), "Tap a verified score to watch it");

  // The score screen's chart gets the leader's money line from the top entry's
  // run, re-run; none when the top entry is the very match being scored.
  service.setSeriesHost([](const std::string& run) {
    std::vector<std::pair<float, int>> series;
    replay::RunCheck verdict;
    if (auto view = WatchView::open(run, "", verdict))
      for (const MatchTimeline::Point& p : view->timeline().money) series.emplace_back(p.seconds, p.money);
    return series;
  });
  service.requestLeaderSeries(annMatch + 100);
  h.frames(2);
  ASSERT_FALSE(service.leaderSeries().empty());
  EXPECT_EQ(service.leaderSeries().back().first, 120.f);
  EXPECT_GT(service.leaderSeries().back().second, 0);
  service.requestLeaderSeries(annMatch);
  h.frames(2);
  EXPECT_TRUE(service.leaderSeries().empty());

  // The lobby still plays.
  h.press("CloseResultsButton");
  h.frames(2);
  h.press("PlayMatchButton");
  EXPECT_TRUE(h.until([&] { return h.scene().name() == "Game"; }, 3));
  service.setBackend(nullptr);
  tournaments.reset();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
}

// The score screen's chart draws the leader's line from the top entry's run,
// and none for a player whose own match tops the board: the chart must not
// fetch and draw the very match it scores.
TEST(LobbyWatch, TheScoreChartDrawsTheLeadersLineUnlessItIsThisMatch) {
  log::setQuiet(true);
  struct Case {
    const char* what;
    int leaderScore;    // another chef's entry before the match (0: none)
    const char* rerun;  // the run the chart's leader line is made from ("": none)
  };
  for (const Case& c : {Case{"Ann tops the board", 0, ""}, Case{"Bea leads", 1'000'000, "Bea's run"}}) {
    SCOPED_TRACE(c.what);
    const std::string file = (std::filesystem::path(::testing::TempDir()) / ("chart-leader-" + std::to_string(::getpid()) + ".sqlite")).string();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
    std::string error;
    auto tournaments = tournament::EmbeddedTournaments::open(file, [] { return std::int64_t{20'000} * 86400 + 3600; }, error);
    ASSERT_TRUE(tournaments) << error;
    if (c.leaderScore > 0) {
      ASSERT_TRUE(tournaments->setPlayerName("Bea"));
      std::string why;
      const auto m = tournaments->beginMatch(std::nullopt, why);
      ASSERT_TRUE(m) << why;
      ASSERT_TRUE(tournaments->submit(*m, c.leaderScore, "Bea's run", why)) << why;
    }
    ASSERT_TRUE(tournaments->setPlayerName("Ann"));

    test::GameHarness h(5);
    h.engine().runOptions().autoplay = true;
    TournamentService& service = TournamentService::of(h.engine());
    service.setBackend(tournaments.get());
    service.setRunSource([](std::uint64_t) { return std::optional<std::string>("Ann's run"); });
    std::vector<std::string> rerun;
    service.setSeriesHost([&](const std::string& run) {
      rerun.push_back(run);
      return std::vector<std::pair<float, int>>{{0.f, 0}, {120.f, 500}};
    });
    h.engine().loadSceneNow("TournamentLobby");
    h.frames(2);
    h.press("PlayMatchButton");
    ASSERT_TRUE(h.until([&] { return h.scene().name() == "Game"; }, 3));
    ASSERT_TRUE(h.until([&] { return h.scene().find("MatchChart") != nullptr; }, 140));
    h.seconds(1);
    EXPECT_EQ(rerun, *c.rerun ? std::vector<std::string>{c.rerun} : std::vector<std::string>{});
    EXPECT_EQ(service.leaderSeries().empty(), !*c.rerun);

    service.setBackend(nullptr);
    tournaments.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  }
}

// Watching a tournament run, the chart draws the leader's line beside it,
// from the top entry's run re-run; none when the run watched is the leader's
// own, nor when the leader's run cannot be re-run. Through the game's own
// session, as --watch and the lobby open the view.
TEST(LobbyWatch, TheWatchViewDrawsTheLeadersLineUnlessItIsTheLeadersRun) {
  log::setQuiet(true);
  const std::string run = recordedRun();
  std::string error;
  const auto parsed = replay::parseRunFile(run, error);
  ASSERT_TRUE(parsed) << error;
  int finalMoney = 0;
  {
    replay::RunCheck verdict;
    auto view = WatchView::open(run, "", verdict);
    ASSERT_TRUE(view) << verdict.detail;
    finalMoney = view->timeline().money.back().money;
  }
  // A run of this match: the recorded one under the entry's own match id.
  auto runOf = [&](std::uint64_t matchId) {
    replay::RunRecord r = *parsed;
    r.matchId = matchId;
    return replay::writeRunFile(r);
  };
  struct Case {
    const char* what;
    bool watchLeader;     // the run watched is the top entry's
    bool leaderDamaged;   // the top entry's kept run cannot be re-run
    bool line;
  };
  for (const Case& c : {Case{"Ann watches Bea's lead", false, false, true}, Case{"Ann watches the leader", true, false, false},
                        Case{"the leader's run is damaged", false, true, false}}) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / ("watch-leader-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string store = (dir / "prefs.sqlite").string();
    std::string watched;
    {
      // The tournaments the game keeps beside its store, on today's clock as the game's.
      auto tournaments = tournament::EmbeddedTournaments::open(
          (dir / "prefs.tournaments.sqlite").string(), [] { return static_cast<std::int64_t>(std::time(nullptr)); }, error);
      ASSERT_TRUE(tournaments) << error;
      for (const auto& [chef, score] : {std::pair{"Bea", 1'000'000}, std::pair{"Ann", 500}}) {
        ASSERT_TRUE(tournaments->setPlayerName(chef));
        std::string why;
        const auto m = tournaments->beginMatch(std::nullopt, why);
        ASSERT_TRUE(m) << why;
        std::string kept = runOf(m->matchId);
        if (score == 1'000'000 && c.leaderDamaged) kept[kept.size() / 3] ^= 0x04;
        ASSERT_TRUE(tournaments->submit(*m, score, kept, why)) << why;
        if ((score == 1'000'000) == c.watchLeader) watched = runOf(m->matchId);
      }
    }
    const std::string runPath = (dir / "watched.txt").string();
    std::ofstream(runPath, std::ios::binary) << watched;

    app::SessionConfig config;
    config.storePath = store;
    config.watchPath = runPath;
    app::Session session(config);
    ASSERT_TRUE(session.begin({}, error)) << error;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(session.step(1.0 / 60, false, error)) << error;
    ASSERT_TRUE(session.watching());
    const auto& line = session.watching()->leaderLine();
    ASSERT_EQ(line.has_value(), c.line);
    if (line) {
      EXPECT_EQ(line->money.back().money, finalMoney);
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace ss::watch
