// The tournament server under a bounded load, on loopback: N keep-alive
// connections (16, then 64), each making a fixed number of requests of one
// kind (start a match, submit a run, read the leaderboard); requests per
// second and the median and 99th-percentile latency per kind. Then the
// verification throughput: recorded matches re-run one after another on one
// core, as a worker does, in matches per hour.
//
//   build/release/bench/server/ss_server_bench [--requests N] [--verify N] [--api-threads N]
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "replay/Replayer.h"
#include "replay/RunRecorder.h"
#include "content/Scenes.h"
#include "engine/core/MemoryPrefsStore.h"
#include "platform/tournament/TournamentService.h"

extern char** environ;

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;
constexpr int kPgPort = 15420, kRedisPort = 15421, kApiPort = 15422;

std::string sh(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  if (p) pclose(p);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// An autoplayed match recorded in-process (the bench's submissions carry a real run's size).
ss::replay::RunRecord record(std::uint64_t matchId, std::uint64_t seed) {
  std::optional<ss::replay::RunRecord> run;
  {
    ss::MemoryPrefsStore store;
    ss::Engine engine;
    engine.runOptions().autoplay = true;
    engine.setStore(&store);
    engine.seed(seed);
    ss::registerGameScenes(engine);
    ss::replay::RunRecorder recorder(engine, 60);
    ss::TournamentService& tournament = ss::TournamentService::of(engine);
    tournament.beginReplay({.matchId = matchId, .seed = seed});
    engine.loadSceneNow("Game");
    for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
      tournament.pump();
      engine.frame(1.0 / 60, ss::InputState{}, false);
      recorder.afterFrame();
    }
    run = recorder.latest();
  }
  return *run;
}

// The first failed request of a run says why (status or transport error).
bool noteFailure(const httplib::Result& r, int want) {
  static std::atomic<bool> told{false};
  if (r && r->status == want) return true;
  if (!told.exchange(true))
    std::fprintf(stderr, "ss_server_bench: a request failed: %s\n",
                 r ? ("status " + std::to_string(r->status) + " " + r->body.substr(0, 120)).c_str()
                   : httplib::to_string(r.error()).c_str());
  return false;
}

struct Figures {
  double perSecond = 0, median = 0, p99 = 0;
  int failures = 0;
};

