// The back key answers the same way on every screen with a way back: the
// career map, the tournament lobby, its results card and the chef-name picker.
#include "FrontFixture.h"

#include <filesystem>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/tournament/EmbeddedTournaments.h"
#include "tournament/TournamentService.h"

namespace ss::test {

namespace {
void escape(GameHarness& h) {
  h.input().backPressed();
  h.frame();
}
bool showing(GameHarness& h, const std::string& name) {
  GameObject* o = h.scene().find(name);
  return o && o->activeInHierarchy();
}
}  // namespace

TEST_F(FrontTest, TheBackKeyLeavesTheCareerMapOnceLikeItsButton) {
  harness(31);
  h().load("LevelSelection");
  h().frame();
  const int loads = h().engine().sceneLoads();
  escape(h());
  escape(h());  // a second press during the wait changes nothing
  h().seconds(1.1);
  EXPECT_EQ(h().scene().name(), "Menu");
  EXPECT_EQ(h().engine().sceneLoads(), loads + 1);
}

TEST_F(FrontTest, TheBackKeyClosesTheLobbysCardsThenLeavesIt) {
  log::setQuiet(true);
  const std::string file = (std::filesystem::path(::testing::TempDir()) / ("back-key-" + std::to_string(::getpid()) + ".sqlite")).string();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  std::string error;
  auto tournaments = tournament::EmbeddedTournaments::open(file, [] { return std::int64_t{20'000} * 86400 + 3600; }, error);
  ASSERT_TRUE(tournaments) << error;
  harness(32);
  TournamentService::of(h().engine()).setBackend(tournaments.get());
  h().load("TournamentLobby");
  h().frame();
  // The first visit asks for a chef name: back leads out of the lobby.
  ASSERT_TRUE(showing(h(), "NamePanel"));
  escape(h());
  h().seconds(0.2);
  EXPECT_EQ(h().scene().name(), "Menu");

  h().load("TournamentLobby");
  h().frame();
  ASSERT_TRUE(showing(h(), "NamePanel"));
  h().press("KeepNameButton");
  h().press("ResultsButton");
  ASSERT_TRUE(showing(h(), "ResultsPanel"));
  escape(h());  // the results card closes, the lobby stays
  EXPECT_FALSE(showing(h(), "ResultsPanel"));
  h().seconds(0.2);
  EXPECT_EQ(h().scene().name(), "TournamentLobby");
  escape(h());
  h().seconds(0.2);
  EXPECT_EQ(h().scene().name(), "Menu");
  TournamentService::of(h().engine()).setBackend(nullptr);
  log::setQuiet(false);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
}

}  // namespace ss::test
