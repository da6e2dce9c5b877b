/*
 * Talks to the tournament server from three threads: one sends stored submissions and refreshes
 * what the lobby shows, one starts matches, one fetches run files. The game's calls raise a
 * counter under m_ and signal wake_; the threads leave their answers under the same mutex to be
 * picked up later. m_ is released while a request is out, so drawing the lobby does not wait for
 * the network. The two threads that need the client file open it for themselves, and registering_
 * keeps them from registering the name twice.
 */
#include "platform/tournament/NetworkTournaments.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "platform/tournament/ServerAnswers.h"
#include "engine/lang/Texts.h"

namespace ss::tournament {

namespace {

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

std::unique_ptr<httplib::Client> client(const ServerAddress& s, int readSeconds) {
  auto c = std::make_unique<httplib::Client>(s.url());
  if (s.tls) {
    c->enable_server_certificate_verification(true);
    if (!s.caFile.empty()) c->set_ca_cert_path(s.caFile);
  }
  // Two seconds to connect; readSeconds limits reads and writes alike. Callers pass 3 to start a
  // match, 5 for a sync round and 10 for a run file.
  c->set_connection_timeout(2, 0);
  c->set_read_timeout(readSeconds, 0);
  c->set_write_timeout(readSeconds, 0);
  c->set_keep_alive(true);
  c->set_tcp_nodelay(true);
  return c;
}

httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

// -1 stands for no response at all, and callers test for a status below zero before they blame the
// server's answer.
int statusOf(const httplib::Result& r) { return r ? r->status : -1; }

// Why a request got no answer, short enough for the lobby's one line.
std::string unanswered(const httplib::Result& r) {
  if (r.error() == httplib::Error::SSLServerVerification) return "the server's certificate is not trusted";
  if (r.error() == httplib::Error::SSLLoadingCerts) return "the certificate authority file cannot be read";
  return phrase("the server cannot be reached");
}
std::string bodyOf(const httplib::Result& r) { return r ? r->body : std::string(); }

// Registers the chosen name with the server once, and keeps the token it gives.
// Both threads may ask: the lock and the second look make it happen once.
bool ensureRegistered(std::mutex& registering, ClientFile& file, httplib::Client& http, ClientFile::Identity& me) {
  if (!me.token.empty()) return true;
  std::lock_guard lock(registering);
  // Whoever held the lock may have stored a token through another connection, so the caller's copy
  // in me can be out of date.
  me = file.identity();
  if (!me.token.empty()) return true;
  if (me.name.empty()) return false;
  const auto r = http.Post("/v1/players", answers::registration(me.name), "application/json");
  const auto got = answers::registered(bodyOf(r));
  if (!got) return false;
  me.token = got->second;
  // A token that cannot be stored counts as not registered, although me already holds it.
  return file.keepRegistration(got->first, got->second);
}

// A request without an answer gives an empty body, which does not parse, so it yields nullopt just
// as an answer without a started tournament does.
std::optional<answers::Current> currentTournament(httplib::Client& http) {
  return answers::currentTournament(bodyOf(http.Get("/v1/tournaments")));
}

}  // namespace

std::unique_ptr<NetworkTournaments> NetworkTournaments::open(const std::string& dbPath, ServerAddress server,
                                                             std::string& error) {
  auto file = ClientFile::open(dbPath, server.url(), error);
  if (!file) return nullptr;
  // A new launch retries at once whatever is still waiting.
  file->retryNow();
  // The constructor is private, so make_unique cannot call it.
  return std::unique_ptr<NetworkTournaments>(new NetworkTournaments(dbPath, std::move(server), std::move(*file)));
}

NetworkTournaments::NetworkTournaments(std::string dbPath, ServerAddress server, ClientFile file)
    : dbPath_(std::move(dbPath)), server_(std::move(server)), file_(std::move(file)) {
  // The threads start in the body, when the mutex, the counters and the file are already built.
  // They capture this, so the object must stay at its address until the destructor has joined
  // them.
  thread_ = std::thread([this] { loop(); });
  starter_ = std::thread([this] { startLoop(); });
  runFetcher_ = std::thread([this] { runLoop(); });
}

NetworkTournaments::~NetworkTournaments() {
  {
    // Set under m_, so that a thread between testing its condition and going to sleep cannot miss
    // the wake-up. Each join then waits until that thread has finished the work it is in.
    std::lock_guard lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
  starter_.join();
  runFetcher_.join();
}

void NetworkTournaments::loop() {
  std::string error;
  std::optional<ClientFile> file;
  std::unique_lock lock(m_);
  while (!stop_) {
    // Read before the round starts, so a request made during it is not counted as served. With
    // wanted at 3, a submit meanwhile raises roundsWanted_ to 4; roundsDone_ becomes 3, and the
    // wait below ends at once for another round.
    const int wanted = roundsWanted_;
    lock.unlock();
    if (!file) file = ClientFile::open(dbPath_, server_.url(), error);  // tried again each round while the file is busy
    if (file) round(*file);
    lock.lock();
    // Counted as done even when the file could not be opened, or syncNow() would wait on.
    roundsDone_ = std::max(roundsDone_, wanted);
    // The threads and syncNow() share one condition variable with different conditions, so all are
    // woken and each tests its own.
    wake_.notify_all();
    wake_.wait_for(lock, std::chrono::seconds(2), [&] { return stop_ || roundsWanted_ > roundsDone_; });
  }
}

// Called without m_ held and works on the calling thread's own connection. Results gather in
// locals and are published together at the end, so lobby() cannot see half of a round.
void NetworkTournaments::round(ClientFile& file) {
  auto http = client(server_, 5);
  ClientFile::Identity me = file.identity();
  const bool registered = ensureRegistered(registering_, file, *http, me);
  const auto current = currentTournament(*http);
  bool reached = current.has_value();

  // Send what waits, oldest first.
  if (registered) {
    for (const ClientFile::Due& item : file.due(now())) {
      const auto r = http->Put("/v1/matches/" + std::to_string(item.matchId) + "/submission", bearer(me.token), item.body,
                               "application/json");
      const int status = statusOf(r);
      if (status == 200 || status == 201) {
        // A submission can be accepted as a request and still be judged at once: the body's status
        // tells whether the run was rejected.
        file.markTaken(item.matchId, answers::status(r->body) == "rejected");
        reached = true;
      } else if (answers::refusedForGood(status)) {
        const std::string why = answers::reason(r->body);
        file.markRefused(item.matchId, why.empty() ? "refused" : why);
        reached = true;
      } else {
        file.markRetry(item.matchId, item.attempts, now());  // no answer, or the server is busy
      }
    }
    // Ask for the verdicts of what the server holds.
    for (std::int64_t id : file.awaitingVerdict()) {
      const auto r = http->Get("/v1/matches/" + std::to_string(id), bearer(me.token));
      // With another status the match keeps waiting for its verdict and is asked about again in a
      // later round.
      if (statusOf(r) == 200) file.markVerdict(id, answers::status(r->body), answers::reason(r->body));
    }
  }

  std::vector<ResultRow> top;
  std::optional<int> best;
  if (current) {
    // The token goes along when there is one, since the answer may then hold the player's own
    // best; without it the board is still read.
    const auto b = answers::board(bodyOf(http->Get("/v1/tournaments/" + std::to_string(current->id) + "/leaderboard?limit=10",
                                                   me.token.empty() ? httplib::Headers{} : bearer(me.token))));
    if (b) {
      top = b->top;
      best = b->best;
    }
  }
  std::lock_guard lock(m_);
  online_ = reached;
  if (current) {
    tournamentId_ = current->id;
    tournament_ = current->summary;
    fetchedAt_ = now();
    top_ = std::move(top);
    myBest_ = best;
  } else if (reached) {
    tournament_.reset();
  }
}

void NetworkTournaments::syncNow() {
  std::unique_lock lock(m_);
  // The new number is served only by a round that begins after this call, as one already running
  // took a lower number. Shutdown ends the wait too.
  const int target = ++roundsWanted_;
  wake_.notify_all();
  wake_.wait(lock, [&] { return roundsDone_ >= target || stop_; });
}

int NetworkTournaments::queued(int* attempts) { return file_.queued(attempts); }

void NetworkTournaments::startLoop() {
  std::string error;
  std::optional<ClientFile> file;
  std::unique_lock lock(m_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || startAsked_ > startTaken_; });
    if (stop_) return;
    // Taking the newest number folds requests made during an earlier start into one.
    const int ticket = startTaken_ = startAsked_;
    lock.unlock();
    MatchAnswer answer;
    if (!file) file = ClientFile::open(dbPath_, server_.url(), error);
    if (file) answer.match = beginMatchOn(*file, answer.why);
    else answer.why = phrase("the tournament file cannot be opened");
    lock.lock();
    // If ticket 3 is out when request 4 comes, the answer to 3 is dropped here and the wait above
    // ends at once, because 4 is greater than 3.
    if (ticket == startAsked_) startAnswer_ = std::move(answer);  // else a newer request or a cancel came meanwhile
  }
}