// Each connection makes `each` requests of one kind; latencies in milliseconds.
template <class Request>
Figures load(int connections, int each, Request request) {
  std::vector<std::vector<double>> lat(static_cast<std::size_t>(connections));
  std::vector<int> failures(static_cast<std::size_t>(connections), 0);
  // Every connection is open before the clock starts (cpp-httplib listens with
  // a backlog of 5, so a storm of new connections measures SYN retries).
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  Clock::time_point t0;
  std::vector<std::thread> threads;
  for (int c = 0; c < connections; ++c)
    threads.emplace_back([&, c] {
      httplib::Client http("127.0.0.1", kApiPort);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      http.set_read_timeout(30, 0);
      http.Get("/healthz");
      if (++ready == connections) {
        t0 = Clock::now();
        go = true;
      }
      while (!go) std::this_thread::yield();
      for (int i = 0; i < each; ++i) {
        const auto a = Clock::now();
        const bool ok = request(http, c, i);
        lat[static_cast<std::size_t>(c)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        if (!ok) ++failures[static_cast<std::size_t>(c)];
      }
    });
  for (auto& t : threads) t.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  std::vector<double> all;
  Figures f;
  for (std::size_t c = 0; c < lat.size(); ++c) {
    all.insert(all.end(), lat[c].begin(), lat[c].end());
    f.failures += failures[c];
  }
  std::sort(all.begin(), all.end());
  f.perSecond = static_cast<double>(all.size()) / seconds;
  f.median = all[all.size() / 2];
  f.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  return f;
}

void print(const char* what, int connections, const Figures& f) {
  std::printf("%-12s %3d conn  %8.0f req/s  median %7.2f ms  p99 %7.2f ms%s\n", what, connections, f.perSecond, f.median,
              f.p99, f.failures ? ("  FAILED " + std::to_string(f.failures)).c_str() : "");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  int requests = 1600, verifications = 10, apiThreads = 96;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--requests") requests = std::max(64, std::atoi(argv[i + 1]));
    else if (a == "--verify") verifications = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--api-threads") apiThreads = std::max(70, std::atoi(argv[i + 1]));
  }
  ss::log::setQuiet(true);
  const std::string dir = (std::filesystem::path(SS_BENCH_WORK) / "cluster").string();
  const std::string cluster = std::string(SS_SOURCE_DIR) + "/scripts/local-cluster.sh";
  sh(cluster + " stop " + dir);
  std::filesystem::remove_all(dir);
  const std::string conninfo = sh(cluster + " start " + dir + " " + std::to_string(kPgPort) + " " + std::to_string(kRedisPort));
  if (conninfo.rfind("host=", 0) != 0) {
    std::fprintf(stderr, "ss_server_bench: cannot start PostgreSQL and Redis: %s\n", conninfo.c_str());
    return 77;
  }
  setenv("SS_DATABASE_URL", conninfo.c_str(), 1);
  setenv("SS_REDIS", ("127.0.0.1:" + std::to_string(kRedisPort)).c_str(), 1);
  const std::string tournament = sh(std::string(SS_SERVER_EXE) + " create-tournament --name Bench --hours 2");

  std::vector<std::string> argvApi = {SS_SERVER_EXE, "api", "--port", std::to_string(kApiPort), "--threads",
                                      std::to_string(apiThreads), "--db-connections", "32",
                                      // one load generator on one address: no per-address or per-token limits
                                      "--connections-per-address", "0", "--token-writes-per-minute", "0",
                                      "--address-writes-per-minute", "0"};
  std::vector<char*> av;
  for (auto& s : argvApi) av.push_back(s.data());
  av.push_back(nullptr);
  pid_t api = 0;
  posix_spawn(&api, av[0], nullptr, nullptr, av.data(), environ);
  httplib::Client probe("127.0.0.1", kApiPort);
  for (int i = 0; i < 200 && !probe.Get("/healthz"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));

  // Players, and a board with 1,000 verified entries to read from.
  const int maxConn = 64;
  std::vector<std::string> tokens;
  for (int i = 0; i < maxConn; ++i) {
    auto r = probe.Post("/v1/players", json{{"name", "Chef " + std::to_string(i)}}.dump(), "application/json");
    tokens.push_back(json::parse(r->body)["token"]);
  }
  sh("psql '" + conninfo + "' -q -c \"INSERT INTO players (name, token_hash) SELECT 'p' || g, sha256(('t' || g)::bytea) FROM generate_series(1, 1000) g;"
     " INSERT INTO matches (tournament_id, player_id, seed, expires_at) SELECT " + tournament + ", id, id, now() FROM players;"
     " INSERT INTO best_scores (tournament_id, player_id, score, match_id) SELECT m.tournament_id, m.player_id, (m.player_id * 7919) % 5000, m.id FROM matches m;\"");

  const ss::replay::RunRecord sample = record(1, 7);
  const std::string runText = ss::replay::writeRunFile(sample);
  std::printf("tournament server on 127.0.0.1:%d, %d request threads; a submission carries a %zu-byte run file\n",
              kApiPort, apiThreads, runText.size());

  for (int connections : {16, 64}) {
    const int each = std::max(1, requests / connections);
    std::vector<std::vector<long long>> matches(static_cast<std::size_t>(connections));
    const Figures start = load(connections, each, [&](httplib::Client& http, int c, int) {
      auto r = http.Post("/v1/tournaments/" + tournament + "/matches",
                         {{"Authorization", "Bearer " + tokens[static_cast<std::size_t>(c)]}}, "{}", "application/json");
      if (!noteFailure(r, 201)) return false;
      matches[static_cast<std::size_t>(c)].push_back(json::parse(r->body)["match_id"].get<long long>());
      return true;
    });
    print("match start", connections, start);
    const Figures submit = load(connections, each, [&](httplib::Client& http, int c, int i) {
      const auto& mine = matches[static_cast<std::size_t>(c)];
      if (static_cast<std::size_t>(i) >= mine.size()) return false;
      const std::string body = json{{"score", *sample.score}, {"run", runText}}.dump();
      auto r = http.Put("/v1/matches/" + std::to_string(mine[static_cast<std::size_t>(i)]) + "/submission",
                        {{"Authorization", "Bearer " + tokens[static_cast<std::size_t>(c)]}}, body, "application/json");
      return noteFailure(r, 201);
    });
    print("submission", connections, submit);
    const Figures board = load(connections, each, [&](httplib::Client& http, int c, int) {
      auto r = http.Get("/v1/tournaments/" + tournament + "/leaderboard?limit=10",
                        {{"Authorization", "Bearer " + tokens[static_cast<std::size_t>(c)]}});
      return noteFailure(r, 200);
    });
    print("leaderboard", connections, board);
  }
  kill(api, SIGTERM);
  waitpid(api, nullptr, 0);
  sh(cluster + " stop " + dir);

  // Verification: what one worker (one core) re-runs per hour.
  std::vector<ss::replay::RunRecord> runs;
  for (int i = 0; i < verifications; ++i) runs.push_back(record(static_cast<std::uint64_t>(100 + i), static_cast<std::uint64_t>(1000 + i)));
  const auto t0 = Clock::now();
  timespec c0{}, c1{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
  int verified = 0;
  for (const auto& run : runs) {
    std::string error;
    const auto parsed = ss::replay::parseRunFile(ss::replay::writeRunFile(run), error);
    const ss::replay::Verdict v = ss::replay::replayRun(*parsed);
    verified += v.finished && v.score == *run.score;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
  const double cpu = static_cast<double>(c1.tv_sec - c0.tv_sec) + 1e-9 * static_cast<double>(c1.tv_nsec - c0.tv_nsec);
  std::printf("verification %d/%d autoplayed matches re-run and matched; %.3f s wall, %.3f s CPU each: "
              "%.0f matches per hour per core (by CPU time; %.0f by wall time on this machine now)\n",
              verified, verifications, seconds / verifications, cpu / verifications, 3600.0 * verifications / cpu,
              3600.0 * verifications / seconds);
  return verified == verifications ? 0 : 1;
}
