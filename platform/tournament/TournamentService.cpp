// The local tournament service: one process-wide service state behind a static API,
// because the game reaches the service the way it would reach an external client kit.
#include "platform/tournament/TournamentService.h"

#include <algorithm>
#include <utility>

namespace ss {
namespace {

// The default-constructed value is the reset state: beginReplay, endReplay and resetForTests
// assign a fresh one in place, so a new field needs an initialiser that suits a reset.
struct ServiceState {
  TournamentService::Config config;
  Rng local{0};
  Rng shared{0};
  std::optional<MatchInfo> match;  // set while a match is in progress
  // The highest match id begun so far; without a back end the next match takes this plus one.
  std::uint64_t matchCounter = 0;
  std::shared_ptr<TournamentReceiver> receiver;
  std::function<void()> screenHost;
  TournamentService::RunSource runSource;
  // Not owned: whoever sets it keeps it alive until setBackend replaces it or a reset clears it.
  TournamentBackend* backend = nullptr;
  bool finishedMatch = false;
  std::vector<TournamentService::Submission> submissions;
  // Outcomes of submitFinalScore, held until pump runs them in the order they were queued.
  std::vector<std::function<void()>> pending;
  std::optional<std::string> failNext;
  // The lobby's Play, while the back end's answer is on its way.
  bool startWaiting = false;
  // Both callbacks belong to the waiting request: whatever clears startWaiting empties them too.
  std::function<void()> onStarted;
  std::function<void(std::string)> onStartFailed;
};

ServiceState& service() {
  static ServiceState state;
  return state;
}

// The same base and id give the same seed. The multiplier is odd, so under wrapping 64-bit
// arithmetic two different ids never give the same x for one base.
std::uint64_t derivedMatchSeed(std::uint64_t base, std::uint64_t matchId) {
  std::uint64_t x = base ^ (matchId * 0xD1B54A32D192ED03ULL);
  return splitMix64(x);
}

void openScreens() {
  // A copy, so a host that replaces itself while loading the lobby stays alive for the call.
  if (auto host = service().screenHost) host();
}

// Needs a match in progress, since it reads the id and seed from it. Callers therefore record
// first and reset or replace the match afterwards.
void record(TournamentService::Submission::Kind kind, int score) {
  ServiceState& s = service();
  s.submissions.push_back({.matchId = s.match->matchId, .seed = s.match->seed, .score = score, .kind = kind});
}

// The issued match begins: the old one (if any) is left unfinished, the
// shared sequence is seeded, and the receiver loads the kitchen.
void begin(const MatchInfo& next) {
  ServiceState& s = service();
  if (s.match) {  // a new Play leaves the old match unfinished
    if (s.backend) s.backend->abandon(*s.match);
    record(TournamentService::Submission::Kind::Aborted, 0);
  }
  // Never goes down: with the counter at 5, an issued id of 3 leaves it at 5, and the next local
  // match is 6.
  s.matchCounter = std::max(s.matchCounter, next.matchId);
  s.shared.seed(next.seed);
  s.match = next;
  // Copies keep the receiver alive even if its callback launches a new lobby.
  const MatchInfo info = *s.match;
  // Runs last, so whatever the receiver draws or asks during the call already belongs to the new
  // match.
  if (auto receiver = s.receiver) receiver->onMatchBegin(info);
}

// Only accepted submissions count; an Aborted or ResultsShown record with the same id does not
// block a score.
bool alreadySubmitted(std::uint64_t matchId) {
  const auto& list = service().submissions;
  return std::any_of(list.begin(), list.end(), [&](const TournamentService::Submission& sub) {
    return sub.matchId == matchId && sub.kind == TournamentService::Submission::Kind::Submitted;
  });
}

}  // namespace

float TournamentService::sharedRandomValue() {
  ServiceState& s = service();
  // Draws outside a match come from the local generator and leave the shared sequence where it
  // was.
  return s.match ? s.shared.value01() : s.local.value01();
}

// An integer or a float uses up one shared draw, so the order of calls matters: an extra call
// shifts every later value of the match.
int TournamentService::sharedRandomInt(int min, int max) { return intInRange(sharedRandomValue(), min, max); }

float TournamentService::sharedRandomFloat(float min, float max) {
  return floatInRange(sharedRandomValue(), min, max);
}

// Either callback runs from pump, never from inside this call. An accepted score leaves the match
// in progress; showResultsWithScore, among others, ends it.
void TournamentService::submitFinalScore(int score, std::function<void()> onSuccess,
                                         std::function<void(std::string)> onFailure) {
  ServiceState& s = service();
  // Decided now, delivered on pump: the outcome must not depend on what happens in between.
  std::optional<std::string> failure;
  // A forced failure comes before the other checks and is used up by one call, even when no match
  // is running.
  if (s.failNext) {
    failure = std::move(*s.failNext);
    s.failNext.reset();
  } else if (!s.match) {
    failure = "no tournament match in progress";
  } else if (alreadySubmitted(s.match->matchId)) {
    failure = "score already submitted for this match";
  }

  if (!failure && s.backend) {
    // The back end is asked only after the checks above pass. A missing run source or run does not
    // stop the submission: the back end gets an empty string and decides.
    std::optional<std::string> run = s.runSource ? s.runSource(s.match->matchId) : std::nullopt;
    std::string why;
    if (!s.backend->submit(*s.match, score, run.value_or(std::string()), why)) failure = why.empty() ? "not taken" : why;
  }
  if (failure) {
    // Mutable because the reason is moved out when the callback runs, which happens once.
    s.pending.push_back([cb = std::move(onFailure), reason = std::move(*failure)]() mutable {
      if (cb) cb(std::move(reason));
    });
    return;
  }
  // Recorded now, not on pump, so a second submission in the same frame is already refused.
  record(Submission::Kind::Submitted, score);
  s.finishedMatch = true;
  s.pending.push_back([cb = std::move(onSuccess)] {
    if (cb) cb();
  });
}

// Ends the match without abandoning it at the back end. With no match it records nothing and just
// opens the screens.
void TournamentService::showResultsWithScore(int score) {
  ServiceState& s = service();
  if (s.match) {
    record(Submission::Kind::ResultsShown, score);
    s.finishedMatch = true;
    s.match.reset();
  }
  openScreens();
}

void TournamentService::returnToLobby() {
  service().match.reset();
  openScreens();
}

void TournamentService::launchLobby(std::shared_ptr<TournamentReceiver> receiver) {
  service().receiver = std::move(receiver);
  openScreens();
}

// The back end and the record both read the match, so it is reset only after them, and before the
// screens open.
void TournamentService::abortCurrentMatch() {
  ServiceState& s = service();
  if (s.match) {
    if (s.backend) s.backend->abandon(*s.match);
    record(Submission::Kind::Aborted, 0);
    s.match.reset();
  }
  openScreens();
}

// Restarts the local sequence from its seed. The match seed base is read only when a local match
// starts, so a running match keeps its seed.
void TournamentService::configure(Config config) {
  ServiceState& s = service();
  s.config = config;
  s.local.seed(config.localSeed);
}

void TournamentService::setRunSource(RunSource source) { service().runSource = std::move(source); }

void TournamentService::setScreenHost(std::function<void()> openScreensFn) {
  service().screenHost = std::move(openScreensFn);
}

bool TournamentService::startMatch(std::optional<std::uint64_t> seed) {
  std::string why;
  return startMatch(seed, why);
}

bool TournamentService::startMatch(std::optional<std::uint64_t> seed, std::string& why) {
  ServiceState& s = service();
  MatchInfo next;
  if (s.backend) {
    const auto issued = s.backend->beginMatch(seed, why);
    if (!issued) return false;
    next = *issued;
  } else {
    // The counter itself moves in begin: from 0, the first match gets id 1 and the next id 2. A
    // wanted seed replaces the derived one, but the id still advances.
    next.matchId = s.matchCounter + 1;
    next.seed = seed.value_or(derivedMatchSeed(s.config.matchSeedBase, next.matchId));
  }
  begin(next);
  return true;
}

// Started and Failed are final answers, and neither callback is called for them. Only Waiting
// keeps the callbacks, for pump to call one when the answer arrives.
TournamentService::StartResult TournamentService::requestMatch(std::optional<std::uint64_t> seed, std::string& why,
                                                               std::function<void()> onStarted,
                                                               std::function<void(std::string)> onFailed) {
  ServiceState& s = service();
  // The earlier request stands, with its own callbacks; those passed now are dropped.
  if (s.startWaiting) return StartResult::Waiting;
  if (!s.backend || !s.backend->requestMatch(seed)) return startMatch(seed, why) ? StartResult::Started : StartResult::Failed;
  s.startWaiting = true;
  s.onStarted = std::move(onStarted);
  s.onStartFailed = std::move(onFailed);
  return StartResult::Waiting;
}

bool TournamentService::matchRequestWaiting() { return service().startWaiting; }

// Neither callback is called after a cancel.
void TournamentService::cancelMatchRequest() {
  ServiceState& s = service();
  if (!s.startWaiting) return;
  s.startWaiting = false;
  s.onStarted = nullptr;
  s.onStartFailed = nullptr;
  if (s.backend) s.backend->cancelMatchRequest();
}

// Reading clears the flag, so one finished match is reported once.
bool TournamentService::takeFinishedMatch() { return std::exchange(service().finishedMatch, false); }

void TournamentService::setBackend(TournamentBackend* backend) {
  ServiceState& s = service();
  // A request waiting on the old back end will never be answered.
  s.startWaiting = false;
  s.onStarted = nullptr;
  s.onStartFailed = nullptr;
  s.backend = backend;
}

TournamentBackend* TournamentService::backend() { return service().backend; }

LobbyView TournamentService::lobby() {
  ServiceState& s = service();
  if (s.backend) return s.backend->lobby();
  LobbyView view;
  view.tournament = TournamentSummary{.name = "Practice", .secondsLeft = 0, .entries = 0};
  for (const auto& sub : s.submissions) {
    // An aborted match is recorded with score 0, which would otherwise show as the last score.
    if (sub.kind == Submission::Kind::Aborted) continue;
    view.last = sub.score;
    // The first score is its own best; after 300 and then 200, best is 300 and last is 200.
    view.best = std::max(view.best.value_or(sub.score), sub.score);
    ++view.tournament->entries;
  }
  view.status = "Scores of this session only";
  return view;
}

void TournamentService::exitLobby() {
  if (auto receiver = service().receiver) receiver->onLobbyExit();
}

void TournamentService::enterProgressionRoom() {
  if (auto receiver = service().receiver) receiver->onProgressionRoom();
}

void TournamentService::pump() {
  ServiceState& s = service();
  if (TournamentBackend* b = s.backend) {
    b->poll();
    if (s.startWaiting) {
      if (auto answer = b->takeMatchAnswer()) {
        // The request is cleared before any callback runs, so a callback can ask for another match
        // at once.
        s.startWaiting = false;
        auto started = std::exchange(s.onStarted, nullptr);
        auto failed = std::exchange(s.onStartFailed, nullptr);
        if (answer->match) {
          // The receiver hears of the match first, then the requester's callback.
          begin(*answer->match);
          if (started) started();
        } else if (failed) {
          failed(answer->why.empty() ? "no match could be started" : answer->why);
        }
      }
    }
  }
  // Callbacks queued while delivering wait for the next pump, so one pump is bounded.
  std::vector<std::function<void()>> batch;
  // Iterating a local batch also keeps the loop valid if a callback resets the service.
  batch.swap(service().pending);
  for (auto& callback : batch) callback();
}

bool TournamentService::matchInProgress() { return service().match.has_value(); }

std::optional<MatchInfo> TournamentService::currentMatch() { return service().match; }

// A reference to the live list: a later record may move its elements, and a reset empties it.
const std::vector<TournamentService::Submission>& TournamentService::submissions() {
  return service().submissions;
}

Rng& TournamentService::localGenerator() { return service().local; }

// Starts from a blank service, so no back end, receiver or queued callback from before is touched
// by the replay. The match is set directly, without begin, and no receiver is called.
void TournamentService::beginReplay(const MatchInfo& match) {
  ServiceState& s = service();
  s = ServiceState{};
  s.shared.seed(match.seed);
  s.match = match;
  s.matchCounter = match.matchId;
}

// Nothing from before the replay comes back: back end, receiver, screen host and configuration
// must be set again.
void TournamentService::endReplay() { service() = ServiceState{}; }

void TournamentService::resetForTests() { service() = ServiceState{}; }

void TournamentService::failNextSubmission(std::string reason) { service().failNext = std::move(reason); }

}  // namespace ss