void NetworkTournaments::runLoop() {
  std::unique_lock lock(m_);
  while (true) {
    wake_.wait(lock, [&] { return stop_ || runTicket_ > runTaken_; });
    if (stop_) return;
    const int ticket = runTaken_ = runTicket_;
    // Copied under the same lock as the ticket, so the id and the number belong to one request.
    const std::uint64_t matchId = runAsked_;
    lock.unlock();
    // Anyone may fetch a verified run: no token goes with it. A run file is
    // about 70 KB, so it gets longer than the small answers.
    auto http = client(server_, 10);
    const auto r = http->Get("/v1/matches/" + std::to_string(matchId) + "/run");
    RunAnswer answer{.matchId = matchId};
    if (statusOf(r) == 200) answer.runFile = r->body;
    else answer.why = statusOf(r) < 0 ? phrase("The server cannot be reached") : phrase("The server has no verified run for this entry");
    lock.lock();
    if (ticket == runTicket_) runAnswer_ = std::move(answer);  // else a newer request came meanwhile
  }
}

bool NetworkTournaments::requestRun(std::uint64_t matchId) {
  {
    std::lock_guard lock(m_);
    runAsked_ = matchId;
    ++runTicket_;
    runAnswer_.reset();
  }
  wake_.notify_all();
  return true;
}

