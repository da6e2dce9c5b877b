/*
 * Talks to the tournament server through chained callbacks on the page's event loop. poll() starts
 * one background round at a time: it reads the current tournament, registers the player if needed,
 * sends the due scores, asks for verdicts and ends with the board. Play and watching run beside
 * it, each leaving an answer that a take method hands over once. Scores go through ClientFile
 * first, so submit() does not depend on the network. lobby() sends nothing and shows what the last
 * requests left behind.
 */
#include "platform/tournament/FetchTournaments.h"

#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/tournament/BrowserFetch.h"
#include "engine/lang/Texts.h"

namespace ss::tournament {
namespace {

constexpr int kTimeoutMs = 5000;
constexpr double kRoundSeconds = 2.0;

// Wall time, because its values are written to the file and compared after a relaunch.
// clockSeconds() only spaces the rounds within one page's life.
std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }
double clockSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace

std::unique_ptr<FetchTournaments> FetchTournaments::open(const std::string& dbPath, const std::string& origin,
                                                         std::string& error) {
  auto file = ClientFile::open(dbPath, origin, error);
  if (!file) return nullptr;
  file->retryNow();  // a new launch tries at once what waits
  return std::unique_ptr<FetchTournaments>(new FetchTournaments(origin, std::move(*file)));
}

FetchTournaments::FetchTournaments(std::string origin, ClientFile file)
    : origin_(std::move(origin)), file_(std::move(file)) {}

// Lowered before the members are destroyed. The callbacks hold a bare `this`, so request() must
// see this flag before it runs one.
FetchTournaments::~FetchTournaments() { *alive_ = false; }

void FetchTournaments::request(const std::string& method, const std::string& path, const std::string& body, Reply done) {
  // Held weakly, so a reply still under way does not keep the flag alive after this object is
  // gone.
  std::weak_ptr<bool> alive = alive_;
  browserFetch(method, origin_ + path, file_.identity().token, body, kTimeoutMs,
               [alive, done = std::move(done)](FetchReply reply) {
                 if (const auto a = alive.lock(); a && *a) done(reply);
               });
}

// May call `done` before it returns, when the token is already stored or no name was chosen;
// otherwise `done` runs with the reply.
void FetchTournaments::ensureRegistered(std::function<void(bool)> done) {
  const ClientFile::Identity me = file_.identity();
  if (!me.token.empty()) return done(true);
  if (me.name.empty()) return done(false);
  waitingForRegistration_.push_back(std::move(done));
  // One registration at a time: Play and the background round can both get here, and the second
  // only joins the waiting list.
  if (registering_) return;
  registering_ = true;
  request("POST", "/v1/players", answers::registration(me.name), [this](const FetchReply& r) {
    const auto got = r.status == 201 ? answers::registered(r.body) : std::nullopt;
    const bool ok = got && file_.keepRegistration(got->first, got->second);
    // Cleared, and the list emptied, before the waiters run, so a waiter that calls
    // ensureRegistered() again starts afresh. After a failure the next caller sends a new request.
    registering_ = false;
    for (auto& waiter : std::exchange(waitingForRegistration_, {})) waiter(ok);
  });
}

// ---- the background round: register, the tournament, send, verdicts, board

void FetchTournaments::poll() {
  // A wanted round skips the pause but not a round still running; two at once would send the same
  // queued rows twice.
  if (roundRunning_ || (!roundWanted_ && clockSeconds() < nextRound_)) return;
  beginRound();
}

void FetchTournaments::beginRound() {
  roundRunning_ = true;
  // Cleared at the start, not the end: a score submitted during the round sets it again, and
  // another round follows without the pause.
  roundWanted_ = false;
  reached_ = false;
  current_.reset();
  request("GET", "/v1/tournaments", "", [this](const FetchReply& r) {
    current_ = r.status == 200 ? answers::currentTournament(r.body) : std::nullopt;
    // Any HTTP status counts as reached, even an error; only -1, no answer, does not.
    reached_ = r.status > 0;
    ensureRegistered([this](bool registered) {
      // Without a token the scores stay queued, untouched, for a later round.
      if (!registered) return finishRound();
      sendDue(file_.due(now()), 0);
    });
  });
}

void FetchTournaments::sendDue(std::vector<ClientFile::Due> items, std::size_t next) {
  // Read only after the last send, so scores taken in this round are asked about in the same
  // round.
  if (next >= items.size()) return askVerdicts(file_.awaitingVerdict(), 0);
  // A copy, because the list is moved into the callback in the same call that reads the body, and
  // the order in which arguments are evaluated is not fixed.
  const ClientFile::Due item = items[next];
  request("PUT", "/v1/matches/" + std::to_string(item.matchId) + "/submission", item.body,
          [this, items = std::move(items), next, item](const FetchReply& r) mutable {
            if (r.status == 200 || r.status == 201) {
              file_.markTaken(item.matchId, answers::status(r.body) == "rejected");
              reached_ = true;
            } else if (answers::refusedForGood(r.status)) {
              const std::string why = answers::reason(r.body);
              file_.markRefused(item.matchId, why.empty() ? "refused" : why);
              reached_ = true;
            } else {
              file_.markRetry(item.matchId, item.attempts, now());  // no answer, or the server is busy
            }
            // The next item goes out only after this one's outcome is stored, whatever it was. One
            // failed send does not stop the rest.
            sendDue(std::move(items), next + 1);
          });
}

void FetchTournaments::askVerdicts(std::vector<std::int64_t> ids, std::size_t next) {
  if (next >= ids.size()) return finishRound();
  const std::int64_t id = ids[next];
  request("GET", "/v1/matches/" + std::to_string(id), "", [this, ids = std::move(ids), next, id](const FetchReply& r) mutable {
    // Any other answer leaves the row as it is, to be asked about in a later round.
    if (r.status == 200) file_.markVerdict(id, answers::status(r.body), answers::reason(r.body));
    askVerdicts(std::move(ids), next + 1);
  });
}

void FetchTournaments::finishRound() {
  // Each way out of a round goes through this step: if roundRunning_ stayed true, poll() would
  // never start another one.
  auto done = [this](std::optional<answers::Board> board) {
    online_ = reached_;
    if (current_) {
      tournamentId_ = current_->id;
      tournament_ = current_->summary;
      fetchedAt_ = now();
      // If the board request fails, the old rows are cleared, so the lobby does not show them
      // under a newly read tournament.
      top_ = board ? board->top : std::vector<ResultRow>{};
      myBest_ = board ? board->best : std::nullopt;
    } else if (reached_) {
      // Dropped only when the server was reached and gave no tournament. While offline, the last
      // known one stays in the lobby.
      tournament_.reset();
    }
    roundRunning_ = false;
    // The pause counts from the end of the round, so slow rounds do not follow each other without
    // a gap.
    nextRound_ = clockSeconds() + kRoundSeconds;
  };
  if (!current_) return done(std::nullopt);
  request("GET", "/v1/tournaments/" + std::to_string(current_->id) + "/leaderboard?limit=10", "",
          [done](const FetchReply& r) { done(r.status == 200 ? answers::board(r.body) : std::nullopt); });
}

// ---- Play: the tournament, the registration, a match of the server's issuing

std::optional<MatchInfo> FetchTournaments::beginMatch(std::optional<std::uint64_t>, std::string& why) {
  why = "the browser starts matches only asynchronously";
  return std::nullopt;
}

bool FetchTournaments::requestMatch(std::optional<std::uint64_t>) {
  // Numbers the request so that late replies can be told apart: if this is 1 and a cancel makes
  // the counter 2, answerStart() drops the answer for 1.
  const int ticket = ++startTicket_;
  startAnswer_.reset();
  if (file_.identity().name.empty()) {
    // Still returns true: the refusal reaches the caller through takeMatchAnswer(), like any other
    // outcome.
    answerStart(ticket, {.match = std::nullopt, .why = phrase("choose a player name first")});
    return true;
  }
  request("GET", "/v1/tournaments", "", [this, ticket](const FetchReply& r) {
    const auto current = r.status == 200 ? answers::currentTournament(r.body) : std::nullopt;
    if (!current)
      return answerStart(ticket, {.match = std::nullopt,
                                  .why = r.status < 0 ? phrase("the server cannot be reached") : phrase("no tournament is running")});
    ensureRegistered([this, ticket, current](bool registered) {
      if (!registered) return answerStart(ticket, {.match = std::nullopt, .why = phrase("the server cannot be reached")});
      request("POST", "/v1/tournaments/" + std::to_string(current->id) + "/matches", "{}",
              [this, ticket, current](const FetchReply& m) {
                auto match = m.status == 201 ? answers::issuedMatch(m.body) : std::nullopt;
                if (!match)
                  return answerStart(ticket, {.match = std::nullopt, .why = answers::matchRefused(m.status)});
                // submit() files the score under this id, so it is set before the match is handed
                // over and need not wait for a background round.
                tournamentId_ = current->id;
                tournament_ = current->summary;
                answerStart(ticket, {.match = match, .why = ""});
              });
    });
  });
  return true;
}

void FetchTournaments::answerStart(int ticket, MatchAnswer answer) {
  if (ticket == startTicket_) startAnswer_ = std::move(answer);  // else a newer request or a cancel came meanwhile
}

std::optional<TournamentBackend::MatchAnswer> FetchTournaments::takeMatchAnswer() {
  return std::exchange(startAnswer_, std::nullopt);
}

void FetchTournaments::cancelMatchRequest() {
  // The request itself is not stopped; moving the counter on makes its reply count for nothing.
  ++startTicket_;
  startAnswer_.reset();
}

// ---- watching: a verified entry's run file

bool FetchTournaments::requestRun(std::uint64_t matchId) {
  // A counter of its own, so asking for a run does not disturb a Play request under way.
  const int ticket = ++runTicket_;
  runAnswer_.reset();
  request("GET", "/v1/matches/" + std::to_string(matchId) + "/run", "", [this, ticket, matchId](const FetchReply& r) {
    if (ticket != runTicket_) return;  // a newer request came meanwhile
    RunAnswer a{.matchId = matchId};
    if (r.status == 200) a.runFile = r.body;
    else a.why = r.status < 0 ? phrase("The server cannot be reached") : phrase("The server has no verified run for this entry");
    runAnswer_ = std::move(a);
  });
  return true;
}

std::optional<TournamentBackend::RunAnswer> FetchTournaments::takeRunAnswer() { return std::exchange(runAnswer_, std::nullopt); }

// ---- scores and the lobby

bool FetchTournaments::submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) {
  // The row must be on disk before success is reported, because sending happens later and may take
  // several launches.
  if (!file_.enqueue(match.matchId, tournamentId_, score, answers::submission(score, runFile), now())) {
    why = phrase("the score cannot be stored on this device");
    return false;
  }
  roundWanted_ = true;  // sent on the next frame's poll
  return true;
}

LobbyView FetchTournaments::lobby() {
  LobbyView v;
  if (tournament_) {
    v.tournament = *tournament_;
    // The stored value is as old as the last fetch: 600 s left, read 45 s ago, shows 555. It stops
    // at 0 until a new round brings the next tournament.
    v.tournament->secondsLeft = std::max<std::int64_t>(0, tournament_->secondsLeft - (now() - fetchedAt_));
  }
  v.results = top_;
  v.best = myBest_;
  // Comes last, since it appends the pending rows to the results, which the assignment of top_
  // would otherwise overwrite.
  file_.fillLobby(v, tournamentId_, online_);
  return v;
}

std::string FetchTournaments::playerName() { return file_.identity().name; }

bool FetchTournaments::setPlayerName(const std::string& name) { return file_.setName(name); }

}  // namespace ss::tournament
