// The tournament API, apart from HTTP: each operation takes what a request
// carries (the player's token, path ids, the JSON body) and answers with an
// HTTP status and a JSON body. Stateless: every fact lives in PostgreSQL, the
// leaderboards in Redis, so any number of API processes may run side by side.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Leaderboards.h"
#include "server/Pg.h"
#include "server/Settings.h"

namespace ss::server {

struct Answer {
  int status = 200;
  nlohmann::json body = nlohmann::json::object();
};

// An answer whose body is sent as it is (a run file), with its own headers.
struct RawAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain; charset=utf-8";
  std::vector<std::pair<std::string, std::string>> headers;
};

class TournamentApi {
 public:
  TournamentApi(const Settings& settings, PgPool& db, Leaderboards& boards);

  Answer createPlayer(const std::string& body);
  Answer createTournament(const std::string& adminKey, const std::string& body);
  Answer listTournaments();
  Answer startMatch(const std::string& token, const std::string& tournamentId);
  Answer submit(const std::string& token, const std::string& matchId, const std::string& body);
  Answer verdict(const std::string& token, const std::string& matchId);
  Answer leaderboard(const std::string& token, const std::string& tournamentId, const std::string& limit);
  // A verified match's run file, byte for byte as it was submitted; 404 for
  // any other match. It never changes: a strong ETag and an immutable answer,
  // and 304 when the client already holds it (If-None-Match). A client that
  // accepts gzip gets it gzipped (a run file shrinks about twentyfold), under
  // an ETag of its own.
  RawAnswer matchRun(const std::string& matchId, const std::string& ifNoneMatch, const std::string& acceptEncoding = "");

 private:
  struct Player {
    long long id;
    std::string name;
  };
  std::optional<Player> authenticate(PgConnection& c, const std::string& token);

  const Settings& settings_;
  PgPool& db_;
  Leaderboards& boards_;
};

// A new player token: 32 random bytes from the kernel, as hex.
std::string newToken();
// A tournament's name, cleaned as players' names are (server/Names.h).
std::optional<std::string> cleanName(const std::string& raw);
// Path ids are positive decimal integers.
std::optional<long long> parseId(const std::string& text);

}  // namespace ss::server
