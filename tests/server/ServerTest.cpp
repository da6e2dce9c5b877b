// The tournament server end to end, against a real PostgreSQL and Redis that
// the test starts on loopback ports (skipped where they are not installed):
// the API process and verification workers are the real executable; the runs
// are real matches recorded with the game's own code.
#include <gtest/gtest.h>
#include <httplib.h>
#include <zlib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <fstream>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "platform/tournament/NetworkTournaments.h"
#include "replay/BuildId.h"
#include "replay/RunRecorder.h"
#include "server/Schema.h"
#include "server/Pg.h"
#include "server/RateLimiter.h"
#include "server/Redis.h"
#include "server/Verifier.h"
#include "tests/support/GameHarness.h"

extern char** environ;

namespace ss::server {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A block of four loopback ports (PostgreSQL, Redis, the API, one left unused
// for the "nothing listens there" client): the first free one from 15410 on,
// so suites of several checkouts on one machine do not meet.
int kPgPort = 15410, kRedisPort = 15411, kApiPort = 15412;

bool portFree(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

std::string sh(const std::string& cmd, int& rc) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  rc = p ? pclose(p) : -1;
  rc = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

pid_t spawn(const std::vector<std::string>& args, const std::string& logFile) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// One autoplayed (or idle) match of the server's issuing, recorded in-process.
// `upgrades`: the player owns every kitchen upgrade of the shop. `served`:
// the customers paid in the match.
replay::RunRecord recordMatch(std::uint64_t matchId, std::uint64_t seed, bool autoplay, bool upgrades = false,
                              int* served = nullptr) {
  std::optional<replay::RunRecord> run;
  {
    test::GameHarness h(seed);
    h.engine().runOptions().autoplay = autoplay;
    if (upgrades)
      for (const char* item : {"shopItem-1", "shopItem-2", "shopItem-3"}) h.store().setInt(item, 1);
    replay::RunRecorder recorder(h.engine(), 60);
    TournamentService::of(h.engine()).beginReplay({.matchId = matchId, .seed = seed});
    h.load("Game", false);
    for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
      h.frame();
      recorder.afterFrame();
    }
    run = recorder.latest();
    if (served) *served = h.match().served;
  }
  return *run;
}

class TournamentServer : public ::testing::Test {
 protected:
  static inline std::string dir, conninfo, skipWhy;
  static inline pid_t api = 0;
  static inline long long tournament = 0;

  static void SetUpTestSuite() {
    log::setQuiet(true);
    dir = fs::absolute(fs::path(SS_TEST_WORK) / "cluster").string();
    int rc = 0;
    sh(std::string(SS_SOURCE_DIR) + "/scripts/local-cluster.sh stop " + dir, rc);
    fs::remove_all(dir);
    rc = 1;
    conninfo = "no free block of loopback ports between 15410 and 15497";
    for (int base = 15410; base <= 15494; base += 4) {
      if (!portFree(base) || !portFree(base + 1) || !portFree(base + 2) || !portFree(base + 3)) continue;
      kPgPort = base;
      kRedisPort = base + 1;
      kApiPort = base + 2;
      conninfo = sh(std::string(SS_SOURCE_DIR) + "/scripts/local-cluster.sh start " + dir + " " +
                        std::to_string(kPgPort) + " " + std::to_string(kRedisPort) + " 2>&1",
                    rc);
      if (rc == 77) {
        skipWhy = "PostgreSQL or Redis is not installed (scripts/setup.sh installs them)";
        return;
      }
      if (rc == 0) break;
      sh(std::string(SS_SOURCE_DIR) + "/scripts/local-cluster.sh stop " + dir, rc);  // taken meanwhile: next block
      fs::remove_all(dir);
      rc = 1;
    }
    ASSERT_EQ(rc, 0) << conninfo;
    setenv("SS_DATABASE_URL", conninfo.c_str(), 1);
    setenv("SS_REDIS", ("127.0.0.1:" + std::to_string(kRedisPort)).c_str(), 1);
    tournament = std::stoll(sh(std::string(SS_SERVER_EXE) + " create-tournament --name 'Lunch Rush' --hours 2", rc));
    ASSERT_EQ(rc, 0);
    startApi();
  }

  static void startApi() {
    // Short connection timeouts, so the tests of slow clients take seconds; no write limits
    // (the tests write in bursts; one test checks the limits on an API of its own).
    api = spawn({SS_SERVER_EXE, "api", "--port", std::to_string(kApiPort), "--threads", "48", "--header-seconds", "1",
                 "--idle-seconds", "2", "--connections-per-address", "250", "--token-writes-per-minute", "0",
                 "--address-writes-per-minute", "0"},
                dir + "/api.log");
    ASSERT_GT(api, 0);
    httplib::Client c("127.0.0.1", kApiPort);
    for (int i = 0; i < 100 && !c.Get("/healthz"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(c.Get("/healthz")) << "the API did not come up; see " << dir << "/api.log";
  }
  static void stopApi() {
    if (api > 0) {
      kill(api, SIGTERM);
      waitpid(api, nullptr, 0);
    }
    api = 0;
  }

  static void TearDownTestSuite() {
    stopApi();
    int rc = 0;
    if (skipWhy.empty()) sh(std::string(SS_SOURCE_DIR) + "/scripts/local-cluster.sh stop " + dir, rc);
  }

  void SetUp() override {
    if (!skipWhy.empty()) GTEST_SKIP() << skipWhy;
  }

  static httplib::Headers auth(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

  static std::string newPlayer(const std::string& name) {
    httplib::Client c("127.0.0.1", kApiPort);
    auto r = c.Post("/v1/players", json{{"name", name}}.dump(), "application/json");
    EXPECT_TRUE(r && r->status == 201);
    return json::parse(r->body)["token"];
  }

  struct Match {
    long long id;
    std::uint64_t seed;
  };
  static Match startMatch(const std::string& token) {
    httplib::Client c("127.0.0.1", kApiPort);
    auto r = c.Post("/v1/tournaments/" + std::to_string(tournament) + "/matches", auth(token), "{}", "application/json");
    EXPECT_TRUE(r && r->status == 201) << (r ? r->body : "no answer");
    const json j = json::parse(r->body);
    return {j["match_id"].get<long long>(), std::stoull(j["seed"].get<std::string>())};
  }

  static int put(const std::string& token, long long match, const json& body, std::string* answer = nullptr) {
    httplib::Client c("127.0.0.1", kApiPort);
    auto r = c.Put("/v1/matches/" + std::to_string(match) + "/submission", auth(token), body.dump(), "application/json");
    if (answer && r) *answer = r->body;
    return r ? r->status : -1;
  }

  static json get(const std::string& path, const std::string& token) {
    httplib::Client c("127.0.0.1", kApiPort);
    auto r = c.Get(path, auth(token));
    EXPECT_TRUE(r && r->status == 200) << path << ": " << (r ? r->body : "no answer");
    return r ? json::parse(r->body) : json();
  }

  static json verdict(const std::string& token, long long match) {
    return get("/v1/matches/" + std::to_string(match), token);
  }
  static json board(const std::string& token) {
    return get("/v1/tournaments/" + std::to_string(tournament) + "/leaderboard?limit=10", token);
  }

  // Two worker processes share the queue until it is empty.
  static void runWorkers() {
    pid_t a = spawn({SS_SERVER_EXE, "worker", "--until-empty"}, dir + "/worker.log");
    pid_t b = spawn({SS_SERVER_EXE, "worker", "--until-empty"}, dir + "/worker.log");
    int sa = 0, sb = 0;
    waitpid(a, &sa, 0);
    waitpid(b, &sb, 0);
    EXPECT_TRUE(WIFEXITED(sa) && WEXITSTATUS(sa) == 0 && WIFEXITED(sb) && WEXITSTATUS(sb) == 0)
        << "a worker failed; see " << dir << "/worker.log";
  }
};

TEST_F(TournamentServer, HonestRunIsVerifiedAndRankedForgedScoreIsKeptOffTheBoard) {
  const std::string ann = newPlayer("Ann"), bob = newPlayer("Bob");
  const Match honest = startMatch(ann), forged = startMatch(bob);
  const replay::RunRecord annRun = recordMatch(static_cast<std::uint64_t>(honest.id), honest.seed, true);
  ASSERT_TRUE(annRun.score);
  ASSERT_GT(*annRun.score, 500);
  // Bob plays his match and claims more than he made: he rewrites the score
  // line and reseals the file, so only the re-run can tell.
  replay::RunRecord bobRun = recordMatch(static_cast<std::uint64_t>(forged.id), forged.seed, true);
  bobRun.score = *bobRun.score + 100;

  EXPECT_EQ(put(ann, honest.id, {{"score", *annRun.score}, {"run", replay::writeRunFile(annRun)}}), 201);
  EXPECT_EQ(put(bob, forged.id, {{"score", *bobRun.score}, {"run", replay::writeRunFile(bobRun)}}), 201);
  EXPECT_EQ(verdict(ann, honest.id)["status"], "pending");
  runWorkers();

  const json good = verdict(ann, honest.id), bad = verdict(bob, forged.id);
  EXPECT_EQ(good["status"], "verified") << good.dump();
  EXPECT_EQ(good["verified_score"], *annRun.score);
  EXPECT_EQ(bad["status"], "rejected") << bad.dump();
  EXPECT_NE(bad["reason"].get<std::string>().find("re-run scores"), std::string::npos) << bad.dump();

  const json b = board(ann);
  bool annListed = false;
  for (const json& row : b["top"]) {
    EXPECT_NE(row["name"], "Bob") << "a rejected run reached the board";
    if (row["name"] == "Ann") annListed = row["score"] == *annRun.score;
  }
  EXPECT_TRUE(annListed) << b.dump();
  EXPECT_EQ(b["me"]["score"], *annRun.score);
  EXPECT_TRUE(board(bob)["me"].is_null());

  // Redis loses everything: the next read rebuilds the board from PostgreSQL.
  RedisClient redis("127.0.0.1", kRedisPort);
  ASSERT_TRUE(redis.flushAll());
  const json rebuilt = board(ann);
  EXPECT_EQ(rebuilt["top"], b["top"]);
  EXPECT_EQ(rebuilt["me"], b["me"]);
  bool cached = false;
  EXPECT_TRUE(redis.exists("ss:board:" + std::to_string(tournament), cached));
  EXPECT_TRUE(cached) << "the rebuilt board was not put back into Redis";
}

TEST_F(TournamentServer, AVerifiedMatchsRunIsServedAsSubmittedAndNoOtherRunIs) {
  // Names of this test alone: a second "Ann" on the server shows as "Ann #2".
  const std::string ann = newPlayer("Wanda"), bob = newPlayer("Wade");
  const Match honest = startMatch(ann), forged = startMatch(bob), unplayed = startMatch(bob);
  const replay::RunRecord annRun = recordMatch(static_cast<std::uint64_t>(honest.id), honest.seed, false);
  replay::RunRecord bobRun = recordMatch(static_cast<std::uint64_t>(forged.id), forged.seed, false);
  bobRun.score = *bobRun.score + 100;
  const std::string annFile = replay::writeRunFile(annRun);
  ASSERT_EQ(put(ann, honest.id, {{"score", *annRun.score}, {"run", annFile}}), 201);
  ASSERT_EQ(put(bob, forged.id, {{"score", *bobRun.score}, {"run", replay::writeRunFile(bobRun)}}), 201);

  httplib::Client c("127.0.0.1", kApiPort);
  auto runOf = [&](const std::string& id) { return c.Get("/v1/matches/" + id + "/run"); };
  auto pending = runOf(std::to_string(honest.id));
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->status, 404) << "a run is served only once it is verified";
  runWorkers();

  // No token needed: anyone may watch a verified entry.
  auto got = runOf(std::to_string(honest.id));
  ASSERT_TRUE(got);
  ASSERT_EQ(got->status, 200) << got->body;
  EXPECT_EQ(got->body, annFile) << "the run must be byte-identical to what was submitted";
  const std::string etag = got->get_header_value("ETag");
  EXPECT_TRUE(etag.size() > 2 && etag.front() == '"' && etag.back() == '"') << "a strong ETag, got '" << etag << "'";
  EXPECT_NE(got->get_header_value("Cache-Control").find("immutable"), std::string::npos);
  auto again = c.Get("/v1/matches/" + std::to_string(honest.id) + "/run", {{"If-None-Match", etag}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 304);
  EXPECT_TRUE(again->body.empty());

  // Gzipped for a client that takes it, under an ETag of its own: the same bytes once unpacked.
  httplib::Client raw("127.0.0.1", kApiPort);
  raw.set_decompress(false);
  auto packed = raw.Get("/v1/matches/" + std::to_string(honest.id) + "/run", {{"Accept-Encoding", "gzip"}});
  ASSERT_TRUE(packed);
  ASSERT_EQ(packed->status, 200);
  EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip");
  EXPECT_NE(packed->get_header_value("ETag"), etag);
  std::string unpacked(annFile.size() + 16, '\0');
  z_stream z{};
  ASSERT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
  z.next_in = reinterpret_cast<Bytef*>(packed->body.data());
  z.avail_in = static_cast<uInt>(packed->body.size());
  z.next_out = reinterpret_cast<Bytef*>(unpacked.data());
  z.avail_out = static_cast<uInt>(unpacked.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  unpacked.resize(z.total_out);
  inflateEnd(&z);
  EXPECT_EQ(unpacked, annFile);

  for (const std::string& id : {std::to_string(forged.id), std::to_string(unplayed.id), std::string("999999"),
                                std::string("abc"), std::string("-1")}) {
    auto r = runOf(id);
    ASSERT_TRUE(r) << id;
    EXPECT_EQ(r->status, 404) << id << ": " << r->body;
  }

  // The board names the match of each best score, so a lobby can ask for its run.
  bool listed = false;
  const json b = board(ann);
  for (const json& row : b["top"])
    if (row["name"] == "Wanda" && row["score"] == *annRun.score) listed = row["match_id"] == honest.id;
  EXPECT_TRUE(listed) << b.dump();
}

TEST_F(TournamentServer, SubmissionsAreIdempotentOwnedAndExpire) {
  const std::string ann = newPlayer("Ann"), eve = newPlayer("Eve");
  const Match m = startMatch(ann);
  const replay::RunRecord run = recordMatch(static_cast<std::uint64_t>(m.id), m.seed, false);
  const json body{{"score", *run.score}, {"run", replay::writeRunFile(run)}};

  // Thirty copies of the same submission at once: exactly one creates it.
  std::atomic<int> created{0}, same{0}, other{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 30; ++i)
    threads.emplace_back([&] {
      const int status = put(ann, m.id, body);
      (status == 201 ? created : status == 200 ? same : other)++;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(same, 29);
  EXPECT_EQ(other, 0);

  const json changed{{"score", *run.score + 1}, {"run", body["run"]}};
  struct Case {
    const char* what;
    std::string token;
    long long match;
    json body;
    int status;
  };
  const std::vector<Case> cases = {
      {"the same body again", ann, m.id, body, 200},
      {"a different body", ann, m.id, changed, 409},
      {"another player's match", eve, m.id, body, 404},
      {"no token", "", m.id, body, 401},
      {"a match that does not exist", ann, m.id + 100000, body, 404},
      {"not JSON", ann, m.id, json("score=1"), 400},
  };
  for (const Case& c : cases) EXPECT_EQ(put(c.token, c.match, c.body), c.status) << c.what;

  // A match that expires before its run arrives is refused; one whose run
  // arrived in time keeps answering its retries after the expiry.
  const Match late = startMatch(ann);
  {
    PgConnection db(conninfo, {});
    db.command("UPDATE matches SET expires_at = now() - interval '1 second' WHERE id IN (" + std::to_string(late.id) +
               ", " + std::to_string(m.id) + ")");
  }
  const replay::RunRecord lateRun = recordMatch(static_cast<std::uint64_t>(late.id), late.seed, false);
  EXPECT_EQ(put(ann, late.id, {{"score", *lateRun.score}, {"run", replay::writeRunFile(lateRun)}}), 410);
  EXPECT_EQ(verdict(ann, late.id)["status"], "expired");
  EXPECT_EQ(put(ann, m.id, body), 200);

  // An impossible score is turned away before any re-run.
  const Match greedy = startMatch(eve);
  std::string answer;
  EXPECT_EQ(put(eve, greedy.id, {{"score", 999999999}, {"run", "x"}}, &answer), 201);
  EXPECT_EQ(json::parse(answer)["status"], "rejected");
  EXPECT_EQ(verdict(eve, greedy.id)["reason"], "impossible score");
}

TEST_F(TournamentServer, ARetryAfterADroppedConnectionCountsOnce) {
  const std::string ann = newPlayer("Ann");
  const Match m = startMatch(ann);
  const replay::RunRecord run = recordMatch(static_cast<std::uint64_t>(m.id), m.seed, false);
  const std::string body = json{{"score", *run.score}, {"run", replay::writeRunFile(run)}}.dump();

  // The request goes out whole, then the connection drops before any answer is read.
  {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(kApiPort);
    inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    const std::string req = "PUT /v1/matches/" + std::to_string(m.id) +
                            "/submission HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + ann +
                            "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
                            "\r\nConnection: close\r\n\r\n" + body;
    ASSERT_EQ(send(fd, req.data(), req.size(), MSG_NOSIGNAL), static_cast<ssize_t>(req.size()));
    close(fd);
  }
  // The client cannot know whether it arrived, so it sends it again.
  json v;
  for (int i = 0; i < 100; ++i) {
    v = verdict(ann, m.id);
    if (v["status"] != "open") break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(v["status"], "pending") << "the dropped request should still have been taken";
  EXPECT_EQ(put(ann, m.id, json::parse(body)), 200);
  runWorkers();
  EXPECT_EQ(verdict(ann, m.id)["status"], "verified");
  EXPECT_EQ(board(ann)["me"]["score"], *run.score);
}

// A run whose re-run throws, and one whose re-run kills the worker outright,
// are each taken three times and then rejected with the reason; the honest
// run queued after them is verified all the same.
TEST_F(TournamentServer, ARunThatBreaksTheReRunIsRejectedAfterItsAttempts) {
  const std::string ann = newPlayer("Ann");
  const Match kills = startMatch(ann), throws = startMatch(ann), honest = startMatch(ann);
  for (const Match& m : {kills, throws, honest}) {
    const replay::RunRecord run = recordMatch(static_cast<std::uint64_t>(m.id), m.seed, false);
    ASSERT_EQ(put(ann, m.id, {{"score", *run.score}, {"run", replay::writeRunFile(run)}}), 201);
  }
  Settings settings;
  settings.database = conninfo;
  settings.redisPort = kRedisPort;
  ASSERT_EQ(settings.replayAttempts, 3);
  auto faulty = [&](const replay::RunRecord& run) {
    if (run.matchId == static_cast<std::uint64_t>(kills.id)) std::abort();
    if (run.matchId == static_cast<std::uint64_t>(throws.id)) throw std::runtime_error("the re-run lost its kitchen");
    return replay::replayRun(run);
  };
  auto decided = [&](const Match& m) { return verdict(ann, m.id)["status"] != "pending"; };

  // Each worker is a process of its own, as in production: one that dies is
  // simply started again, as a service manager would.
  int killed = 0;
  for (int round = 0; round < 10 && !(decided(kills) && decided(throws) && decided(honest)); ++round) {
    const pid_t worker = fork();
    ASSERT_GE(worker, 0);
    if (worker == 0) {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      Leaderboards boards(settings.redisHost, settings.redisPort);
      Verifier verifier(settings, boards);
      verifier.setReplay(faulty);
      const std::atomic<bool> stop{false};
      verifier.run(stop, true);
      _exit(0);
    }
    int status = 0;
    waitpid(worker, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) ++killed;
    else EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  EXPECT_EQ(killed, 3) << "the run that kills its worker is taken exactly three times";
  for (const Match& m : {kills, throws}) {
    const json v = verdict(ann, m.id);
    EXPECT_EQ(v["status"], "rejected") << v.dump();
    EXPECT_EQ(v["reason"], "the re-run broke off on each of 3 attempts") << v.dump();
  }
  const json good = verdict(ann, honest.id);
  EXPECT_EQ(good["status"], "verified") << good.dump();
}

// A tournament match is the standard kitchen: upgrades in the run file's
// store earn nothing in the re-run, so a run re-sealed with them and the
// higher score they would pay is rejected, and a player who owns them scores
// what everyone scores with the same play.
TEST_F(TournamentServer, UpgradesInTheRunFileDoNotRaiseATournamentScore) {
  const std::string ann = newPlayer("Ann"), zed = newPlayer("Zed");
  const Match honest = startMatch(ann), owner = startMatch(zed);
  int served = 0;
  const replay::RunRecord annRun = recordMatch(static_cast<std::uint64_t>(honest.id), honest.seed, true, false, &served);
  ASSERT_GT(served, 0);
  replay::RunRecord forged = annRun;
  for (const char* item : {"shopItem-1", "shopItem-2", "shopItem-3"})
    forged.store.push_back({.key = item, .kind = PrefsStore::Entry::Kind::Int, .i = 1});
  forged.score = *annRun.score + 21 * served;  // what the three upgrades pay per customer
  EXPECT_EQ(put(ann, honest.id, {{"score", *forged.score}, {"run", replay::writeRunFile(forged)}}), 201);

  const replay::RunRecord zedRun = recordMatch(static_cast<std::uint64_t>(owner.id), honest.seed, true, true);
  const replay::RunRecord plainRun = recordMatch(static_cast<std::uint64_t>(owner.id), honest.seed, true, false);
  EXPECT_EQ(*zedRun.score, *plainRun.score) << "owned upgrades changed a tournament score";
  {
    PgConnection db(conninfo, {});
    db.command("UPDATE matches SET seed = " + std::to_string(honest.seed) + " WHERE id = " + std::to_string(owner.id));
  }
  EXPECT_EQ(put(zed, owner.id, {{"score", *zedRun.score}, {"run", replay::writeRunFile(zedRun)}}), 201);
  runWorkers();

  const json bad = verdict(ann, honest.id), good = verdict(zed, owner.id);
  EXPECT_EQ(bad["status"], "rejected") << bad.dump();
  EXPECT_EQ(bad["reason"], "the re-run scores " + std::to_string(*annRun.score)) << bad.dump();
  EXPECT_EQ(good["status"], "verified") << good.dump();
}

// The game's own client: a score finished while the server is unreachable
// waits on disk, is sent at the next launch, and shows as pending until the
// workers have verified it.
TEST_F(TournamentServer, TheGameClientKeepsAScoreThroughABadNetwork) {
  using tournament::NetworkTournaments;
  const std::string file = dir + "/client.sqlite";
  fs::remove(file);
  const tournament::ServerAddress server{.host = "127.0.0.1", .port = kApiPort};
  std::string error, why;
  MatchInfo match;
  {
    auto client = NetworkTournaments::open(file, server, error);
    ASSERT_TRUE(client) << error;
    ASSERT_TRUE(client->setPlayerName("Cleo")) << "a fresh client takes a name";
    const auto m = client->beginMatch(std::nullopt, why);
    ASSERT_TRUE(m) << why;
    match = *m;
    EXPECT_FALSE(client->setPlayerName("Someone Else")) << "the name is chosen once";
  }
  const replay::RunRecord run = recordMatch(match.matchId, match.seed, true);
  stopApi();  // the server is unreachable when the match ends
  {
    auto client = NetworkTournaments::open(file, server, error);
    ASSERT_TRUE(client) << error;
    ASSERT_TRUE(client->submit(match, *run.score, replay::writeRunFile(run), why)) << why;
    client->syncNow();
    int attempts = 0;
    EXPECT_EQ(client->queued(&attempts), 1);
    EXPECT_GE(attempts, 1);
    const LobbyView v = client->lobby();
    EXPECT_EQ(v.last, *run.score);
    EXPECT_TRUE(v.lastPending) << "offline, the last score waits";
    EXPECT_NE(v.status.find("Offline"), std::string::npos) << v.status;
  }
  startApi();
  auto client = NetworkTournaments::open(file, server, error);
  ASSERT_TRUE(client) << error;
  client->syncNow();
  EXPECT_EQ(client->queued(), 0) << "the next launch sends what waited";
  EXPECT_TRUE(client->lobby().lastPending) << "sent, but not yet verified";
  runWorkers();
  client->syncNow();
  const LobbyView v = client->lobby();
  EXPECT_FALSE(v.lastPending);
  EXPECT_EQ(v.best, *run.score);
  bool listed = false;
  std::uint64_t watchable = 0;
  for (const ResultRow& r : v.results)
    if (r.name == "Cleo" && r.verified && r.score == *run.score && r.mine) {
      listed = true;
      watchable = r.matchId;
    }
  EXPECT_TRUE(listed) << "the verified score should be on the board as the player's own";
  ASSERT_TRUE(v.tournament);
  EXPECT_EQ(v.tournament->name, "Lunch Rush");

  // The lobby can watch it: the row names its match, and the client fetches
  // the very run that was sent, in the background.
  EXPECT_EQ(watchable, match.matchId);
  ASSERT_TRUE(client->requestRun(match.matchId));
  std::optional<TournamentBackend::RunAnswer> answer;
  for (int i = 0; i < 200 && !answer; ++i) {
    answer = client->takeRunAnswer();
    if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_TRUE(answer && answer->runFile) << (answer ? answer->why : "no answer");
  EXPECT_EQ(*answer->runFile, replay::writeRunFile(run));
}

// ---- connections, bodies and write limits: raw sockets, so a test can be the slow client

int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

// A connection from one of loopback's many addresses (all of 127/8 reaches the host).
int connectFrom(const char* source, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from{}, to{};
  from.sin_family = to.sin_family = AF_INET;
  inet_pton(AF_INET, source, &from.sin_addr);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  to.sin_port = htons(static_cast<uint16_t>(port));
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool sendText(int fd, const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// What arrives within the time, up to the server's close; "" when nothing did.
std::string receive(int fd, double seconds, bool* closed = nullptr) {
  std::string got;
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  if (closed) *closed = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return got;
    char buf[4096];
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      if (closed) *closed = true;
      return got;
    }
    got.append(buf, static_cast<std::size_t>(n));
    if (got.find("\r\n\r\n") != std::string::npos && !closed) return got;
  }
}

int statusOf(const std::string& answer) {
  return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(answer.c_str() + 9) : -1;
}

// The server's memory: VmRSS, or VmHWM (the peak since the last reset), in MB.
long memoryMb(pid_t pid, const char* field) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1) / 1024;
  return -1;
}

TEST_F(TournamentServer, IdleAndSlowClientsCostNoRequestThread) {
  // Far more connections than the API has request threads (48), each holding on in its own way.
  const std::string slowHead = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  const std::string slowBody = "PUT /v1/matches/1/submission HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{";
  std::vector<int> silent, heads, bodies, keptAlive;
  for (int i = 0; i < 150; ++i) silent.push_back(connectFrom("127.0.0.2", kApiPort));
  for (int i = 0; i < 20; ++i) heads.push_back(connectFrom("127.0.0.3", kApiPort));
  for (int i = 0; i < 10; ++i) bodies.push_back(connectFrom("127.0.0.3", kApiPort));
  for (int i = 0; i < 10; ++i) keptAlive.push_back(connectFrom("127.0.0.4", kApiPort));
  for (int fd : heads) ASSERT_TRUE(fd >= 0 && sendText(fd, slowHead));
  for (int fd : bodies) ASSERT_TRUE(fd >= 0 && sendText(fd, slowBody));
  for (int fd : keptAlive) {
    ASSERT_TRUE(fd >= 0 && sendText(fd, "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    EXPECT_EQ(statusOf(receive(fd, 2)), 200);
  }

  // Normal requests are answered while all of them hang on.
  httplib::Client c("127.0.0.1", kApiPort);
  c.set_read_timeout(2, 0);
  c.set_connection_timeout(2, 0);
  for (int i = 0; i < 5; ++i) {
    auto r = c.Get("/v1/tournaments");
    ASSERT_TRUE(r) << "a normal request waited behind idle and slow connections";
    EXPECT_EQ(r->status, 200);
  }

  // The slow ones keep trickling (a byte of header or ten of body every 200 ms, far under the
  // minimum rate); within the header time (1 s), the idle time (2 s) and the body's grace (1 s)
  // and rate, the server has closed every one of them.
  for (int round = 0; round < 10; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int fd : heads) sendText(fd, "X");
    for (int fd : bodies) sendText(fd, "0123456789");
  }
  struct Group {
    const char* what;
    std::vector<int>& fds;
  };
  for (const Group& g : {Group{"silent", silent}, Group{"slow header", heads}, Group{"slow body", bodies},
                         Group{"idle kept-alive", keptAlive}}) {
    int open = 0;
    for (int fd : g.fds) {
      bool closed = false;
      receive(fd, 1.5, &closed);
      open += !closed;
      close(fd);
    }
    EXPECT_EQ(open, 0) << g.what << " connections left open";
  }
}

TEST_F(TournamentServer, BodiesAreBoundedBeforeTheyAreRead) {
  auto request = [](const std::string& method, const std::string& path, const std::string& headers, const std::string& body) {
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" + headers + "\r\n" + body;
  };
  auto sized = [&](const std::string& method, const std::string& path, const std::string& body) {
    return request(method, path, "Content-Length: " + std::to_string(body.size()) + "\r\n", body);
  };
  const std::string longName = json{{"name", std::string(2000, 'W')}}.dump();
  auto nested = [](int depth) { return "{\"name\":" + std::string(depth, '[') + "\"x\"" + std::string(depth, ']') + "}"; };
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const std::vector<Case> cases = {
      {"a name's body above its 1 KB", sized("POST", "/v1/players", longName), 413},
      {"a chunked name's body above its 1 KB",
       request("POST", "/v1/players", "Transfer-Encoding: chunked\r\n", "7d0\r\n" + longName.substr(0, 2000) + "\r\n0\r\n\r\n"), 413},
      {"a submission that says it is 1 GB, answered before any of it is sent",
       request("PUT", "/v1/matches/1/submission", "Content-Length: 1000000000\r\n", ""), 413},
      {"JSON nested deeper than any request needs", sized("POST", "/v1/players", nested(12)), 400},
      {"a small body in the allowed depth", sized("POST", "/v1/players", json{{"name", "Dot"}}.dump()), 201},
  };
  for (const Case& c : cases) {
    const int fd = connectFrom("127.0.0.1", kApiPort);
    ASSERT_GE(fd, 0);
    sendText(fd, c.request);
    EXPECT_EQ(statusOf(receive(fd, 2)), c.status) << c.what;
    close(fd);
  }

  // A submission's megabytes of "[[[[..." are refused without building them:
  // before the bound, each such body cost the server hundreds of megabytes.
  const std::string deep = "{\"score\":1,\"run\":\"x\",\"more\":" + std::string(3'000'000, '[') + "}";
  { std::ofstream(("/proc/" + std::to_string(api) + "/clear_refs").c_str()) << "5"; }  // resets the peak
  const long before = memoryMb(api, "VmRSS:");
  const int fd = connectFrom("127.0.0.1", kApiPort);
  sendText(fd, sized("PUT", "/v1/matches/1/submission", deep));
  EXPECT_EQ(statusOf(receive(fd, 10)), 400);
  close(fd);
  // The body itself is 3 MB; the tree it describes took over 200 MB.
  EXPECT_LT(memoryMb(api, "VmHWM:") - before, 100) << "peak MB above the memory before the deep body";
}

TEST(WriteLimits, AMinutesWorthAtOnceThenTheRateAndFullBucketsAreForgotten) {
  RateLimiter limits(6);  // one every 10 s
  const auto t0 = RateLimiter::Clock::now();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(limits.take("ann", t0), 0) << i;
  EXPECT_EQ(limits.take("ann", t0), 10);
  EXPECT_EQ(limits.take("bob", t0), 0) << "each key has its own bucket";
  EXPECT_EQ(limits.take("ann", t0 + std::chrono::seconds(4)), 6) << "the wait shrinks as the bucket refills";
  EXPECT_EQ(limits.take("ann", t0 + std::chrono::seconds(10)), 0);
  EXPECT_EQ(limits.take("ann", t0 + std::chrono::seconds(10)), 10);
  EXPECT_EQ(RateLimiter(0).take("anyone", t0), 0) << "a rate of 0 is no limit";
}

TEST_F(TournamentServer, WritesAndConnectionsAreLimitedPerClient) {
  // An API of its own with small limits, behind a "balancer": the client's
  // address is the one X-Forwarded-For names.
  const int port = freePort();
  const pid_t limited = spawn({SS_SERVER_EXE, "api", "--port", std::to_string(port), "--threads", "4", "--forwarded-for",
                               "--token-writes-per-minute", "3", "--address-writes-per-minute", "6",
                               "--connections-per-address", "20"},
                              dir + "/api-limited.log");
  ASSERT_GT(limited, 0);
  httplib::Client c("127.0.0.1", port);
  for (int i = 0; i < 100 && !c.Get("/healthz"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  auto from = [](const std::string& address, const std::string& token = {}) {
    httplib::Headers h{{"X-Forwarded-For", "10.9.9.9, " + address}};
    if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
    return h;
  };
  auto created = c.Post("/v1/players", from("198.51.100.1"), json{{"name", "Ann"}}.dump(), "application/json");
  ASSERT_TRUE(created && created->status == 201);
  const std::string ann = json::parse(created->body)["token"];
  const std::string matches = "/v1/tournaments/" + std::to_string(tournament) + "/matches";

  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Post(matches, from("198.51.100.1", ann), "{}", "application/json")->status, 201);
  auto refused = c.Post(matches, from("198.51.100.1", ann), "{}", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 429) << "a token's fourth write within the minute";
  const int wait = std::atoi(refused->get_header_value("Retry-After").c_str());
  EXPECT_TRUE(wait >= 1 && wait <= 20) << "Retry-After: " << refused->get_header_value("Retry-After");
  EXPECT_EQ(c.Post(matches, from("198.51.100.2", ann), "{}", "application/json")->status, 429)
      << "the token's limit follows it to another address";
  EXPECT_EQ(c.Put("/v1/matches/1/submission", from("198.51.100.3", ann), R"({"score":1,"run":"x"})", "application/json")->status,
            429)
      << "submissions are writes too";
  EXPECT_EQ(c.Get("/v1/tournaments", from("198.51.100.1", ann))->status, 200) << "reads are not limited";

  // New players from one address: six, then no more this minute.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(c.Post("/v1/players", from("198.51.100.4"), json{{"name", "Bot"}}.dump(), "application/json")->status, 201);
  EXPECT_EQ(c.Post("/v1/players", from("198.51.100.4"), json{{"name", "Bot"}}.dump(), "application/json")->status, 429);
  EXPECT_EQ(c.Post("/v1/players", from("198.51.100.5"), json{{"name", "Cy"}}.dump(), "application/json")->status, 201)
      << "another address is not held back";

  // One address holds at most its share of connections (20 here, counted by the connection's own
  // address); the next are told so, and other addresses are not shut out.
  std::vector<int> crowd;
  for (int i = 0; i < 25; ++i) crowd.push_back(connectFrom("127.0.0.5", port));
  int turnedAway = 0;
  for (std::size_t i = 20; i < crowd.size(); ++i) turnedAway += statusOf(receive(crowd[i], 2)) == 429;
  EXPECT_EQ(turnedAway, 5);
  EXPECT_EQ(c.Get("/healthz")->status, 200);
  for (int fd : crowd) close(fd);

  // The game's client says why it cannot start a match (from 127.0.0.1, a fresh address here).
  const std::string file = dir + "/limited-client.sqlite";
  fs::remove(file);
  std::string error, why;
  auto client = tournament::NetworkTournaments::open(file, {.host = "127.0.0.1", .port = port}, error);
  ASSERT_TRUE(client) << error;
  ASSERT_TRUE(client->setPlayerName("Rush"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(client->beginMatch(std::nullopt, why)) << why;
  EXPECT_FALSE(client->beginMatch(std::nullopt, why));
  EXPECT_EQ(why.rfind("too many starts: try again in ", 0), 0u) << why;
  client.reset();
  kill(limited, SIGTERM);
  int status = 0;
  waitpid(limited, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the API stops cleanly on SIGTERM";
}

// The game's client over https: it talks only to a server whose certificate
// chains to the authority it trusts and names the host it dialled.
TEST_F(TournamentServer, TheGameClientSpeaksHttpsAndRefusesUntrustedCertificates) {
  using tournament::NetworkTournaments;
  const std::string tls = dir + "/tls";
  fs::create_directories(tls);
  int rc = 0;
  // Two authorities, and three server certificates: one for this host from the
  // trusted authority, one from the other, one for another host name.
  const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes";
  std::string out = sh("exec 2>&1; cd " + tls + " && printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\\n' > here.ext && "
                       "printf 'subjectAltName=DNS:elsewhere.example\\n' > elsewhere.ext && "
                       "for ca in trusted other; do openssl req -x509 -days 2 -subj /CN=$ca" + key +
                           " -keyout $ca-ca.key -out $ca-ca.pem || exit 1; done && "
                           "for cert in good:trusted:here foreign:other:here misnamed:trusted:elsewhere; do "
                           "set -- $(echo $cert | tr : ' '); name=$1; ca=$2; ext=$3; "
                           "openssl req -subj /CN=$name" + key + " -keyout $name.key -out $name.csr && "
                           "openssl x509 -req -days 2 -in $name.csr -CA $ca-ca.pem -CAkey $ca-ca.key -CAcreateserial "
                           "-extfile $ext.ext -out $name.pem || exit 1; done",
                       rc);
  ASSERT_EQ(rc, 0) << out;

  // A TLS front for the API (as a deployment puts one in front), counting what reaches it.
  struct Front {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    std::atomic<int> requests{0};
  };
  auto front = [&](const std::string& name) {
    auto f = std::make_unique<Front>();
    f->server = std::make_unique<httplib::SSLServer>((tls + "/" + name + ".pem").c_str(), (tls + "/" + name + ".key").c_str());
    auto forward = [fp = f.get()](const httplib::Request& req, httplib::Response& res) {
      ++fp->requests;
      httplib::Client api("127.0.0.1", kApiPort);
      httplib::Headers h;
      if (req.has_header("Authorization")) h.emplace("Authorization", req.get_header_value("Authorization"));
      httplib::Result r = req.method == "GET"    ? api.Get(req.target.c_str(), h)
                          : req.method == "POST" ? api.Post(req.target.c_str(), h, req.body, "application/json")
                                                 : api.Put(req.target.c_str(), h, req.body, "application/json");
      if (!r) return void(res.status = 502);
      res.status = r->status;
      res.set_content(r->body, "application/json");
    };
    f->server->Get(".*", forward);
    f->server->Post(".*", forward);
    f->server->Put(".*", forward);
    f->port = f->server->bind_to_any_port("127.0.0.1");
    f->thread = std::thread([fp = f.get()] { fp->server->listen_after_bind(); });
    return f;
  };
  std::unique_ptr<Front> good = front("good"), foreign = front("foreign"), misnamed = front("misnamed");

  struct Case {
    const char* what;
    Front& front;
    std::string ca;
    const char* why;  // nullptr: a match starts
  };
  const char* untrusted = "the server's certificate is not trusted";
  const std::vector<Case> cases = {
      {"its certificate from the authority given", *good, tls + "/trusted-ca.pem", nullptr},
      {"no authority given: the system's do not know the test's", *good, "", untrusted},
      {"a certificate from another authority", *foreign, tls + "/trusted-ca.pem", untrusted},
      {"a certificate for another host name", *misnamed, tls + "/trusted-ca.pem", untrusted},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string file = dir + "/tls-client-" + std::to_string(n++) + ".sqlite";
    fs::remove(file);
    const auto address = tournament::ServerAddress::parse("https://127.0.0.1:" + std::to_string(c.front.port));
    ASSERT_TRUE(address && address->tls);
    tournament::ServerAddress server = *address;
    server.caFile = c.ca;
    std::string error, why;
    const int seenBefore = c.front.requests;
    {
      auto client = NetworkTournaments::open(file, server, error);
      ASSERT_TRUE(client) << error;
      ASSERT_TRUE(client->setPlayerName("Tess"));
      const auto match = client->beginMatch(std::nullopt, why);
      EXPECT_EQ(match.has_value(), c.why == nullptr) << c.what << ": " << why;
      if (c.why) {
        EXPECT_EQ(why, c.why) << c.what;
      } else {
        client->syncNow();
        ASSERT_TRUE(client->lobby().tournament) << c.what;
        EXPECT_EQ(client->lobby().tournament->name, "Lunch Rush");
      }
    }
    if (c.why) {
      EXPECT_EQ(c.front.requests, seenBefore) << c.what << ": a request went out over an untrusted link";
    }
  }
  for (Front* f : {good.get(), foreign.get(), misnamed.get()}) {
    f->server->stop();
    f->thread.join();
  }
}

TEST_F(TournamentServer, RedisWithAPasswordIsReachedWithItAlone) {
  const int port = freePort();
  const pid_t redis = spawn({"/usr/bin/redis-server", "--port", std::to_string(port), "--bind", "127.0.0.1", "--save", "",
                             "--appendonly", "no", "--requirepass", "kitchen-door", "--logfile", dir + "/redis-auth.log"},
                            dir + "/redis-auth.log");
  ASSERT_GT(redis, 0);
  RedisClient right("127.0.0.1", port, "kitchen-door"), wrong("127.0.0.1", port, "open-sesame"), none("127.0.0.1", port);
  bool ok = false;
  for (int i = 0; i < 100 && !ok; ++i) {
    ok = right.set("ss:probe", "1");
    if (!ok) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(ok) << "the right password opens it";
  bool there = false;
  EXPECT_TRUE(right.exists("ss:probe", there));
  EXPECT_TRUE(there);
  EXPECT_FALSE(wrong.set("ss:probe", "2"));
  EXPECT_FALSE(none.exists("ss:probe", there));
  kill(redis, SIGTERM);
  waitpid(redis, nullptr, 0);
}

// ---------------------------------------------------------------- queue, entries and boards at scale
//
// These drive the worker in-process with a stand-in re-run, so that hundreds
// of submissions are decided in seconds; the run files are real ones of the
// issued matches, and everything else is the real PostgreSQL and Redis.

// A run file of the issued match that passes every check short of the re-run.
std::string idleRunFile(long long matchId, long long seed, int score) {
  replay::RunRecord r;
  r.build = buildId();
  r.matchId = static_cast<std::uint64_t>(matchId);
  r.seed = static_cast<std::uint64_t>(seed);
  static const Engine::ReplayPoint fresh = Engine().replayPoint();
  r.start = fresh;
  r.frames.resize(124 * 60);
  r.score = score;
  return replay::writeRunFile(r);
}

// The stand-in re-run: it reaches the recorded score, except for matches whose
// id is a multiple of three, where it falls one short (a forged claim).
replay::Verdict standInReplay(const replay::RunRecord& run) {
  replay::Verdict v;
  v.finished = true;
  v.score = *run.score - (run.matchId % 3 == 0 ? 1 : 0);
  return v;
}

struct Workers {
  Settings settings;
  explicit Workers(const std::string& conninfo, int redisPort) {
    settings.database = conninfo;
    settings.redisPort = redisPort;
  }
  // `count` workers (threads, each with its own connections) until the queue is empty.
  void drain(int count, const ReplayFn& rerun = standInReplay) {
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
      threads.emplace_back([&] {
        Leaderboards boards(settings.redisHost, settings.redisPort);
        Verifier v(settings, boards);
        v.setReplay(rerun);
        const std::atomic<bool> stop{false};
        v.run(stop, true);
      });
    for (auto& t : threads) t.join();
  }
};

// Rows made straight in the database, so a test can hold many matches.
struct Fixture {
  PgConnection db;
  explicit Fixture(const std::string& conninfo)
      : db(conninfo, {{"tournament", "INSERT INTO tournaments (name, starts_at, ends_at) VALUES ('Rush', now() - "
                                     "interval '1 minute', now() + interval '2 hours') RETURNING id"},
                      {"player", "INSERT INTO players (name, token_hash) VALUES ($1, sha256(convert_to($2, 'UTF8'))) "
                                 "RETURNING id"},
                      {"match", "INSERT INTO matches (tournament_id, player_id, seed, expires_at) VALUES ($1, $2, $3, "
                                "now() + interval '1 hour') RETURNING id"},
                      {"submit", "INSERT INTO submissions (match_id, body_hash, claimed_score, run) VALUES ($1, "
                                 "sha256(convert_to($3, 'UTF8')), $2::integer, $3)"}}) {}
  long long tournament() { return db.run("tournament").integer(0, 0); }
  long long player(const std::string& name, const std::string& token) {
    return db.run("player", {name, token}).integer(0, 0);
  }
  long long match(long long tournament, long long player, long long seed) {
    return db.run("match", {std::to_string(tournament), std::to_string(player), std::to_string(seed)}).integer(0, 0);
  }
  void submit(long long match, int score, const std::string& run) {
    db.run("submit", {std::to_string(match), std::to_string(score), run});
  }
};

// The one figure a query answers (the fixture's connection has no free-form queries).
long long scalar(const std::string& conninfo, const std::string& sql) {
  std::string text = sql;
  PgConnection c(conninfo, {{"q", text.c_str()}});
  return c.run("q").integer(0, 0);
}

const char* statementSql(const char* name) {
  for (const Statement& st : statements())
    if (std::string(st.name) == name) return st.sql;
  ADD_FAILURE() << "no statement " << name;
  return "";
}

// Sixteen workers share a queue of honest runs, forged claims and damaged
// files: every one is decided exactly once (counted by a trigger on the
// verdict), re-run at most once, and the tournament's kept entry count equals
// its board.
TEST_F(TournamentServer, EveryRunIsDecidedExactlyOnceBySixteenWorkers) {
  Fixture f(conninfo);
  const long long t = f.tournament();
  PgConnection admin(conninfo, {});
  admin.command(R"sql(
CREATE TABLE IF NOT EXISTS decisions_seen (match_id BIGINT NOT NULL);
CREATE OR REPLACE FUNCTION note_decision() RETURNS trigger AS $$
BEGIN INSERT INTO decisions_seen VALUES (NEW.match_id); RETURN NEW; END $$ LANGUAGE plpgsql;
DROP TRIGGER IF EXISTS note_decision ON submissions;
CREATE TRIGGER note_decision AFTER UPDATE ON submissions FOR EACH ROW
  WHEN (NEW.decided_at IS NOT NULL) EXECUTE FUNCTION note_decision();
)sql");
  std::vector<long long> ids;
  constexpr int kPlayers = 150;
  f.db.command("BEGIN");
  for (int p = 0; p < kPlayers; ++p) {
    const long long player = f.player("Racer " + std::to_string(p), "exactly-once-" + std::to_string(t) + "-" + std::to_string(p));
    for (int k = 0; k < 8; ++k) {
      const long long seed = 1000 + p * 8 + k;
      const long long m = f.match(t, player, seed);
      ids.push_back(m);
      // One in four files is damaged; the rest are whole, a third of them forged.
      f.submit(m, 500 + k * 10, k % 4 == 3 ? "stack-serve run 1\ndamaged" : idleRunFile(m, seed, 500 + k * 10));
    }
  }
  f.db.command("COMMIT");

  std::mutex m;
  std::map<std::uint64_t, int> reRuns;
  Workers(conninfo, kRedisPort).drain(16, [&](const replay::RunRecord& run) {
    {
      std::lock_guard lock(m);
      ++reRuns[run.matchId];
    }
    return standInReplay(run);
  });

  const std::string first = std::to_string(ids.front()), last = std::to_string(ids.back());
  const std::string mine = " BETWEEN " + first + " AND " + last;
  EXPECT_EQ(scalar(conninfo, "SELECT count(*) FROM submissions WHERE status = 'pending' AND match_id" + mine), 0);
  EXPECT_EQ(scalar(conninfo, "SELECT count(*) FROM decisions_seen WHERE match_id" + mine),
            static_cast<long long>(ids.size()))
      << "decisions, for " << ids.size() << " runs";
  EXPECT_EQ(scalar(conninfo, "SELECT count(*) FROM (SELECT match_id FROM decisions_seen WHERE match_id" + mine +
                                 " GROUP BY match_id HAVING count(*) > 1) twice"),
            0)
      << "runs decided more than once";
  int reRunTwice = 0;
  for (const auto& [id, n] : reRuns) reRunTwice += n > 1;
  EXPECT_EQ(reRunTwice, 0) << "runs re-run by more than one worker";
  EXPECT_EQ(scalar(conninfo, "SELECT count(*) FROM submissions WHERE status = 'verified' AND match_id" + mine),
            scalar(conninfo, "SELECT count(*) FROM submissions WHERE run NOT LIKE '%damaged' AND match_id % 3 <> 0 AND "
                             "match_id" + mine));
  EXPECT_EQ(scalar(conninfo, "SELECT entries FROM tournaments WHERE id = " + std::to_string(t)),
            scalar(conninfo, "SELECT count(*) FROM best_scores WHERE tournament_id = " + std::to_string(t)));
  EXPECT_EQ(scalar(conninfo, "SELECT count(*) FROM best_scores WHERE tournament_id = " + std::to_string(t)), kPlayers);
  admin.command("DROP TRIGGER note_decision ON submissions; DROP TABLE decisions_seen");
}

// What runs on every poll and every take stays an index lookup however much
// the tables hold: a backlog of 60,000 pending runs and a tournament of
// 60,000 entries (made in a transaction that is rolled back).
TEST_F(TournamentServer, TakesAndTheTournamentListStayIndexLookupsAtScale) {
  struct Case {
    const char* statement;
    const char* mustHave;
    std::vector<const char*> mustNotHave;
  };
  const std::vector<Case> cases = {
      {"pending_take", "Index Scan using submissions_queue", {"Sort", "Seq Scan", "matches"}},
      {"tournament_list", "tournaments", {"best_scores", "Aggregate"}},
  };
  std::vector<std::string> sql;
  for (const Case& c : cases) sql.push_back(std::string("EXPLAIN ") + statementSql(c.statement));
  std::vector<Statement> plans;
  for (std::size_t i = 0; i < cases.size(); ++i) plans.push_back({cases[i].statement, sql[i].c_str()});
  PgConnection db(conninfo, plans);
  db.command(R"sql(
BEGIN;
INSERT INTO tournaments (name, starts_at, ends_at) VALUES ('Big', now() - interval '1 hour', now() + interval '1 day');
INSERT INTO players (name, token_hash)
  SELECT 'Scale ' || g, sha256(convert_to('scale-' || g, 'UTF8')) FROM generate_series(1, 60000) g;
INSERT INTO matches (tournament_id, player_id, seed, expires_at)
  SELECT currval('tournaments_id_seq'), p.id, p.id, now() + interval '1 hour' FROM players p WHERE p.name LIKE 'Scale %';
INSERT INTO submissions (match_id, body_hash, claimed_score, run, attempts)
  SELECT m.id, sha256(convert_to(m.id::text, 'UTF8')), 100, 'x', (m.id % 3)::int FROM matches m
  WHERE m.tournament_id = currval('tournaments_id_seq');
INSERT INTO best_scores (tournament_id, player_id, score, match_id)
  SELECT m.tournament_id, m.player_id, m.id % 5000, m.id FROM matches m WHERE m.tournament_id = currval('tournaments_id_seq');
ANALYZE players; ANALYZE matches; ANALYZE submissions; ANALYZE best_scores; ANALYZE tournaments;
)sql");
  for (const Case& c : cases) {
    const PgResult r = db.run(c.statement);
    std::string plan;
    for (int i = 0; i < r.rows(); ++i) plan += r.text(i, 0) + "\n";
    for (const char* bad : c.mustNotHave) EXPECT_EQ(plan.find(bad), std::string::npos) << c.statement << ":\n" << plan;
    EXPECT_NE(plan.find(c.mustHave), std::string::npos) << c.statement << ":\n" << plan;
  }
  db.command("ROLLBACK");
}

// A player's token as the API takes them (64 characters), unique per tournament and number.
std::string tokenOf(long long tournament, int n) {
  char buf[80];
  std::snprintf(buf, sizeof buf, "%032lld%032d", tournament, n);
  return buf;
}

// Redis stops as a crash stops it, and starts again on the same folder, where a
// stock Redis finds the snapshot it saved earlier and restores it.
void killRedis(const std::string& dir) {
  int rc = 0;
  const std::string pid = sh("cat " + dir + "/redis.pid", rc);
  ASSERT_EQ(rc, 0);
  kill(std::stoi(pid), SIGKILL);
  for (int i = 0; i < 100 && kill(std::stoi(pid), 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
void startRedis(const std::string& dir, int port) {
  int rc = 0;
  sh("redis-server --port " + std::to_string(port) + " --bind 127.0.0.1 --save '' --appendonly no --daemonize yes " +
         "--pidfile " + dir + "/redis.pid --logfile " + dir + "/redis.log --dir " + dir,
     rc);
  ASSERT_EQ(rc, 0);
  for (int i = 0; i < 100 && sh("redis-cli -p " + std::to_string(port) + " ping 2>&1", rc) != "PONG"; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The board after Redis restored an older snapshot of itself, with scores
// verified before the crash, while Redis was down, and after it was back: it
// equals PostgreSQL's, and every player's own rank is right.
TEST_F(TournamentServer, TheBoardIsRebuiltAfterRedisRestoresAnOlderSnapshot) {
  Fixture f(conninfo);
  const long long t = f.tournament();
  int next = 0;
  // Player n enters with 100 + 10 n, so the ranks are known.
  auto enter = [&](int players) {
    for (int k = 0; k < players; ++k, ++next) {
      const long long p = f.player("Cook " + std::to_string(next), tokenOf(t, next));
      const long long m = f.match(t, p, 77 + next);
      f.submit(m, 100 + 10 * next, idleRunFile(m, 77 + next, 100 + 10 * next));
    }
    Workers(conninfo, kRedisPort).drain(2, [](const replay::RunRecord& r) { return replay::Verdict{true, *r.score, 0, ""}; });
  };
  const std::string path = "/v1/tournaments/" + std::to_string(t) + "/leaderboard?limit=20";
  enter(5);
  EXPECT_EQ(get(path, tokenOf(t, 0))["entries"], 5);  // the copy is made
  int rc = 0;
  ASSERT_EQ(sh("redis-cli -p " + std::to_string(kRedisPort) + " SAVE", rc), "OK");
  enter(3);  // in Redis, but not in its snapshot
  killRedis(dir);
  enter(2);  // while Redis is down
  startRedis(dir, kRedisPort);
  enter(1);  // Redis is back, with the old snapshot
  ASSERT_EQ(next, 11);

  const json b = get(path, tokenOf(t, 0));
  EXPECT_EQ(b["entries"], 11) << b.dump();
  ASSERT_EQ(b["top"].size(), 11u) << b.dump();
  for (int rank = 1; rank <= 11; ++rank) {
    const json& row = b["top"][static_cast<std::size_t>(rank - 1)];
    EXPECT_EQ(row["rank"], rank);
    EXPECT_EQ(row["score"], 100 + 10 * (11 - rank)) << b.dump();
  }
  for (int n : {0, 4, 6, 9, 10}) {
    const json me = get(path, tokenOf(t, n))["me"];
    EXPECT_EQ(me["rank"], 11 - n) << "player " << n << ": " << me.dump();
    EXPECT_EQ(me["score"], 100 + 10 * n);
  }
}

// An unknown tournament id is a 404 that leaves nothing behind: no Redis key,
// no line in the log.
TEST_F(TournamentServer, AnUnknownTournamentIsA404ThatStoresNothing) {
  const std::string ann = newPlayer("Ann");
  int rc = 0;
  const std::string redisCli = "redis-cli -p " + std::to_string(kRedisPort) + " dbsize";
  const std::string keysBefore = sh(redisCli, rc);
  const auto logBefore = fs::file_size(dir + "/api.log");
  httplib::Client c("127.0.0.1", kApiPort);
  for (long long id = 900000001; id < 900000201; ++id) {
    const std::string base = "/v1/tournaments/" + std::to_string(id);
    auto board = c.Get(base + "/leaderboard", auth(ann));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->status, 404) << board->body;
    auto match = c.Post(base + "/matches", auth(ann), "{}", "application/json");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->status, 404);
  }
  EXPECT_EQ(sh(redisCli, rc), keysBefore);
  EXPECT_EQ(fs::file_size(dir + "/api.log"), logBefore);
}

// A match is issued only while it can still be played and submitted before
// its tournament closes; later, the answer says why and nothing is stored.
TEST_F(TournamentServer, NoMatchIsIssuedThatCannotBeSubmittedBeforeTheClose) {
  const std::string ann = newPlayer("Ann");
  auto tournamentClosingIn = [&](int seconds) {
    return scalar(conninfo, "INSERT INTO tournaments (name, starts_at, ends_at) VALUES ('Last Call', now() - interval "
                            "'1 hour', now() + interval '" + std::to_string(seconds) + " seconds') RETURNING id");
  };
  struct Case {
    int closesIn;
    int status;
  };
  httplib::Client c("127.0.0.1", kApiPort);
  for (const Case& k : {Case{35, 409}, Case{125, 409}, Case{300, 201}}) {
    const long long t = tournamentClosingIn(k.closesIn);
    auto r = c.Post("/v1/tournaments/" + std::to_string(t) + "/matches", auth(ann), "{}", "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, k.status) << "closing in " << k.closesIn << " s: " << r->body;
    const long long issued = scalar(conninfo, "SELECT count(*) FROM matches WHERE tournament_id = " + std::to_string(t));
    EXPECT_EQ(issued, k.status == 201 ? 1 : 0);
    if (k.status == 201) {
      const long long room = scalar(conninfo, "SELECT extract(epoch FROM expires_at - now())::bigint FROM matches "
                                              "WHERE tournament_id = " + std::to_string(t));
      EXPECT_GE(room, 130) << "the match must have time to be played and sent";
      EXPECT_LE(room, k.closesIn) << "and is not taken after the close";
    }
  }
}

// Names as the board shows them: NFC, nothing invisible or direction-turning,
// no wider than sixteen columns, and two names that look alike told apart.
TEST_F(TournamentServer, NamesAreCleanedToWhatShowsAndLookAlikesAreToldApart) {
  httplib::Client c("127.0.0.1", kApiPort);
  auto create = [&](const std::string& raw, std::string* name) {
    std::string body;
    try {
      body = json{{"name", raw}}.dump();
    } catch (const json::exception&) {
      body = "{\"name\": \"" + raw + "\"}";  // not UTF-8: sent as it is
    }
    auto r = c.Post("/v1/players", body, "application/json");
    if (!r) return -1;
    if (r->status == 201 && name) *name = json::parse(r->body)["name"];
    return r->status;
  };
  struct Case {
    const char* what;
    std::string raw;
    int status;
    std::string shown;
  };
  const std::string w24(24, 'W');
  const std::vector<Case> cases = {
      {"plain", "Grill Master", 201, "Grill Master"},
      {"decomposed accents are composed (NFC)", "Cre\xCC\x80me Bru\xCC\x82le\xCC\x81", 201, "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9"},
      {"zero-width space and joiner", "Zero\xE2\x80\x8BWi\xE2\x80\x8D" "dth", 201, "ZeroWidth"},
      {"bidirectional override", "\xE2\x80\xAEreversed\xE2\x80\xAC Cook", 201, "reversed Cook"},
      {"C1 and C0 controls", "Ctrl\xC2\x9B" "Chef\x07", 201, "CtrlChef"},
      {"tabs and runs of spaces", "  Tab\t\t Chef  ", 201, "Tab Chef"},
      {"a Hangul filler is no name", "\xE3\x85\xA4", 422, ""},
      {"only invisible characters", "\xE2\x80\x8B\xE2\x80\x8F", 422, ""},
      {"not UTF-8", "Bad\xC3(", 400, ""},
      {"too wide: cut at sixteen columns", w24, 201, std::string(16, 'W')},
      {"wide characters take two columns", "\xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF\xE5\x8F\xB8"
                                           "\xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF",
       201, "\xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF\xE5\x8F\xB8\xE5\xAF\xBF\xE5\x8F\xB8"},
      // Composed first (Z and the acute make one letter), then two more marks at most.
      {"a tower of marks is cut short", "Z\xCC\x81\xCC\x82\xCC\x83\xCC\x84\xCC\x85oe", 201, "\xC5\xB9\xCC\x82\xCC\x83oe"},
      {"the number sign is left out", "Chef #1", 201, "Chef 1"},
  };
  for (const Case& k : cases) {
    std::string shown;
    EXPECT_EQ(create(k.raw, &shown), k.status) << k.what;
    if (k.status == 201) {
      EXPECT_EQ(shown, k.shown) << k.what;
    }
  }

  // The same name, the same name behind an invisible character, and one with
  // a Cyrillic letter: each looks like the first, and each is numbered.
  std::vector<std::string> twins;
  for (const std::string& raw : {std::string("Snappy Bun"), std::string("Snappy\xE2\x80\x8B Bun"),
                                 std::string("Sn\xD0\xB0ppy Bun"), std::string("Snappy Bun")}) {
    std::string shown;
    ASSERT_EQ(create(raw, &shown), 201);
    twins.push_back(shown);
  }
  EXPECT_EQ(twins[0], "Snappy Bun");
  EXPECT_EQ(twins[1], "Snappy Bun #2");
  EXPECT_EQ(twins[2], "Sn\xD0\xB0ppy Bun #3");
  EXPECT_EQ(twins[3], "Snappy Bun #4");
  std::string other;
  EXPECT_EQ(create("snappy bun", &other), 201);
  EXPECT_EQ(other, "snappy bun") << "a name that looks different is not numbered";
}

}  // namespace
}  // namespace ss::server
