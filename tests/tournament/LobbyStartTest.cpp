// The lobby's Play against a tournament server that does not answer: the
// game keeps stepping its frames while it waits, says it is starting, then
// offers "Try again" with the reason; a retry against a server that answers
// begins the match on the frame the answer is handled, and leaving the lobby
// while it waits means the late answer begins nothing.
// The server is a small stand-in on a loopback port that can be told to
// hold every answer.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/tournament/NetworkTournaments.h"
#include "tests/support/GameHarness.h"

namespace ss {
namespace {

using nlohmann::json;

// Answers the few requests a match start makes; while held, every request
// waits (longer than the client waits for an answer) instead of answering.
class StandInServer {
 public:
  StandInServer() {
    auto hold = [this] {
      std::unique_lock lock(m_);
      released_.wait_for(lock, std::chrono::seconds(4), [this] { return !held_; });
    };
    http_.Get("/v1/tournaments", [hold](const httplib::Request&, httplib::Response& res) {
      hold();
      const auto now = static_cast<std::int64_t>(std::time(nullptr));
      res.set_content(json{{"tournaments",
                            {{{"id", 1}, {"name", "Tea Time"}, {"starts_at", now - 60}, {"ends_at", now + 3600},
                              {"entries", 0}, {"now", now}}}}}
                          .dump(),
                      "application/json");
    });
    http_.Post("/v1/players", [hold](const httplib::Request&, httplib::Response& res) {
      hold();
      res.status = 201;
      res.set_content(json{{"player_id", 5}, {"token", "stand-in-token"}}.dump(), "application/json");
    });
    http_.Post("/v1/tournaments/1/matches", [this, hold](const httplib::Request&, httplib::Response& res) {
      hold();
      res.status = 201;
      res.set_content(json{{"match_id", 40 + ++matches_}, {"seed", "987654321"}, {"expires_at", 0}}.dump(),
                      "application/json");
    });
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { http_.listen_after_bind(); });
  }
  ~StandInServer() {
    hold(false);
    http_.stop();
    thread_.join();
  }
  int port() const { return port_; }
  int matchesIssued() const { return matches_; }
  void hold(bool on) {
    {
      std::lock_guard lock(m_);
      held_ = on;
    }
    released_.notify_all();
  }

 private:
  httplib::Server http_;
  std::thread thread_;
  std::mutex m_;
  std::condition_variable released_;
  bool held_ = false;
  std::atomic<int> matches_{0};
  int port_ = 0;
};

class LobbyStart : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setQuiet(true);
    // One file per test and process: ctest runs the tests of this file side by
    // side, and a journal left by another run must not meet this one's file.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    file_ = (std::filesystem::path(::testing::TempDir()) / ("lobby-start-" + test + "-" + std::to_string(::getpid()) + ".sqlite")).string();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_ + suffix);
    std::string error;
    client_ = tournament::NetworkTournaments::open(file_, {.host = "127.0.0.1", .port = server_.port()}, error);
    ASSERT_TRUE(client_) << error;
    ASSERT_TRUE(client_->setPlayerName("Cleo"));
    TournamentService::of(h_.engine()).setBackend(client_.get());
    h_.engine().loadSceneNow("TournamentLobby");
    h_.frames(2);
  }
  void TearDown() override {
    TournamentService::of(h_.engine()).setBackend(nullptr);
    client_.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file_ + suffix);
  }

  std::string status() {
    GameObject* o = h_.scene().find("LobbyStatus");
    UiText* t = o ? o->getComponent<UiText>() : nullptr;
    return t ? t->text : "(no status label)";
  }
  SpriteId playPicture() {
    GameObject* o = h_.scene().find("PlayMatchButton");
    UiImage* img = o ? o->getComponent<UiImage>() : nullptr;
    return img ? img->sprite : kNoSprite;
  }
  SpriteId sprite(const char* name) { return h_.engine().sprites().find(name); }
  // Frames at the game's fixed step, with a little real time between them so
  // that the client's thread can get its answer; the count of frames stepped.
  int framesUntil(const std::function<bool()>& done, int most = 2000) {
    int n = 0;
    for (; n < most && !done(); ++n) {
      h_.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return n;
  }

  StandInServer server_;
  test::GameHarness h_{11};
  std::string file_;
  std::unique_ptr<tournament::NetworkTournaments> client_;
};

TEST_F(LobbyStart, PlayWaitsWithoutHoldingTheFramesThenOffersARetryThatBeginsTheMatch) {
  server_.hold(true);
  h_.press("PlayMatchButton");
  // Two frames went by (the press and its release) and the lobby is still there, waiting.
  EXPECT_TRUE(TournamentService::of(h_.engine()).matchRequestWaiting());
  EXPECT_EQ(status(), "Starting a match...");
  EXPECT_EQ(playPicture(), sprite("lobby/btn-starting"));
  EXPECT_EQ(h_.scene().name(), "TournamentLobby");
  h_.press("PlayMatchButton");  // a second tap while waiting asks nothing more
  const int waited = framesUntil([this] { return !TournamentService::of(h_.engine()).matchRequestWaiting(); });
  EXPECT_GT(waited, 10) << "the frames should have gone on while the server kept silent";
  EXPECT_EQ(status(), "Cannot start: the server cannot be reached");
  EXPECT_EQ(playPicture(), sprite("lobby/btn-retry"));
  EXPECT_FALSE(TournamentService::of(h_.engine()).matchInProgress());
  h_.seconds(1.5);  // the lobby's once-a-second refresh keeps the reason up
  EXPECT_EQ(playPicture(), sprite("lobby/btn-retry"));
  EXPECT_NE(status().find("Cannot start"), std::string::npos);

  server_.hold(false);
  h_.press("PlayMatchButton");  // "Try again"
  framesUntil([this] { return !TournamentService::of(h_.engine()).matchRequestWaiting(); });
  // The frame that handled the answer began the match and asked for the kitchen.
  const auto match = TournamentService::of(h_.engine()).currentMatch();
  ASSERT_TRUE(match);
  EXPECT_EQ(match->seed, 987654321u);
  EXPECT_EQ(match->matchId, static_cast<std::uint64_t>(40 + server_.matchesIssued()));
  EXPECT_EQ(h_.engine().pendingScene(), "Game");
  h_.frame();
  EXPECT_EQ(h_.scene().name(), "Game");
}

TEST_F(LobbyStart, LeavingTheLobbyWhileItWaitsMeansTheLateAnswerBeginsNothing) {
  server_.hold(true);
  h_.press("PlayMatchButton");
  ASSERT_TRUE(TournamentService::of(h_.engine()).matchRequestWaiting());
  h_.press("LobbyBackButton");
  EXPECT_FALSE(TournamentService::of(h_.engine()).matchRequestWaiting());
  h_.frame();
  EXPECT_EQ(h_.scene().name(), "Menu");
  server_.hold(false);  // the server answers after all (unless the client gave up first on a slow machine)
  const int before = server_.matchesIssued();
  for (int i = 0; i < 1000 && server_.matchesIssued() == before; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  framesUntil([] { return false; }, 60);  // frames while the answer lands and is dropped
  EXPECT_FALSE(TournamentService::of(h_.engine()).matchInProgress());
  EXPECT_EQ(h_.scene().name(), "Menu");
}

}  // namespace
}  // namespace ss
