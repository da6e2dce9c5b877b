// The lobby's results table: one row per chef with their best score, and any
// accepted name kept inside its column.
#include "FrontFixture.h"

#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/tournament/EmbeddedTournaments.h"
#include "screenkit/ArtKit.h"
#include "tournament/TournamentService.h"

namespace ss::test {

namespace {

// A back end whose table holds the rows a test gives it.
class TableOnly : public TournamentBackend {
 public:
  // Set before openTable(); lobby() copies these rows at each call and takes the entry count from
  // their number.
  std::vector<ResultRow> rows;
  // Matches are refused with a reason and submit() returns false, so nothing but the test can
  // change the table.
  std::optional<MatchInfo> beginMatch(std::optional<std::uint64_t>, std::string& why) override {
    why = "no matches here";
    return std::nullopt;
  }
  bool submit(const MatchInfo&, int, const std::string&, std::string&) override { return false; }
  void abandon(const MatchInfo&) override {}
  LobbyView lobby() override {
    LobbyView v;
    v.tournament = TournamentSummary{.name = "Lunch Rush", .secondsLeft = 3600, .entries = static_cast<int>(rows.size())};
    v.results = rows;
    return v;
  }
  std::string playerName() override { return "Ann"; }
  bool setPlayerName(const std::string&) override { return true; }
};

class ResultsTable : public FrontTest {
 protected:
  // The harness comes first because the service is reached through its engine, and the back end is
  // set before the lobby scene loads. The service is given a pointer, so the caller keeps the back
  // end alive while the lobby runs.
  void openTable(TournamentBackend& backend) {
    harness(50);
    TournamentService::of(h().engine()).setBackend(&backend);
    h().load("TournamentLobby");
    h().frame();
    h().press("ResultsButton");
    h().frame();
  }
  // The service is reached through the engine, so the back end is detached before the base class
  // destroys the harness.
  void TearDown() override {
    TournamentService::of(h().engine()).setBackend(nullptr);
    FrontTest::TearDown();
  }
  // False for a row that does not exist as well as for one hidden by itself or by a parent.
  bool rowShown(int i) {
    GameObject* o = h().scene().find("ResultRow-" + std::to_string(i));
    return o && o->activeInHierarchy();
  }
};

}  // namespace

TEST_F(ResultsTable, HoldsOneRowPerChefWithTheirBestScore) {
  log::setQuiet(true);
  // The process id keeps parallel runs apart. SQLite's "-wal" and "-shm" side files go too, so no
  // earlier rows leak in.
  const std::string file = (std::filesystem::path(::testing::TempDir()) / ("results-" + std::to_string(::getpid()) + ".sqlite")).string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  std::string error;
  // The clock stands still at 1,728,003,600 seconds, one hour into a day, so the result does not
  // depend on when the test runs.
  auto tournaments = tournament::EmbeddedTournaments::open(file, [] { return std::int64_t{20'000} * 86400 + 3600; }, error);
  ASSERT_TRUE(tournaments) << error;
  // Ann's best is neither her first nor her last score, and Bea's 2500 lies between Ann's 2000 and
  // 3000: keeping the first or the last score would put Bea on top.
  for (auto [chef, score] : {std::pair{"Ann", 2000}, std::pair{"Bea", 2500}, std::pair{"Ann", 3000}, std::pair{"Ann", 1200}}) {
    ASSERT_TRUE(tournaments->setPlayerName(chef));
    std::string why;
    const auto m = tournaments->beginMatch(std::nullopt, why);
    ASSERT_TRUE(m) << why;
    ASSERT_TRUE(tournaments->submit(*m, score, "", why)) << why;
  }
  openTable(*tournaments);
  EXPECT_EQ(uiText("Rank-1") + " " + uiText("Name-1") + " " + uiText("Score-1"), "1 Ann 3,000");
  EXPECT_EQ(uiText("Rank-2") + " " + uiText("Name-2") + " " + uiText("Score-2"), "2 Bea 2,500");
  EXPECT_FALSE(rowShown(3)) << "Ann stands once";
  // Detach first, then destroy the back end, then delete its files.
  TournamentService::of(h().engine()).setBackend(nullptr);
  tournaments.reset();
  log::setQuiet(false);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
}

TEST_F(ResultsTable, AnyNameStaysInItsColumn) {
  TableOnly backend;
  const std::vector<std::string> names = {std::string(24, 'W'), std::string(24, 'M'), "Grandmaster Chef Wolfgang the Third",
                                          "Ann", std::string(16, 'W')};
  int rank = 1;
  for (const std::string& n : names)
    backend.rows.push_back({.rank = rank++, .name = n, .score = 2147483647, .verified = true});
  openTable(backend);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    SCOPED_TRACE(names[i]);
    GameObject* name = h().scene().find("Name-" + n);
    ASSERT_NE(name, nullptr);
    const UiText& t = *name->getComponent<UiText>();
    const Rect box = name->getComponent<RectTransform>()->rect();
    EXPECT_LE(art::textWidth(t.text, t.fontSize), box.w);
    // Measured at the label's own font size: a name that fits must be shown whole, and only a
    // wider one may be cut.
    if (art::textWidth(names[i], t.fontSize) <= box.w) {
      EXPECT_EQ(t.text, names[i]);
    } else {
      // The ellipsis takes three bytes in UTF-8, so ten letters and the mark make a 13-byte
      // string.
      EXPECT_EQ(t.text.substr(t.text.size() - 3), "\u2026");
      EXPECT_EQ(names[i].rfind(t.text.substr(0, t.text.size() - 3), 0), 0u) << t.text << " starts the name";
    }
    // The columns stay clear of one another, and the largest score fits its own.
    auto rectOf = [&](const char* column) { return h().scene().find(column + n)->getComponent<RectTransform>()->rect(); };
    // Either order passes, with half a unit of overlap allowed: a right edge at 100 clears a left
    // edge at 99.6 but not at 99.4.
    auto apart = [](const Rect& a, const Rect& b) { return a.x + a.w <= b.x + 0.5f || b.x + b.w <= a.x + 0.5f; };
    EXPECT_TRUE(apart(rectOf("Rank-"), box));
    EXPECT_TRUE(apart(rectOf("Score-"), box));
    EXPECT_TRUE(apart(rectOf("Score-"), rectOf("State-")));
    const UiText& score = *h().scene().find("Score-" + n)->getComponent<UiText>();
    EXPECT_EQ(score.text, "2,147,483,647");
    EXPECT_LE(art::textWidth(score.text, score.fontSize), rectOf("Score-").w);
  }
}

}  // namespace ss::test
