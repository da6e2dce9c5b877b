// stack-serve-server: the tournament server. One executable, three modes:
//   api      the HTTP JSON API (stateless: run as many as the load needs)
//   worker   verifies queued submissions by re-running them (one match at a
//            time per process: run one per core)
//   create-tournament  adds a tournament (for scripts; the API has it too)
// PostgreSQL holds every fact; Redis holds the leaderboards.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"
#include "replay/BuildId.h"
#include "server/ApiRoutes.h"
#include "server/HttpServer.h"
#include "server/Schema.h"
#include "server/Verifier.h"

namespace {

// Raised by the signal handler and handed to Verifier::run, which works until it turns true.
// Atomic, because the handler may interrupt the program at any point.
std::atomic<bool> gStop{false};

// Only stores the flag: logging, locking or closing a connection is not allowed inside a signal
// handler.
void onSignal(int) { gStop = true; }

std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace ss::server;
  // The options below write straight into this object and Verifier keeps a reference to it, so it
  // must outlive what is built from it.
  Settings s;
  s.database = envOr("SS_DATABASE_URL", "");
  s.adminKey = envOr("SS_ADMIN_KEY", "");
  s.redisPassword = envOr("SS_REDIS_PASSWORD", "");
  // Read before the options are declared, so that --redis overrides the environment and its help
  // text shows the environment's value as the default.
  std::string redis = envOr("SS_REDIS", "127.0.0.1:6379");
  std::string tournamentName;
  double hours = 24;
  bool once = false;

  CLI::App cli{"stack-serve-server: tournaments with verified scores.\n"
               "The database comes from SS_DATABASE_URL (a libpq connection string; keep passwords there or in\n"
               "~/.pgpass, never on the command line), Redis from SS_REDIS (host:port) and its password from\n"
               "SS_REDIS_PASSWORD, the admin key for creating tournaments over HTTP from SS_ADMIN_KEY.",
               "stack-serve-server"};
  // Exactly one mode per run. The branches after the parse rely on it: what is neither
  // create-tournament nor worker must be api.
  cli.require_subcommand(1);
  auto* api = cli.add_subcommand("api", "Serve the HTTP API");
  api->add_option("--listen", s.listen, "Address to listen on")->capture_default_str();
  api->add_option("--port", s.port, "Port")->check(CLI::Range(1, 65535))->capture_default_str();
  api->add_option("--threads", s.threads, "Request threads: requests answered at once (open connections cost none)")
      ->check(CLI::Range(1, 4096))
      ->capture_default_str();
  api->add_option("--io-threads", s.ioThreads, "Threads that read and write every connection's bytes")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  api->add_option("--header-seconds", s.http.headerSeconds,
                  "A request's header must arrive whole within this (and a body gets this much grace)")
      ->check(CLI::Range(0.1, 600.0))
      ->capture_default_str();
  api->add_option("--idle-seconds", s.http.idleSeconds, "A kept-alive connection without a request is closed after this")
      ->check(CLI::Range(0.1, 3600.0))
      ->capture_default_str();
  api->add_option("--body-min-rate", s.http.bodyMinBytesPerSecond, "Bytes a second a request body must keep up after the grace")
      ->check(CLI::Range(1.0, 1e9))
      ->capture_default_str();
  api->add_option("--connections-per-address", s.http.connectionsPerAddress,
                  "Open connections one client address may hold (0: no cap)")
      ->check(CLI::Range(0, 1000000))
      ->capture_default_str();
  api->add_flag("--forwarded-for", s.http.clientFromForwardedFor,
                "Behind a load balancer: the client's address is the last one of X-Forwarded-For");
  api->add_option("--token-writes-per-minute", s.tokenWritesPerMinute,
                  "Writes one player token may make a minute, a minute's worth at once (0: no limit)")
      ->check(CLI::Range(0.0, 1e9))
      ->capture_default_str();
  api->add_option("--address-writes-per-minute", s.addressWritesPerMinute,
                  "Writes one client address may make a minute, a minute's worth at once (0: no limit)")
      ->check(CLI::Range(0.0, 1e9))
      ->capture_default_str();
  api->add_option("--db-connections", s.dbConnections, "Database connections of this process")
      ->check(CLI::Range(1, 512))
      ->capture_default_str();
  api->add_option("--match-seconds", s.matchSeconds, "Seconds a started match may take to be submitted")
      ->check(CLI::Range(130.0, 7.0 * 24 * 3600))
      ->capture_default_str();
  api->add_option("--allow-origin", s.allowOrigin,
                  "Let the game's pages of this origin (https://HOST, or *) call the API from a browser")
      ->capture_default_str();
  auto* worker = cli.add_subcommand("worker", "Verify queued submissions");
  worker->add_flag("--until-empty", once, "Stop when the queue is empty");
  worker->add_option("--attempts", s.replayAttempts, "Re-runs that may break off before a submission is rejected")
      ->check(CLI::Range(1, 100))
      ->capture_default_str();
  auto* create = cli.add_subcommand("create-tournament", "Add a tournament that starts now");
  create->add_option("--name", tournamentName, "Its name")->required();
  create->add_option("--hours", hours, "How long it runs")->check(CLI::Range(0.01, 24.0 * 366))->capture_default_str();
  // The three subcommands bind the same two variables; only one subcommand is parsed, so no mode
  // overwrites another's value.
  for (auto* sub : {api, worker, create}) {
    sub->add_option("--redis", redis, "Redis host:port (SS_REDIS)")->capture_default_str();
    sub->add_option("--max-score", s.maxScore, "Highest score a match can honestly reach")->capture_default_str();
  }
  // On a bad option, and for --help, this macro returns from main with the parser's exit code,
  // before any connection is opened.
  CLI11_PARSE(cli, argc, argv);

