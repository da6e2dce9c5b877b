// What a server process is told: where PostgreSQL and Redis are, where to
// listen, and the rules of play. Secrets (the database password, the admin
// key) come from the environment or the connection string, never from code.
#pragma once

#include <string>

namespace ss::server {

struct Settings {
  std::string database;            // libpq connection string (SS_DATABASE_URL)
  std::string redisHost = "127.0.0.1";
  int redisPort = 6379;
  std::string listen = "127.0.0.1";
  int port = 8080;
  int threads = 96;                // request threads: one per open connection
  int dbConnections = 16;
  double matchSeconds = 15 * 60;   // a started match must be submitted within this
  std::string allowOrigin;         // pages of this origin may call the API from a browser; empty: none
  std::string adminKey;            // SS_ADMIN_KEY: creating tournaments; empty: refused
  int maxScore = 20000;            // no honest match comes near this
  int replayAttempts = 3;          // re-runs that broke off before a submission is rejected
};

}  // namespace ss::server
