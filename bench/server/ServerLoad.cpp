// Helpers of the tournament server's load benchmark (scripts/bench-server.sh
// drives them; wrk makes the read and match-start load):
//
//   ss_server_bench verify-cost [N]
//       records N autoplayed matches and re-runs them one after another on one
//       core, as a worker does: CPU time per re-run, runs per hour per core.
//   ss_server_bench submit --port P --matches FILE --seed S [--connections C] [--seconds T]
//       submits one real run per line "TOKEN MATCH_ID" of FILE (every match of
//       seed S: one recorded run, its match id set per submission) over C
//       keep-alive connections, until the lines run out or T seconds pass.
//       Prints one JSON line: requests, seconds, median_ms, p99_ms, failures.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "replay/Replayer.h"
#include "replay/RunRecorder.h"
#include "startup/Scenes.h"
#include "tournament/TournamentService.h"

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// An autoplayed match recorded in-process, as the game records a tournament match.
ss::replay::RunRecord record(std::uint64_t matchId, std::uint64_t seed) {
  // Declared outside the block so the finished run is copied out before the recorder, engine and
  // store are torn down. Inside, the store comes before the engine because the engine is given a
  // pointer to it, and locals are destroyed in reverse order.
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
    // Steps the game at a fixed 1/60 s for at most 60 * 130 = 7800 frames, 130 simulated seconds,
    // and stops as soon as the latest record carries a score. The recorder looks at each frame
    // after the engine has run it.
    for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
      tournament.pump();
      engine.frame(1.0 / 60, ss::InputState{}, false);
      recorder.afterFrame();
    }
    run = recorder.latest();
  }
  // Ending the process here means both callers can read the score of a returned record without
  // checking it.
  if (!run || !run->score) {
    std::fprintf(stderr, "ss_server_bench: the autoplayed match of seed %llu did not finish\n",
                 static_cast<unsigned long long>(seed));
    std::exit(1);
  }
  return *run;
}

// CPU time of the whole process, summed over its threads. Only the difference between two calls is
// used.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// All matches are recorded before the clocks start, so the figures cover parsing and re-running
// alone. Each match has its own id and seed, from 100 and 1000 upwards. The count must be at least
// 1, since the averages divide by it.
int verifyCost(int count) {
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i)
    files.push_back(ss::replay::writeRunFile(record(static_cast<std::uint64_t>(100 + i), static_cast<std::uint64_t>(1000 + i))));
  const auto t0 = Clock::now();
  const double c0 = cpuSeconds();
  int verified = 0;
  for (const std::string& file : files) {
    std::string error;
    const auto parsed = ss::replay::parseRunFile(file, error);
    const ss::replay::Verdict v = ss::replay::replayRun(*parsed);
    // Adds 1 only when the re-run reached its end and gave the recorded score.
    verified += v.finished && v.score == *parsed->score;
  }
  const double cpu = cpuSeconds() - c0;
  const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
  // For example, 20 matches that take 4 s of CPU give 200 ms each, 18000 runs per hour and 5 a
  // second.
  std::printf("verification: %d/%d autoplayed matches re-run and matched; %.1f ms CPU each (%.1f ms wall): "
              "%.0f runs per hour per core (%.0f a second)\n",
              verified, count, 1000 * cpu / count, 1000 * wall / count, 3600.0 * count / cpu, count / cpu);
  return verified == count ? 0 : 1;
}