// Hands an answer over once and leaves the slot empty; nullopt means that nothing has arrived yet
// or that it was already taken.
std::optional<TournamentBackend::RunAnswer> NetworkTournaments::takeRunAnswer() {
  std::lock_guard lock(m_);
  return std::exchange(runAnswer_, std::nullopt);
}

// The wanted seed is ignored, as the server issues it. True means only that the request is queued:
// success or the reason for failure comes through takeMatchAnswer().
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
  // Raising both counters to the same number makes a running ticket stale without giving
  // startLoop() new work. From 3 and 3 they go to 4 and 4: ticket 3 no longer matches, and 4 is
  // not greater than 4.
  startTaken_ = startAsked_;
  startAnswer_.reset();
}

std::optional<MatchInfo> NetworkTournaments::beginMatch(std::optional<std::uint64_t>, std::string& why) {
  // Uses file_, the main thread's connection, so it must not be called from the worker threads.
  return beginMatchOn(file_, why);
}

std::optional<MatchInfo> NetworkTournaments::beginMatchOn(ClientFile& file, std::string& why) {
  // The seed is the server's to issue, so that every entrant's match can be checked.
  auto http = client(server_, 3);
  ClientFile::Identity me = file.identity();
  if (me.name.empty()) {
    why = phrase("choose a player name first");
    return std::nullopt;
  }
  const auto list = http->Get("/v1/tournaments");
  const auto current = answers::currentTournament(bodyOf(list));
  if (!current) {
    // Short: the lobby shows it on one line.
    why = statusOf(list) < 0 ? unanswered(list) : "no tournament is running";
    return std::nullopt;
  }
  if (!ensureRegistered(registering_, file, *http, me)) {
    why = phrase("the server cannot be reached");
    return std::nullopt;
  }
  const auto r = http->Post("/v1/tournaments/" + std::to_string(current->id) + "/matches", bearer(me.token), "{}",
                            "application/json");
  // Only a 201 with a readable body counts as a started match.
  const auto match = statusOf(r) == 201 ? answers::issuedMatch(r->body) : std::nullopt;
  if (!match) {
    if (statusOf(r) == 429) why = phrase("too many starts: try again in a moment");
    else why = statusOf(r) < 0 ? unanswered(r) : answers::matchRefused(statusOf(r));
    return std::nullopt;
  }
  // submit() files the score under this tournament id, so it is set before the match is handed
  // out.
  std::lock_guard lock(m_);
  tournamentId_ = current->id;
  tournament_ = current->summary;
  return match;
}

bool NetworkTournaments::submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) {
  std::int64_t tid = 0;
  {
    std::lock_guard lock(m_);
    // Copied out so that m_ is not held during the disk write below.
    tid = tournamentId_;
  }
  // On disk before this returns; sent by the background thread.
  if (!file_.enqueue(match.matchId, tid, score, answers::submission(score, runFile), now())) {
    why = phrase("the score cannot be stored on this device");
    return false;
  }
  {
    std::lock_guard lock(m_);
    // Ends the sync thread's two-second pause, so the score goes out at once.
    ++roundsWanted_;
  }
  wake_.notify_all();
  return true;
}

LobbyView NetworkTournaments::lobby() {
  LobbyView v;
  std::int64_t tid = 0;
  bool online = false;
  {
    std::lock_guard lock(m_);
    if (tournament_) {
      v.tournament = *tournament_;
      // Counts down between fetches: 600 seconds left, fetched 45 seconds ago, shows 555, and it
      // stops at 0.
      v.tournament->secondsLeft = std::max<std::int64_t>(0, tournament_->secondsLeft - (now() - fetchedAt_));
    }
    v.results = top_;
    v.best = myBest_;
    tid = tournamentId_;
    online = online_;
  }
  // The local file is read after m_ is released, so a slow disk does not hold up the threads.
  file_.fillLobby(v, tid, online);
  return v;
}

std::string NetworkTournaments::playerName() { return file_.identity().name; }

bool NetworkTournaments::setPlayerName(const std::string& name) { return file_.setName(name); }

}  // namespace ss::tournament
