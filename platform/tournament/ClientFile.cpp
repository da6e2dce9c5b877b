/*
 * Keeps, in SQLite tables keyed by server address, the player's name and token and the scores on
 * their way to that server. A row enters as 'queued' through enqueue(), due() hands it out once
 * its time has come, and the caller reports the send with markTaken(), markRefused() or
 * markRetry(). Taken rows wait as 'sent' until markVerdict() settles them. Every statement run
 * after opening is bound to server_, so one file can hold several servers' rows without mixing
 * them.
 */
#include "platform/tournament/ClientFile.h"

#include <algorithm>

#include "platform/tournament/EmbeddedTournaments.h"
#include "engine/lang/Texts.h"

namespace ss::tournament {
namespace {

// Runs at each open: the CREATE statements leave existing tables alone, and the move of older rows
// happens only while one of the older tables is still there. If a step of the move fails, the
// rollback keeps those tables whole for the next open.
bool createSchema(LocalDb& db, const std::string& server) {
  if (!db.exec(R"sql(
CREATE TABLE IF NOT EXISTS net_players (
  server TEXT PRIMARY KEY, name TEXT NOT NULL, player_id INTEGER, token TEXT);
CREATE TABLE IF NOT EXISTS net_submissions (
  server TEXT NOT NULL, match_id INTEGER NOT NULL, tournament_id INTEGER NOT NULL, score INTEGER NOT NULL,
  body TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'queued' CHECK (state IN ('queued', 'sent', 'verified', 'rejected', 'refused')),
  attempts INTEGER NOT NULL DEFAULT 0, next_try INTEGER NOT NULL DEFAULT 0, reason TEXT, created_at INTEGER NOT NULL,
  PRIMARY KEY (server, match_id));
)sql"))
    return false;
  // Files of earlier builds kept one identity and one outbox for whichever
  // server was given: they belong to the first server the file meets now.
  bool legacy = false;
  {
    // The block ends this query before the tables are dropped further down: SQLite refuses a DROP
    // TABLE while a read is still open on the same connection.
    auto q = db.query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('net_identity', 'net_outbox')");
    legacy = q.step() && q.integer(0) > 0;
  }
  if (!legacy) return true;
  if (!db.exec("BEGIN IMMEDIATE")) return false;
  // A file may hold just one of the two older tables. Creating the other one empty lets the copies
  // and drops below run the same way in either case.
  bool ok = db.exec("CREATE TABLE IF NOT EXISTS net_identity (id INTEGER PRIMARY KEY, name TEXT NOT NULL, player_id INTEGER, token TEXT)") &&
            db.exec("CREATE TABLE IF NOT EXISTS net_outbox (match_id INTEGER PRIMARY KEY, tournament_id INTEGER NOT NULL, "
                    "score INTEGER NOT NULL, body TEXT NOT NULL, state TEXT NOT NULL, attempts INTEGER NOT NULL, "
                    "next_try INTEGER NOT NULL, reason TEXT, created_at INTEGER NOT NULL)");
  // A row already stored for this server wins over the older one, because OR IGNORE skips a copy
  // whose key is taken.
  ok = ok && db.query("INSERT OR IGNORE INTO net_players (server, name, player_id, token) "
                      "SELECT ?1, name, player_id, token FROM net_identity WHERE id = 1")
                 .bind(1, server)
                 .run();
  ok = ok && db.query("INSERT OR IGNORE INTO net_submissions (server, match_id, tournament_id, score, body, state, attempts, "
                      "next_try, reason, created_at) SELECT ?1, match_id, tournament_id, score, body, state, attempts, "
                      "next_try, reason, created_at FROM net_outbox")
                 .bind(1, server)
                 .run();
  // Dropped in the same transaction as the copies, so the rows are never lost between the two, and
  // the next open finds nothing to move to a second server.
  ok = ok && db.exec("DROP TABLE net_identity") && db.exec("DROP TABLE net_outbox");
  db.exec(ok ? "COMMIT" : "ROLLBACK");
  return ok;
}

}  // namespace

std::int64_t retryPause(std::int64_t attempts) {
  // With 0 earlier attempts the pause is 2 << 0 = 2 s, with 3 it is 16 s, with 7 it is 256 s; with
  // 8 the shift gives 512, which min cuts to 300. The clamp also keeps the shift count in range
  // for large or negative input.
  return std::min<std::int64_t>(300, std::int64_t{2} << std::clamp<std::int64_t>(attempts, 0, 8));
}

std::optional<ClientFile> ClientFile::open(const std::string& path, std::string server, std::string& error) {
  auto db = LocalDb::open(path, error);
  if (!db || !createSchema(*db, server)) {
    // Fills in a general message only when opening the database left none, so a more exact reason
    // is kept.
    if (error.empty()) error = path + " is not a tournament file this game can use";
    return std::nullopt;
  }
  return ClientFile(std::move(*db), std::move(server));
}

ClientFile::Identity ClientFile::identity() {
  auto q = db_.query("SELECT name, coalesce(token, '') FROM net_players WHERE server = ?1");
  q.bind(1, server_);
  // A server without a row gives an empty name and token; callers take the empty name as "not
  // chosen yet".
  if (!q.step()) return {};
  return {q.text(0), q.text(1)};
}

bool ClientFile::setName(const std::string& raw) {
  const auto name = cleanPlayerName(raw);
  if (!name) return false;
  // Chosen once: the server knows the player by the name given at registration.
  if (!identity().token.empty()) return false;
  return db_.query("INSERT INTO net_players (server, name) VALUES (?1, ?2) "
                   "ON CONFLICT (server) DO UPDATE SET name = excluded.name")
      .bind(1, server_)
      .bind(2, *name)
      .run();
}

bool ClientFile::keepRegistration(std::int64_t playerId, const std::string& token) {
  // Only updates, so setName() must have made the row first. Once a non-empty token is stored,
  // setName() refuses further changes.
  return db_.query("UPDATE net_players SET player_id = ?2, token = ?3 WHERE server = ?1")
      .bind(1, server_)
      .bind(2, playerId)
      .bind(3, token)
      .run();
}

bool ClientFile::enqueue(std::uint64_t matchId, std::int64_t tournamentId, int score, const std::string& body,
                         std::int64_t now) {
  // The state, attempts and next_try columns take their defaults ('queued', 0, 0), which makes the
  // row due at once. A second call for the same match changes nothing: the first score and body
  // stay.
  return db_.query("INSERT OR IGNORE INTO net_submissions (server, match_id, tournament_id, score, body, created_at) "
                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
      .bind(1, server_)
      .bind(2, static_cast<std::int64_t>(matchId))
      .bind(3, tournamentId)
      .bind(4, score)
      .bind(5, body)
      .bind(6, now)
      .run();
}

std::vector<ClientFile::Due> ClientFile::due(std::int64_t now) {
  // Oldest first and at most 20 a call; the rest wait for a later call. The rows are copied out,
  // so the caller can change their state while it walks the list.
  auto q = db_.query("SELECT match_id, body, attempts FROM net_submissions WHERE server = ?1 AND state = 'queued' "
                     "AND next_try <= ?2 ORDER BY created_at LIMIT 20");
  q.bind(1, server_).bind(2, now);
  std::vector<Due> out;
  while (q.step()) out.push_back({q.integer(0), q.text(1), q.integer(2)});
  return out;
}

void ClientFile::markTaken(std::int64_t matchId, bool rejectedAtOnce) {
  db_.query("UPDATE net_submissions SET state = ?3 WHERE server = ?1 AND match_id = ?2")
      .bind(1, server_)
      .bind(2, matchId)
      .bind(3, rejectedAtOnce ? "rejected" : "sent")
      .run();
}

void ClientFile::markRefused(std::int64_t matchId, const std::string& reason) {
  db_.query("UPDATE net_submissions SET state = 'refused', reason = ?3 WHERE server = ?1 AND match_id = ?2")
      .bind(1, server_)
      .bind(2, matchId)
      .bind(3, reason)
      .run();
}

void ClientFile::markRetry(std::int64_t matchId, std::int64_t attempts, std::int64_t now) {
  // The row stays 'queued'. The `attempts` passed in is the count before this failure: with 3 at
  // time 1000, next_try becomes 1016 and the stored count 4.
  db_.query("UPDATE net_submissions SET attempts = attempts + 1, next_try = ?3 WHERE server = ?1 AND match_id = ?2")
      .bind(1, server_)
      .bind(2, matchId)
      .bind(3, now + retryPause(attempts))
      .run();
}

std::vector<std::int64_t> ClientFile::awaitingVerdict() {
  auto q = db_.query("SELECT match_id FROM net_submissions WHERE server = ?1 AND state = 'sent' LIMIT 20");
  q.bind(1, server_);
  std::vector<std::int64_t> ids;
  while (q.step()) ids.push_back(q.integer(0));
  return ids;
}

void ClientFile::markVerdict(std::int64_t matchId, const std::string& status, const std::string& reason) {
  // Any other status, such as a match still being checked, leaves the row 'sent', so
  // awaitingVerdict() lists it again.
  if (status != "verified" && status != "rejected") return;
  db_.query("UPDATE net_submissions SET state = ?3, reason = ?4 WHERE server = ?1 AND match_id = ?2")
      .bind(1, server_)
      .bind(2, matchId)
      .bind(3, status)
      .bind(4, reason)
      .run();
}

void ClientFile::retryNow() {
  // The attempt count is kept, so a row with 5 failures that fails again now waits 64 s, not 2.
  db_.query("UPDATE net_submissions SET next_try = 0 WHERE server = ?1 AND state = 'queued'").bind(1, server_).run();
}

int ClientFile::queued(int* attempts) {
  // max() over no rows is NULL, which coalesce turns into 0 attempts.
  auto q = db_.query("SELECT count(*), coalesce(max(attempts), 0) FROM net_submissions WHERE server = ?1 AND state = 'queued'");
  q.bind(1, server_);
  if (!q.step()) return 0;
  if (attempts) *attempts = static_cast<int>(q.integer(1));
  return static_cast<int>(q.integer(0));
}

void ClientFile::fillLobby(LobbyView& v, std::int64_t tournamentId, bool online) {
  const std::string me = identity().name;
  // Appended after whatever rows the caller has put in the view. Rank 0 marks them as having no
  // place on the board yet.
  auto pending = db_.query("SELECT score FROM net_submissions WHERE server = ?1 AND tournament_id = ?2 "
                           "AND state IN ('queued', 'sent') ORDER BY score DESC LIMIT 5");
  pending.bind(1, server_).bind(2, tournamentId);
  while (pending.step())
    v.results.push_back({.rank = 0, .name = me, .score = static_cast<int>(pending.integer(0)), .verified = false, .mine = true});
  // Not limited to the tournament shown, unlike the pending rows. The match id settles the order
  // of matches stored in the same second.
  auto last = db_.query("SELECT score, state FROM net_submissions WHERE server = ?1 AND state <> 'refused' "
                        "ORDER BY created_at DESC, match_id DESC LIMIT 1");
  last.bind(1, server_);
  if (last.step()) {
    v.last = static_cast<int>(last.integer(0));
    v.lastPending = last.text(1) == "queued" || last.text(1) == "sent";
  }
  // Counts 'queued' rows only, so scores already sent and awaiting a verdict do not read as
  // waiting.
  const int waiting = queued();
  // In English: the lobby says it in the player's language.
  if (!online) v.status = waiting ? phrase("Offline: scores waiting to be sent") : phrase("Offline");
  else if (waiting) v.status = phrase("Scores being sent");
  else v.status = phrase("Scores are checked by the tournament server");
}

}  // namespace ss::tournament
