// The embedded tournaments: entries kept in a SQLite file, so the day's
// results survive a relaunch; players taking turns keep their own names.
#include "platform/tournament/EmbeddedTournaments.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ss::tournament {
namespace {

namespace fs = std::filesystem;

// A relaunch is played by letting one object go out of scope and calling open() again: both use
// the same file and the same clock.
class EmbeddedTournamentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("ss-embedded-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Each test has a directory to itself, so removing it also takes away any side files SQLite
    // puts next to the database.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  std::unique_ptr<EmbeddedTournaments> open() {
    std::string error;
    // The clock is read through the fixture at each call, so a test moves time by changing the
    // member, even for tournaments already open. The returned object must not outlive the fixture.
    auto t = EmbeddedTournaments::open((dir / "t.sqlite").string(), [this] { return clock; }, error);
    EXPECT_TRUE(t) << error;
    return t;
  }

  fs::path dir;
  std::int64_t clock = 20'000 * 86400LL + 12 * 3600;  // noon of day 20,000
};

TEST_F(EmbeddedTournamentsTest, ResultsSurviveARelaunch) {
  // Declared outside the block so that the match begun by the first object can be submitted to the
  // second.
  MatchInfo open1;
  {
    auto t = open();
    std::string why;
    ASSERT_TRUE(t->setPlayerName("Ann"));
    const auto a = t->beginMatch(std::nullopt, why);
    ASSERT_TRUE(a) << why;
    EXPECT_TRUE(t->submit(*a, 1200, "", why)) << why;
    // The spaces are trimmed before the name is kept, and the entry Ann has already made stays
    // under her name.
    ASSERT_TRUE(t->setPlayerName("  Bob "));  // the next player takes the device
    // A seed that is passed in is used as given; with nullopt the tournament supplies one.
    const auto b = t->beginMatch(std::uint64_t{77}, why);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->seed, 77u);
    EXPECT_NE(b->matchId, a->matchId);
    EXPECT_TRUE(t->submit(*b, 1500, "", why));
    const auto c = t->beginMatch(std::nullopt, why);
    // An abandoned match leaves no result: it is missing from the entries counted after the
    // relaunch.
    t->abandon(*c);
    open1 = *t->beginMatch(std::nullopt, why);  // the game is closed during this match
  }
  auto t = open();
  const LobbyView v = t->lobby();
  EXPECT_EQ(t->playerName(), "Bob");
  ASSERT_TRUE(v.tournament);
  EXPECT_EQ(v.tournament->name, EmbeddedTournaments::dayName(20'000));
  // The tournament ends with its day, and at noon 12 of the 24 hours are left.
  EXPECT_EQ(v.tournament->secondsLeft, 12 * 3600);
  // Four matches were begun, but only the two with a score count; the abandoned one and the open
  // one don't.
  EXPECT_EQ(v.tournament->entries, 2);
  ASSERT_EQ(v.results.size(), 2u);
  // The highest score comes first, and mine marks the entries of the name now set, which is Bob's.
  EXPECT_EQ(v.results[0].name, "Bob");
  EXPECT_EQ(v.results[0].score, 1500);
  EXPECT_TRUE(v.results[0].mine);
  EXPECT_EQ(v.results[1].rank, 2);
  EXPECT_EQ(v.results[1].name, "Ann");
  EXPECT_EQ(v.best, 1500);
  // Bob began two more matches after his 1500, but neither has a score, so the last result is
  // still that one.
  EXPECT_EQ(v.last, 1500);

  // The match left open before the relaunch can still be finished once, and only once.
  std::string why;
  EXPECT_TRUE(t->submit(open1, 900, "", why)) << why;
  EXPECT_FALSE(t->submit(open1, 900, "", why));
  EXPECT_FALSE(why.empty());

  // A new day is a new tournament with an empty table.
  clock += 86400;
  const LobbyView tomorrow = t->lobby();
  EXPECT_EQ(tomorrow.tournament->name, EmbeddedTournaments::dayName(20'001));
  EXPECT_TRUE(tomorrow.results.empty());
  EXPECT_FALSE(tomorrow.best);
}

TEST_F(EmbeddedTournamentsTest, AMatchLeftOpenByAnEarlierRunIsClosedAtTheNextStartAndTheLobbySaysSo) {
  MatchInfo left;
  {
    auto t = open();
    std::string why;
    ASSERT_TRUE(t->setPlayerName("Ann"));
    ASSERT_TRUE(t->submit(*t->beginMatch(std::nullopt, why), 800, "", why));
    left = *t->beginMatch(std::nullopt, why);  // the game is closed (a tab reloaded) during this match
  }
  {
    auto t = open();
    // Closing is a step of its own and not part of opening: in the test above, where it isn't
    // called, the open match can still be submitted after the relaunch. It returns how many
    // matches it closed.
    EXPECT_EQ(t->closeUnfinished(), 1);
    LobbyView v = t->lobby();
    EXPECT_EQ(v.status, "Your unfinished match was closed without a score");
    // The closed match counts neither as an entry nor as a score of 0; the 800 stands alone.
    EXPECT_EQ(v.tournament->entries, 1);
    EXPECT_EQ(v.best, 800);
    std::string why;
    EXPECT_FALSE(t->submit(left, 900, "", why)) << "closed for good";
    // The next match is played to its end: the note has gone.
    ASSERT_TRUE(t->submit(*t->beginMatch(std::nullopt, why), 1000, "", why));
    EXPECT_EQ(t->lobby().status, "Played on this device");
  }
  auto t = open();
  // A third start finds nothing open, so the note doesn't come back, and both finished matches are
  // counted.
  EXPECT_EQ(t->closeUnfinished(), 0);
  EXPECT_EQ(t->lobby().status, "Played on this device");
  EXPECT_EQ(t->lobby().tournament->entries, 2);
}

TEST(PlayerNames, AreShortPrintableAndTrimmed) {
  // Sixteen characters are the most a name may have: "sixteen chars ok" is exactly 16 and passes,
  // one more is refused. Spaces at the ends go first, so a name of spaces alone ends up empty and
  // is refused, as is one with a tab or line break inside.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"Ann", "Ann"},
      {"  Chef Bo  ", "Chef Bo"},
      {"Zoë", "Zoë"},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"tab\there", std::nullopt},
      {"line\nbreak", std::nullopt},
      {"sixteen chars ok", "sixteen chars ok"},
      {"seventeen chars!!", std::nullopt},
      {"Robert'); DROP TABLE entries;--", std::nullopt},  // too long; and it would only ever be a bound value
  };
  for (const auto& [raw, want] : cases) EXPECT_EQ(cleanPlayerName(raw), want) << "'" << raw << "'";
}

TEST(EmbeddedTournamentsFile, AForeignFileIsRefusedNotOverwritten) {
  const fs::path p = fs::temp_directory_path() / ("ss-foreign-" + std::to_string(::getpid()) + ".sqlite");
  {
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fputs("this is not a database, and it is somebody's file", f);
    std::fclose(f);
  }
  std::string error;
  EXPECT_FALSE(EmbeddedTournaments::open(p.string(), [] { return std::int64_t{0}; }, error));
  EXPECT_FALSE(error.empty());
  // The text written above is 49 bytes long, so an unchanged size shows that the failed opening
  // added nothing and cut nothing off.
  EXPECT_EQ(fs::file_size(p), 49u);
  fs::remove(p);
}

TEST_F(EmbeddedTournamentsTest, EachEntryKeepsItsRunFileForWatchingAlsoInAnOlderFile) {
  {
    // A tournament file from before entries kept their runs.
    std::string error;
    auto db = LocalDb::open((dir / "t.sqlite").string(), error);
    ASSERT_TRUE(db) << error;
    // The old table has no place for a run. Its entry belongs to tournament 20000, the day the
    // fixture's clock stands at, so it appears in the same lobby as the new one, second with 900
    // against 1200.
    ASSERT_TRUE(db->exec(
        "CREATE TABLE entries (match_id INTEGER PRIMARY KEY AUTOINCREMENT, tournament_id INTEGER NOT NULL, seed INTEGER "
        "NOT NULL, player_name TEXT NOT NULL, started_at INTEGER NOT NULL, score INTEGER, state TEXT NOT NULL DEFAULT "
        "'open'); INSERT INTO entries (tournament_id, seed, player_name, started_at, score, state) VALUES (20000, 5, "
        "'Old', 0, 900, 'done');"));
  }
  auto t = open();
  std::string why;
  ASSERT_TRUE(t->setPlayerName("Ann"));
  const auto a = t->beginMatch(std::nullopt, why);
  ASSERT_TRUE(a) << why;
  ASSERT_TRUE(t->submit(*a, 1200, "stack-serve run 1\n...", why)) << why;
  const LobbyView v = t->lobby();
  ASSERT_EQ(v.results.size(), 2u);
  EXPECT_EQ(v.results[0].matchId, a->matchId);
  // A matchId of 0 in a result marks it as having no run to show, although the entry has a real id
  // in the table.
  EXPECT_EQ(v.results[1].matchId, 0u) << "an entry without a run cannot be watched";

  // Watching takes two calls: the request, then fetching its answer, which is gone once taken.
  ASSERT_TRUE(t->requestRun(a->matchId));
  auto answer = t->takeRunAnswer();
  ASSERT_TRUE(answer && answer->runFile);
  EXPECT_EQ(*answer->runFile, "stack-serve run 1\n...");
  EXPECT_FALSE(t->takeRunAnswer()) << "an answer is handed back once";
  // The second result's matchId is 0, so this asks for match 1000, which doesn't exist. The
  // request is still accepted, and the failure shows only as an answer without a run file.
  ASSERT_TRUE(t->requestRun(v.results[1].matchId + 1000));
  answer = t->takeRunAnswer();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->runFile);
}

}  // namespace
}  // namespace ss::tournament
