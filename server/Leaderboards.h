// Leaderboards: one Redis sorted set per tournament (member: the player id,
// score: the player's best verified score), a copy of PostgreSQL's best scores.
// A copy is trusted only while it is provably current: it carries a mark of
// the Redis run it was built in (a restarted Redis, which may have restored an
// older snapshot, has another run id) and of the tournament's board epoch in
// PostgreSQL (moved on whenever a write to the copy failed). Any other mark
// and the copy is rebuilt from PostgreSQL. Reads fall back to PostgreSQL while
// Redis is unreachable, so a board never shows wrong ranks, only slower ones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Pg.h"

namespace ss::server {

struct BoardRow {
  std::int64_t rank = 0;  // 1 = best
  std::int64_t playerId = 0;
  std::string name;
  std::int64_t score = 0;
  std::optional<std::int64_t> matchId;  // the match of this best score (its run can be watched)
};

struct Board {
  std::vector<BoardRow> top;
  std::optional<BoardRow> me;
  std::int64_t entries = 0;
  bool fromCache = true;
};

class Leaderboards {
 public:
  Leaderboards(std::string redisHost, int redisPort, std::string redisPassword = {})
      : host_(std::move(redisHost)), port_(redisPort), password_(std::move(redisPassword)) {}

  // Nullopt when there is no such tournament (nothing is stored for it then).
  std::optional<Board> read(PgConnection& c, std::int64_t tournamentId, int count, std::optional<std::int64_t> me);
  // After a verified score was committed: raise the player's entry. False when
  // the copy may lack it (the caller moves the board's epoch on).
  bool raise(std::int64_t tournamentId, std::int64_t playerId, std::int64_t score);

  static std::string key(std::int64_t tournamentId);
  static std::string member(std::int64_t playerId);

 private:
  std::string host_;
  int port_;
  std::string password_;
};

}  // namespace ss::server