int submit(int port, const std::string& matchesFile, std::uint64_t seed, int connections, double seconds) {
  std::vector<std::pair<std::string, std::uint64_t>> jobs;
  {
    // Reading stops at the first pair that doesn't parse, so lines after a malformed one are not
    // submitted.
    std::ifstream in(matchesFile);
    std::string token;
    std::uint64_t match = 0;
    while (in >> token >> match) jobs.emplace_back(token, match);
  }
  if (jobs.empty()) {
    std::fprintf(stderr, "ss_server_bench: no matches in %s\n", matchesFile.c_str());
    return 2;
  }
  // Recorded once, before any thread starts, so the simulation doesn't compete with the load. Its
  // seed has to be the seed of the listed matches.
  ss::replay::RunRecord sample = record(1, seed);
  const int score = *sample.score;

  // The shared index into the jobs: each atomic increment hands one job to one thread, so no match
  // is submitted twice from the same line.
  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::atomic<bool> told{false};
  std::mutex latenciesLock;
  std::vector<double> latencies;
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  // Plain variables, written by one thread before it sets go and read by the others only after
  // they see go set. That order is what makes the sharing valid.
  Clock::time_point t0, deadline;
  std::vector<std::thread> threads;
  for (int c = 0; c < connections; ++c)
    threads.emplace_back([&] {
      // Each thread changes the match id in its own copy, and gathers latencies in its own vector
      // so that no lock is taken between requests.
      ss::replay::RunRecord run = sample;
      std::vector<double> mine;
      httplib::Client http("127.0.0.1", port);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      http.set_read_timeout(30, 0);
      // Opens the connection before the clock starts, which keeps the connection set-up out of the
      // first latency. The reply itself is not looked at.
      http.Get("/healthz");
      // Only the thread that brings the count up to the number of connections gets in here. It
      // starts the clock and releases the rest, so all connections begin together.
      if (++ready == connections) {
        t0 = Clock::now();
        deadline = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        go = true;
      }
      while (!go) std::this_thread::yield();
      // The deadline is checked before a submission, not during one, so a request under way is
      // finished and the run can last a little longer than asked.
      for (std::size_t i = next++; i < jobs.size() && Clock::now() < deadline; i = next++) {
        run.matchId = jobs[i].second;
        const std::string body = json{{"score", score}, {"run", ss::replay::writeRunFile(run)}}.dump();
        // The clock starts after the body is built, so writing the run file and the JSON is not
        // counted as server time.
        const auto a = Clock::now();
        auto r = http.Put("/v1/matches/" + std::to_string(jobs[i].second) + "/submission",
                          {{"Authorization", "Bearer " + jobs[i].first}}, body, "application/json");
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        // An empty result means no HTTP response came back; any status but 201 also counts as a
        // failure. Failed requests stay in the latencies, and only the first one is printed,
        // whichever thread meets it.
        if (!r || r->status != 201) {
          ++failures;
          if (!told.exchange(true))
            std::fprintf(stderr, "ss_server_bench: a submission failed: %s\n",
                         r ? ("status " + std::to_string(r->status) + " " + r->body.substr(0, 160)).c_str()
                           : httplib::to_string(r.error()).c_str());
        }
      }
      std::lock_guard<std::mutex> hold(latenciesLock);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  for (auto& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - t0).count();
  std::sort(latencies.begin(), latencies.end());
  // Picks from the sorted list by rank: with 150 latencies, 0.5 takes index 75 and 0.99 takes
  // index 148. The index is capped at the last element, and an empty list gives 0.
  const auto at = [&](double q) {
    return latencies.empty() ? 0.0 : latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(q * static_cast<double>(latencies.size())))];
  };
  std::printf("%s\n", json{{"requests", latencies.size()},
                           {"seconds", took},
                           {"median_ms", at(0.5)},
                           {"p99_ms", at(0.99)},
                           {"failures", failures.load()},
                           {"run_bytes", ss::replay::writeRunFile(sample).size()}}
                          .dump()
                          .c_str());
  // Failed submissions don't change the exit status; a script has to read the failures field.
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ss::log::setQuiet(true);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "verify-cost") return verifyCost(argc > 2 ? std::max(1, std::atoi(argv[2])) : 20);
  if (mode == "submit") {
    int port = 0, connections = 64;
    double seconds = 10;
    std::string file;
    std::uint64_t seed = 7;
    // Options are read as name and value pairs. A last name without a value is dropped, and an
    // unknown name is skipped with its value.
    for (int i = 2; i + 1 < argc; i += 2) {
      const std::string a = argv[i], v = argv[i + 1];
      if (a == "--port") port = std::atoi(v.c_str());
      else if (a == "--matches") file = v;
      else if (a == "--seed") seed = std::strtoull(v.c_str(), nullptr, 10);
      else if (a == "--connections") connections = std::max(1, std::atoi(v.c_str()));
      else if (a == "--seconds") seconds = std::atof(v.c_str());
    }
    if (port > 0 && !file.empty()) return submit(port, file, seed, connections, seconds);
  }
  std::fprintf(stderr,
               "usage: ss_server_bench verify-cost [N]\n"
               "       ss_server_bench submit --port P --matches FILE --seed S [--connections C] [--seconds T]\n");
  return 2;
}