  // Checked after the parse so that --help works without a database. Exit code 2 means this
  // missing setting; the failures further down return 1.
  if (s.database.empty()) {
    std::fprintf(stderr, "stack-serve-server: set SS_DATABASE_URL to the database's connection string\n");
    return 2;
  }
  // The last colon splits the address: "cache:6380" gives host cache and port 6380. Without a
  // colon rfind returns npos, so substr keeps the whole text as the host and the port is 6379.
  const auto colon = redis.rfind(':');
  s.redisHost = redis.substr(0, colon);
  s.redisPort = colon == std::string::npos ? 6379 : std::atoi(redis.c_str() + colon + 1);
  ss::log::setQuiet(true);  // the game's own log lines stay out of the server's output
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  // Writing to a connection the peer has closed would otherwise end the process; with the signal
  // ignored the write fails with EPIPE instead.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    // Runs in all three modes and is given no statements, unlike the connections below: PostgreSQL
    // looks up a statement's tables when it prepares it, so the schema has to exist first.
    PgConnection setup(s.database, {});
    ensureSchema(setup);
    Leaderboards boards(s.redisHost, s.redisPort, s.redisPassword);
    if (create->parsed()) {
      PgConnection c(s.database, statements());
      const double now = static_cast<double>(std::time(nullptr));
      // The start lies one second back, so the tournament has already begun when its row is
      // written. With now = 1000 and 24 hours it runs from 999 to 87400.
      const PgResult r = c.run("tournament_create", {tournamentName, std::to_string(now - 1), std::to_string(now + hours * 3600)});
      // Standard output carries this value alone, while the program's messages go to stderr, so a
      // script can capture it.
      std::printf("%s\n", r.text(0, 0).c_str());
      return 0;
    }
    if (worker->parsed()) {
      std::fprintf(stderr, "stack-serve-server: worker of build %s\n", ss::buildId());
      Verifier(s, boards).run(gStop, once);
      return 0;
    }
    // The pool and the boards are declared before the object that is handed them, so they are
    // destroyed after it.
    PgPool pool(s.database, statements(), s.dbConnections);
    TournamentApi tournamentApi(s, pool, boards);
    HttpServer http(s.http, s.threads, s.ioThreads);
    ApiRoutes routes(s, tournamentApi);
    routes.addTo(http);
    ApiRoutes::allowBrowsersFrom(http, s.allowOrigin);
    std::fprintf(stderr, "stack-serve-server: API on %s:%d (build %s)\n", s.listen.c_str(), s.port, ss::buildId());
    if (!http.listen(s.listen, s.port)) {
      std::fprintf(stderr, "stack-serve-server: cannot listen on %s:%d\n", s.listen.c_str(), s.port);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stack-serve-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
