/*
 * Serves a tournament's board from its Redis sorted set, or from PostgreSQL when the set cannot be
 * used. A read takes the entry count and board epoch from PostgreSQL, compares the ready key with
 * the current Redis run and epoch, and rebuilds the set when they differ. Ranks and scores then
 * come from Redis, names and match ids from PostgreSQL. A failed Redis lookup sends the whole read
 * to fromDatabase, so one board does not mix ranks of both sources.
 */
#include "server/Leaderboards.h"

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "server/Redis.h"

namespace ss::server {
namespace {

// One Redis connection per request thread.
RedisClient& redisFor(const std::string& host, int port, const std::string& password) {
  thread_local std::map<std::pair<std::string, int>, std::unique_ptr<RedisClient>> clients;
  auto& c = clients[{host, port}];
  if (!c) c = std::make_unique<RedisClient>(host, port, password);
  return *c;
}

std::string readyKey(std::int64_t tournamentId) { return Leaderboards::key(tournamentId) + ":ready"; }

// What a current copy's ready key holds: the Redis run and the board epoch.
std::string mark(const std::string& redisRun, std::int64_t epoch) { return redisRun + ":" + std::to_string(epoch); }

// Raises the copy to the tournament's best scores, then marks it current for
// this Redis run and the epoch read before the scores were.
bool rebuild(RedisClient& redis, PgConnection& c, std::int64_t tournamentId, std::int64_t epoch) {
  // Copied, since a reconnect inside addHigher changes what runId() returns; the check after the
  // loop needs the old value.
  const std::string run = redis.runId();
  if (run.empty()) return false;
  const PgResult all = c.run("best_all", {std::to_string(tournamentId)});
  std::vector<std::pair<std::int64_t, std::string>> members;
  for (int i = 0; i < all.rows(); ++i) {
    members.emplace_back(all.integer(i, 1), Leaderboards::member(all.integer(i, 0)));
    // Sends batches of 1000 and the remainder at the last row: 2500 rows go as 1000, 1000 and 500.
    // With no rows nothing is written, yet the copy is still marked.
    if (members.size() == 1000 || i + 1 == all.rows()) {
      // Scores are only raised, so a newer one put in by raise() during the rebuild is not
      // overwritten by an older row.
      if (!redis.addHigher(Leaderboards::key(tournamentId), members)) return false;
      members.clear();
    }
  }
  // A restart between the first write and this one leaves a mark of the old run: rebuilt again.
  if (redis.runId() != run) return false;
  std::fprintf(stderr, "stack-serve-server: leaderboard of tournament %lld rebuilt from the database (%d entries)\n",
               static_cast<long long>(tournamentId), all.rows());
  return redis.set(readyKey(tournamentId), mark(run, epoch));
}

Board fromDatabase(PgConnection& c, std::int64_t tournamentId, int count, std::optional<std::int64_t> me,
                   std::int64_t entries) {
  Board b;
  b.fromCache = false;
  b.entries = entries;
  // Equal scores are ordered by player id descending, as in the Redis copy, so the position gives
  // the same rank from either source.
  const PgResult top = c.run("best_top", {std::to_string(tournamentId), std::to_string(count)});
  for (int i = 0; i < top.rows(); ++i)
    b.top.push_back({.rank = i + 1,
                     .playerId = top.integer(i, 0),
                     .name = top.text(i, 2),
                     .score = top.integer(i, 1),
                     .matchId = top.integer(i, 3)});
  if (me) {
    const PgResult mine = c.run("best_rank", {std::to_string(tournamentId), std::to_string(*me)});
    if (mine.rows() == 1) b.me = BoardRow{.rank = mine.integer(0, 1) + 1, .playerId = *me, .score = mine.integer(0, 0)};
  }
  return b;
}

}  // namespace

std::string Leaderboards::key(std::int64_t tournamentId) { return "ss:board:" + std::to_string(tournamentId); }

std::string Leaderboards::member(std::int64_t playerId) {
  // Zero-padded, so Redis orders equal scores the way the database fallback does.
  char buf[24];
  // 19 digits hold the largest int64, so player 42 becomes 17 zeros and 42, and text order equals
  // number order.
  std::snprintf(buf, sizeof buf, "%019lld", static_cast<long long>(playerId));
  return buf;
}

std::optional<Board> Leaderboards::read(PgConnection& c, std::int64_t tournamentId, int count,
                                        std::optional<std::int64_t> me) {
  // PostgreSQL first: an unknown tournament leaves no trace in Redis.
  const PgResult t = c.run("tournament_board", {std::to_string(tournamentId)});
  if (t.rows() != 1) return std::nullopt;
  const std::int64_t entries = t.integer(0, 0), epoch = t.integer(0, 1);
  RedisClient& redis = redisFor(host_, port_, password_);
  std::string ready;
  // get() connects if needed, so it must come before runId() is used below.
  if (!redis.get(readyKey(tournamentId), ready)) return fromDatabase(c, tournamentId, count, me, entries);
  if (ready.empty() || ready != mark(redis.runId(), epoch)) {
    // One request rebuilds; the others read the database meanwhile.
    if (!redis.claim(key(tournamentId) + ":rebuilding", 30)) return fromDatabase(c, tournamentId, count, me, entries);
    const bool rebuilt = rebuild(redis, c, tournamentId, epoch);
    redis.del(key(tournamentId) + ":rebuilding");
    if (!rebuilt) return fromDatabase(c, tournamentId, count, me, entries);
  }
  Board b;
  b.entries = entries;
  std::vector<std::pair<std::string, std::int64_t>> top;
  if (!redis.top(key(tournamentId), count, top)) return fromDatabase(c, tournamentId, count, me, entries);
  // A PostgreSQL array literal such as {42,7}; an empty board gives {}, which matches no player.
  std::string ids = "{";
  for (std::size_t i = 0; i < top.size(); ++i) {
    const std::int64_t id = std::stoll(top[i].first);
    b.top.push_back({.rank = static_cast<std::int64_t>(i) + 1, .playerId = id, .score = top[i].second});
    ids += (i ? "," : "") + std::to_string(id);
  }
  ids += "}";
  const PgResult names = c.run("board_names", {ids, std::to_string(tournamentId)});
  std::map<std::int64_t, std::pair<std::string, std::optional<std::int64_t>>> byId;
  for (int i = 0; i < names.rows(); ++i)
    byId[names.integer(i, 0)] = {names.text(i, 1),
                                 names.null(i, 2) ? std::nullopt : std::optional<std::int64_t>(names.integer(i, 2))};
  // The names arrive in no fixed order, so they are joined by id and the rows keep their Redis
  // order. An id without a row gets an empty name and no match.
  for (BoardRow& row : b.top) std::tie(row.name, row.matchId) = byId[row.playerId];
  if (me) {
    std::optional<std::pair<std::int64_t, std::int64_t>> mine;
    if (!redis.rankOf(key(tournamentId), member(*me), mine)) return fromDatabase(c, tournamentId, count, me, entries);
    if (mine) b.me = BoardRow{.rank = mine->first + 1, .playerId = *me, .score = mine->second};
  }
  return b;
}

bool Leaderboards::raise(std::int64_t tournamentId, std::int64_t playerId, std::int64_t score) {
  // Also adds a player not yet in the set. Without a current mark this can leave a partial copy,
  // which read() does not use until it is rebuilt.
  return redisFor(host_, port_, password_).addHigher(key(tournamentId), {{score, member(playerId)}});
}

}  // namespace ss::server
