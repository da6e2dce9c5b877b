// What a server process is told: where PostgreSQL and Redis are, where to
// listen, and the rules of play. Secrets (the database password, the admin
// key) come from the environment or the connection string, never from code.
#pragma once

#include <string>

#include "server/HttpServer.h"

namespace ss::server {

struct Settings {
  std::string database;            // libpq connection string (SS_DATABASE_URL)
  std::string redisHost = "127.0.0.1";
  int redisPort = 6379;
  std::string listen = "127.0.0.1";
  int port = 8080;
  std::string redisPassword;       // SS_REDIS_PASSWORD: Redis's AUTH password; empty: none
  int threads = 32;                // request threads: requests being answered at once (connections cost none)
  int ioThreads = 2;               // threads that move bytes for every open connection
  int dbConnections = 16;
  double matchSeconds = 15 * 60;   // a started match must be submitted within this
  // What a match needs from its start to its submission: 3.6 s of countdown,
  // 120 s of play, the end, and some seconds for the run file to arrive. No
  // match is issued later than this before its tournament closes, so every
  // match issued can be submitted in time.
  double matchPlaySeconds = 135;
  std::string allowOrigin;         // pages of this origin may call the API from a browser; empty: none
  std::string adminKey;            // SS_ADMIN_KEY: creating tournaments; empty: refused
  int maxScore = 20000;            // no honest match comes near this
  int replayAttempts = 3;          // re-runs that broke off before a submission is rejected
  HttpLimits http;                 // timeouts, connections per address (see HttpServer.h)
  // Writes (players, match starts, submissions, tournaments) per minute, with a
  // minute's worth at once; more are answered 429 with Retry-After. 0: no limit.
  double tokenWritesPerMinute = 30;
  double addressWritesPerMinute = 300;
};

}  // namespace ss::server
