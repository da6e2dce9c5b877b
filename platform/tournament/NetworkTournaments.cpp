#include "platform/tournament/NetworkTournaments.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "platform/tournament/EmbeddedTournaments.h"

namespace ss::tournament {

using nlohmann::json;

namespace {

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::unique_ptr<httplib::Client> client(const ServerAddress& s, int readSeconds) {
  auto c = std::make_unique<httplib::Client>(s.host, s.port);
  c->set_connection_timeout(2, 0);
  c->set_read_timeout(readSeconds, 0);
  c->set_write_timeout(readSeconds, 0);
  c->set_keep_alive(true);
  c->set_tcp_nodelay(true);
  return c;
}

std::optional<json> answer(const httplib::Result& r, int* status = nullptr) {
  if (status) *status = r ? r->status : -1;
  if (!r) return std::nullopt;
  json j = json::parse(r->body, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

bool createSchema(LocalDb& db) {
  return db.exec(R"sql(
CREATE TABLE IF NOT EXISTS net_identity (
  id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL, player_id INTEGER, token TEXT);
CREATE TABLE IF NOT EXISTS net_outbox (
  match_id INTEGER PRIMARY KEY, tournament_id INTEGER NOT NULL, score INTEGER NOT NULL, body TEXT NOT NULL,
  state TEXT NOT NULL DEFAULT 'queued' CHECK (state IN ('queued', 'sent', 'verified', 'rejected', 'refused')),
  attempts INTEGER NOT NULL DEFAULT 0, next_try INTEGER NOT NULL DEFAULT 0, reason TEXT, created_at INTEGER NOT NULL);
)sql");
}

struct Identity {
  std::string name, token;
};

Identity identity(LocalDb& db) {
  auto q = db.query("SELECT name, coalesce(token, '') FROM net_identity WHERE id = 1");
  if (!q.step()) return {};
  return {q.text(0), q.text(1)};
}

// Registers the chosen name with the server once, and keeps the token it gives.
// Both threads may ask: the lock and the second look make it happen once.
bool ensureRegistered(std::mutex& registering, LocalDb& db, httplib::Client& http, Identity& me) {
  if (!me.token.empty()) return true;
  std::lock_guard lock(registering);
  me = identity(db);
  if (!me.token.empty()) return true;
  if (me.name.empty()) return false;
  auto j = answer(http.Post("/v1/players", json{{"name", me.name}}.dump(), "application/json"));
  if (!j || !j->contains("token")) return false;
  me.token = (*j)["token"].get<std::string>();
  return db.query("UPDATE net_identity SET player_id = ?1, token = ?2 WHERE id = 1")
      .bind(1, (*j)["player_id"].get<std::int64_t>())
      .bind(2, me.token)
      .run();
}

// The tournament running now: (id, summary).
std::optional<std::pair<std::int64_t, TournamentSummary>> currentTournament(httplib::Client& http) {
  auto j = answer(http.Get("/v1/tournaments"));
  if (!j || !(*j)["tournaments"].is_array()) return std::nullopt;
  for (const json& t : (*j)["tournaments"]) {
    const std::int64_t at = t.value("now", now());
    if (t.value("starts_at", at + 1) > at) continue;
    return std::pair{t.value("id", std::int64_t{0}),
                     TournamentSummary{.name = t.value("name", std::string()),
                                       .secondsLeft = t.value("ends_at", at) - at,
                                       .entries = t.value("entries", 0)}};
  }
  return std::nullopt;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::parse(const std::string& url) {
  constexpr std::string_view scheme = "http://";
  if (url.rfind(scheme, 0) != 0) return std::nullopt;
  std::string rest = url.substr(scheme.size());
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  const auto colon = rest.rfind(':');
  ServerAddress a;
  a.host = rest.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = rest.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    a.port = std::stoi(port);
  } else {
    a.port = 80;
  }
  if (a.host.empty() || a.host.find('/') != std::string::npos || a.port < 1 || a.port > 65535) return std::nullopt;
  return a;
}

std::unique_ptr<NetworkTournaments> NetworkTournaments::open(const std::string& dbPath, ServerAddress server,
                                                             std::string& error) {
  auto db = LocalDb::open(dbPath, error);
  if (!db || !createSchema(*db)) {
    if (error.empty()) error = dbPath + " is not a tournament file this game can use";
    return nullptr;
  }
  // A new launch retries at once whatever is still waiting.
  db->exec("UPDATE net_outbox SET next_try = 0 WHERE state = 'queued'");
  return std::unique_ptr<NetworkTournaments>(new NetworkTournaments(dbPath, std::move(server), std::move(*db)));
}

NetworkTournaments::NetworkTournaments(std::string dbPath, ServerAddress server, LocalDb db)
    : dbPath_(std::move(dbPath)), server_(std::move(server)), db_(std::move(db)) {
  thread_ = std::thread([this] { loop(); });
  starter_ = std::thread([this] { startLoop(); });
}

NetworkTournaments::~NetworkTournaments() {
  {
    std::lock_guard lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
  starter_.join();
}

void NetworkTournaments::loop() {
  std::string error;
  std::optional<LocalDb> db;
  std::unique_lock lock(m_);
  while (!stop_) {
    const int wanted = roundsWanted_;
    lock.unlock();
    if (!db) db = LocalDb::open(dbPath_, error);  // tried again each round while the file is busy
    if (db) round(*db);
    lock.lock();
    roundsDone_ = std::max(roundsDone_, wanted);
    wake_.notify_all();
    wake_.wait_for(lock, std::chrono::seconds(2), [&] { return stop_ || roundsWanted_ > roundsDone_; });
  }
}

void NetworkTournaments::round(LocalDb& db) {
  auto http = client(server_, 5);
  Identity me = identity(db);
  const bool registered = ensureRegistered(registering_, db, *http, me);
  const auto current = currentTournament(*http);
  bool reached = current.has_value();

  // Send what waits, oldest first.
  if (registered) {
    auto due = db.query("SELECT match_id, body, attempts FROM net_outbox WHERE state = 'queued' AND next_try <= ?1 "
                        "ORDER BY created_at LIMIT 20");
    due.bind(1, now());
    std::vector<std::tuple<std::int64_t, std::string, std::int64_t>> items;
    while (due.step()) items.emplace_back(due.integer(0), due.text(1), due.integer(2));
    for (const auto& [matchId, body, attempts] : items) {
      int status = 0;
      auto j = answer(http->Put("/v1/matches/" + std::to_string(matchId) + "/submission", bearer(me.token), body,
                                "application/json"),
                      &status);
      if (status == 200 || status == 201) {
        const std::string state = j ? j->value("status", std::string("pending")) : "pending";
        db.query("UPDATE net_outbox SET state = ?2 WHERE match_id = ?1")
            .bind(1, matchId)
            .bind(2, state == "rejected" ? "rejected" : "sent")
            .run();
        reached = true;
      } else if (status == 404 || status == 409 || status == 410 || status == 400 || status == 422) {
        db.query("UPDATE net_outbox SET state = 'refused', reason = ?2 WHERE match_id = ?1")
            .bind(1, matchId)
            .bind(2, j ? j->value("error", std::string("refused")) : std::string("refused"))
            .run();
        reached = true;
      } else {
        // No answer, or the server is busy: wait 2, 4, 8 ... up to 300 seconds.
        const std::int64_t pause = std::min<std::int64_t>(300, std::int64_t{2} << std::min<std::int64_t>(attempts, 8));
        db.query("UPDATE net_outbox SET attempts = attempts + 1, next_try = ?2 WHERE match_id = ?1")
            .bind(1, matchId)
            .bind(2, now() + pause)
            .run();
      }
    }
    // Ask for the verdicts of what the server holds.
    auto sent = db.query("SELECT match_id FROM net_outbox WHERE state = 'sent' LIMIT 20");
    std::vector<std::int64_t> ids;
    while (sent.step()) ids.push_back(sent.integer(0));
    for (std::int64_t id : ids) {
      auto j = answer(http->Get("/v1/matches/" + std::to_string(id), bearer(me.token)));
      if (!j) continue;
      const std::string status = j->value("status", std::string());
      if (status == "verified" || status == "rejected")
        db.query("UPDATE net_outbox SET state = ?2, reason = ?3 WHERE match_id = ?1")
            .bind(1, id)
            .bind(2, status)
            .bind(3, j->value("reason", std::string()))
            .run();
    }
  }

  std::vector<ResultRow> top;
  std::optional<int> best;
  if (current) {
    auto j = answer(http->Get("/v1/tournaments/" + std::to_string(current->first) + "/leaderboard?limit=10",
                              me.token.empty() ? httplib::Headers{} : bearer(me.token)));
    if (j && (*j)["top"].is_array()) {
      const std::int64_t myRank = (*j)["me"].is_object() ? (*j)["me"].value("rank", std::int64_t{0}) : 0;
      for (const json& row : (*j)["top"])
        top.push_back({.rank = row.value("rank", 0),
                       .name = row.value("name", std::string()),
                       .score = row.value("score", 0),
                       .verified = true,
                       .mine = row.value("rank", std::int64_t{-1}) == myRank});
      if ((*j)["me"].is_object()) best = (*j)["me"].value("score", 0);
    }
  }
  std::lock_guard lock(m_);
  online_ = reached;
  if (current) {
    tournamentId_ = current->first;
    tournament_ = current->second;
    fetchedAt_ = now();
    top_ = std::move(top);
    myBest_ = best;
  } else if (reached) {
    tournament_.reset();
  }
}

void NetworkTournaments::syncNow() {
  std::unique_lock lock(m_);
  const int target = ++roundsWanted_;
  wake_.notify_all();
  wake_.wait(lock, [&] { return roundsDone_ >= target || stop_; });
}

int NetworkTournaments::queued(int* attempts) {
  auto q = db_.query("SELECT count(*), coalesce(max(attempts), 0) FROM net_outbox WHERE state = 'queued'");
  if (!q.step()) return 0;
  if (attempts) *attempts = static_cast<int>(q.integer(1));
  return static_cast<int>(q.integer(0));
}

void NetworkTournaments::startLoop() {
  std::string error;
  std::optional<LocalDb> db;
  std::unique_lock lock(m_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || startAsked_ > startTaken_; });
    if (stop_) return;
    const int ticket = startTaken_ = startAsked_;
    lock.unlock();
    MatchAnswer answer;
    if (!db) db = LocalDb::open(dbPath_, error);
    if (db) answer.match = beginMatchOn(*db, answer.why);
    else answer.why = "the tournament file cannot be opened";
    lock.lock();
    if (ticket == startAsked_) startAnswer_ = std::move(answer);  // else a newer request or a cancel came meanwhile
  }
}

bool NetworkTournaments::requestMatch(std::optional<std::uint64_t>) {
  {
    std::lock_guard lock(m_);
    ++startAsked_;
    startAnswer_.reset();
  }
  wake_.notify_all();
  return true;
}

std::optional<TournamentBackend::MatchAnswer> NetworkTournaments::takeMatchAnswer() {
  std::lock_guard lock(m_);
  return std::exchange(startAnswer_, std::nullopt);
}

void NetworkTournaments::cancelMatchRequest() {
  std::lock_guard lock(m_);
  ++startAsked_;  // the answer on its way belongs to no request now
  startTaken_ = startAsked_;
  startAnswer_.reset();
}

std::optional<MatchInfo> NetworkTournaments::beginMatch(std::optional<std::uint64_t>, std::string& why) {
  return beginMatchOn(db_, why);
}

std::optional<MatchInfo> NetworkTournaments::beginMatchOn(LocalDb& db, std::string& why) {
  // The seed is the server's to issue, so that every entrant's match can be checked.
  auto http = client(server_, 3);
  Identity me = identity(db);
  if (me.name.empty()) {
    why = "choose a player name first";
    return std::nullopt;
  }
  const auto current = currentTournament(*http);
  if (!current) {
    why = "the tournament server cannot be reached, or no tournament is running";
    return std::nullopt;
  }
  if (!ensureRegistered(registering_, db, *http, me)) {
    why = "the tournament server cannot be reached";
    return std::nullopt;
  }
  int status = 0;
  auto j = answer(http->Post("/v1/tournaments/" + std::to_string(current->first) + "/matches", bearer(me.token), "{}",
                             "application/json"),
                  &status);
  if (status != 201 || !j) {
    why = status < 0 ? "the tournament server cannot be reached" : "the server did not start a match";
    return std::nullopt;
  }
  {
    std::lock_guard lock(m_);
    tournamentId_ = current->first;
    tournament_ = current->second;
  }
  return MatchInfo{.matchId = (*j)["match_id"].get<std::uint64_t>(),
                   .seed = std::stoull((*j)["seed"].get<std::string>())};
}

bool NetworkTournaments::submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) {
  std::int64_t tid = 0;
  {
    std::lock_guard lock(m_);
    tid = tournamentId_;
  }
  const std::string body = json{{"score", score}, {"run", runFile}}.dump();
  // On disk before this returns; sent by the background thread.
  if (!db_.query("INSERT OR IGNORE INTO net_outbox (match_id, tournament_id, score, body, created_at) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)")
           .bind(1, static_cast<std::int64_t>(match.matchId))
           .bind(2, tid)
           .bind(3, score)
           .bind(4, body)
           .bind(5, now())
           .run()) {
    why = "the score cannot be stored on this device";
    return false;
  }
  {
    std::lock_guard lock(m_);
    ++roundsWanted_;
  }
  wake_.notify_all();
  return true;
}

LobbyView NetworkTournaments::lobby() {
  LobbyView v;
  const std::string me = playerName();
  std::int64_t tid = 0;
  bool online = false;
  {
    std::lock_guard lock(m_);
    if (tournament_) {
      v.tournament = *tournament_;
      v.tournament->secondsLeft = std::max<std::int64_t>(0, tournament_->secondsLeft - (now() - fetchedAt_));
    }
    v.results = top_;
    v.best = myBest_;
    tid = tournamentId_;
    online = online_;
  }
  auto pending = db_.query("SELECT score FROM net_outbox WHERE tournament_id = ?1 AND state IN ('queued', 'sent') "
                           "ORDER BY score DESC LIMIT 5");
  pending.bind(1, tid);
  while (pending.step())
    v.results.push_back({.rank = 0, .name = me, .score = static_cast<int>(pending.integer(0)), .verified = false, .mine = true});
  auto last = db_.query("SELECT score, state FROM net_outbox WHERE state <> 'refused' ORDER BY created_at DESC, match_id DESC LIMIT 1");
  if (last.step()) {
    v.last = static_cast<int>(last.integer(0));
    v.lastPending = last.text(1) == "queued" || last.text(1) == "sent";
  }
  const int waiting = queued();
  if (!online) v.status = waiting ? "Offline: " + std::to_string(waiting) + " score(s) waiting to be sent" : "Offline";
  else if (waiting) v.status = std::to_string(waiting) + " score(s) being sent";
  else v.status = "Scores are checked by the tournament server";
  return v;
}

std::string NetworkTournaments::playerName() { return identity(db_).name; }

bool NetworkTournaments::setPlayerName(const std::string& raw) {
  const auto name = cleanPlayerName(raw);
  if (!name) return false;
  // Chosen once: the server knows the player by the name given at registration.
  if (!identity(db_).token.empty()) return false;
  return db_.query("INSERT INTO net_identity (id, name) VALUES (1, ?1) ON CONFLICT (id) DO UPDATE SET name = excluded.name")
      .bind(1, *name)
      .run();
}

}  // namespace ss::tournament
