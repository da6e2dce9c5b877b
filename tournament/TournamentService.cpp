// The local tournament service, one per engine.
#include "tournament/TournamentService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/lang/Texts.h"

namespace ss {
namespace {

// The multiplier is odd, so under 64-bit wraparound two different match ids never give the same
// mixed value for one base. The same base and id always give the same seed.
std::uint64_t derivedMatchSeed(std::uint64_t base, std::uint64_t matchId) {
  std::uint64_t x = base ^ (matchId * 0xD1B54A32D192ED03ULL);
  return splitMix64(x);
}

}  // namespace

// The lookup comes first, so every later call for this engine gets the instance that the first
// call added.
TournamentService& TournamentService::of(Engine& engine) {
  if (TournamentService* s = engine.service<TournamentService>()) return *s;
  return engine.addService<TournamentService>();
}

void TournamentService::openScreens() {
  // A copy, so a host that replaces itself while loading the lobby stays alive for the call.
  if (auto host = s_.screenHost) host();
}

// Reads the running match without a check: callers make sure one is set, and call this before they
// reset or replace it.
void TournamentService::record(Submission::Kind kind, int score) {
  State& s = s_;
  s.submissions.push_back({.matchId = s.match->matchId, .seed = s.match->seed, .score = score, .kind = kind});
}

// The issued match begins: the old one (if any) is left unfinished, the
// shared sequence is seeded, and the receiver loads the kitchen.
void TournamentService::begin(const MatchInfo& next) {
  State& s = s_;
  if (s.match) {  // a new Play leaves the old match unfinished
    if (s.backend) s.backend->abandon(*s.match);
    record(Submission::Kind::Aborted, 0);
  }
  // Ids issued by a back end need not follow the local count. Taking the larger keeps the counter
  // from going back: at 5, an issued 9 moves it to 9 and the next local id is 10, while an issued
  // 3 leaves it at 5.
  s.matchCounter = std::max(s.matchCounter, next.matchId);
  s.shared.seed(next.seed);
  s.match = next;
  // Copies keep the receiver alive even if its callback launches a new lobby.
  const MatchInfo info = *s.match;
  // Called last, when the seed and the match are in place, so the receiver can already draw from
  // the shared sequence.
  if (auto receiver = s.receiver) receiver->onMatchBegin(info);
}

// Only an accepted submission counts. Records of shown results or of an abort do not block a
// score.
bool TournamentService::alreadySubmitted(std::uint64_t matchId) const {
  const auto& list = s_.submissions;
  return std::any_of(list.begin(), list.end(), [&](const TournamentService::Submission& sub) {
    return sub.matchId == matchId && sub.kind == Submission::Kind::Submitted;
  });
}

// During a match each draw moves the shared sequence on, so an extra draw in one code path changes
// every later value of that match. Draws that need not match between entrants belong on
// localGenerator().
float TournamentService::sharedRandomValue() {
  State& s = s_;
  return s.match ? s.shared.value01() : s.local.value01();
}

// The value is drawn before the range is looked at, so even an empty range uses up one step of the
// sequence.
int TournamentService::sharedRandomInt(int min, int max) { return intInRange(sharedRandomValue(), min, max); }

float TournamentService::sharedRandomFloat(float min, float max) {
  return floatInRange(sharedRandomValue(), min, max);
}

void TournamentService::submitFinalScore(int score, std::function<void()> onSuccess,
                                         std::function<void(std::string)> onFailure) {
  State& s = s_;
  // Decided now, delivered on pump: the outcome must not depend on what happens in between.
  std::optional<std::string> failure;
  // An armed failure wins over the other checks and is used up even when no match is running.
  // Moving the text out leaves the optional engaged, so the reset is what disarms it.
  if (s.failNext) {
    failure = std::move(*s.failNext);
    s.failNext.reset();
  } else if (!s.match) {
    failure = "no tournament match in progress";
  } else if (alreadySubmitted(s.match->matchId)) {
    failure = "score already submitted for this match";
  }

  // No failure so far means that a match is running, so it can be dereferenced here. A missing run
  // file is passed on as an empty string, and the back end decides whether it takes the score.
  if (!failure && s.backend) {
    std::optional<std::string> run = s.runSource ? s.runSource(s.match->matchId) : std::nullopt;
    std::string why;
    if (!s.backend->submit(*s.match, score, run.value_or(std::string()), why)) failure = why.empty() ? "not taken" : why;
  }
  if (failure) {
    // The lambda is mutable because it moves the reason out when it runs, which is sound as each
    // queued callback is called once.
    s.pending.push_back([cb = std::move(onFailure), reason = std::move(*failure)]() mutable {
      if (cb) cb(std::move(reason));
    });
    return;
  }
  // Recorded only once the back end, if there is one, has taken the score, so a refused score can
  // be submitted again. The match stays set, and this record is what turns down a second
  // submission.
  record(Submission::Kind::Submitted, score);
  s.finishedMatch = true;
  s.pending.push_back([cb = std::move(onSuccess)] {
    if (cb) cb();
  });
}

// The back end is not told of this score. Without a running match nothing is recorded and only the
// screens open.
void TournamentService::showResultsWithScore(int score) {
  State& s = s_;
  if (s.match) {
    record(Submission::Kind::ResultsShown, score);
    s.finishedMatch = true;
    s.match.reset();
  }
  openScreens();
}

// Unlike abortCurrentMatch(), this adds no record and does not tell the back end. A finished flag
// set by an earlier submission survives for the lobby to take.
void TournamentService::returnToLobby() {
  s_.match.reset();
  openScreens();
}

void TournamentService::launchLobby(std::shared_ptr<TournamentReceiver> receiver) {
  // Stored before the screens open, so anything they report while opening reaches the new
  // receiver.
  s_.receiver = std::move(receiver);
  openScreens();
}

void TournamentService::abortCurrentMatch() {
  State& s = s_;
  if (s.match) {
    if (s.backend) s.backend->abandon(*s.match);
    record(Submission::Kind::Aborted, 0);
    s.match.reset();
  }
  openScreens();
}

void TournamentService::configure(Config config) {
  State& s = s_;
  s.config = config;
  // Restarts the local sequence from its beginning; a running match's shared sequence is
  // untouched.
  s.local.seed(config.localSeed);
}

void TournamentService::setRunSource(RunSource source) { s_.runSource = std::move(source); }

void TournamentService::setScreenHost(std::function<void()> openScreensFn) {
  s_.screenHost = std::move(openScreensFn);
}

void TournamentService::setWatchHost(WatchHost host) { s_.watchHost = std::move(host); }

std::string TournamentService::watchOwnRun(std::uint64_t matchId, const std::string& title) {
  if (!s_.watchHost) return phrase("Watching is not available here");
  const auto run = s_.runSource ? s_.runSource(matchId) : std::nullopt;
  if (!run) return phrase("This match was not recorded");
  return s_.watchHost(*run, title);
}

void TournamentService::setSeriesHost(SeriesHost host) { s_.seriesHost = std::move(host); }

void TournamentService::requestLeaderSeries(std::uint64_t thisMatch) {
  State& s = s_;
  // The old line goes first, so each early return below leaves an empty series, not one from an
  // earlier match.
  s.leaderSeries.clear();
  s.leaderWaiting = false;
  if (!s.seriesHost || !s.backend) return;
  const LobbyView v = s.backend->lobby();
  // The top row is used only if it is verified, has a nonzero match id and is not the match just
  // played.
  if (v.results.empty() || !v.results.front().verified || v.results.front().matchId == 0 ||
      v.results.front().matchId == thisMatch)
    return;
  if (!s.backend->requestRun(v.results.front().matchId)) return;
  s.leaderWaiting = true;
  s.leaderMatch = v.results.front().matchId;
}

void TournamentService::watchEntry(std::uint64_t matchId, std::string title, std::function<void(std::string)> onRefused) {
  State& s = s_;
  if (!s.watchHost || !s.backend || !s.backend->requestRun(matchId)) {
    // Even an immediate refusal is queued, so the caller never has its callback run inside this
    // call.
    s.pending.push_back([cb = std::move(onRefused)] {
      if (cb) cb(phrase("Watching is not available here"));
    });
    return;
  }
  // There is one slot for a watch request: the values of a waiting one are overwritten and its
  // refusal callback is dropped uncalled.
  s.runWaiting = true;
  s.runMatch = matchId;
  s.runTitle = std::move(title);
  s.onRunRefused = std::move(onRefused);
}

bool TournamentService::startMatch(std::optional<std::uint64_t> seed) {
  std::string why;
  return startMatch(seed, why);
}

bool TournamentService::startMatch(std::optional<std::uint64_t> seed, std::string& why) {
  State& s = s_;
  MatchInfo next;
  if (s.backend) {
    const auto issued = s.backend->beginMatch(seed, why);
    // Nothing has changed yet at this point, so a refused start leaves the current match running.
    if (!issued) return false;
    next = *issued;
  } else {
    // begin() advances the counter to this id. With a fresh counter of 0 the first local match is
    // number 1.
    next.matchId = s.matchCounter + 1;
    next.seed = seed.value_or(derivedMatchSeed(s.config.matchSeedBase, next.matchId));
  }
  begin(next);
  return true;
}

TournamentService::StartResult TournamentService::requestMatch(std::optional<std::uint64_t> seed, std::string& why,
                                                               std::function<void()> onStarted,
                                                               std::function<void(std::string)> onFailed) {
  State& s = s_;
  if (s.startWaiting) return StartResult::Waiting;
  // When the back end does not take the request as a waiting one, the match starts here and now.
  // The two callbacks are then not used, and the caller learns the outcome from the return value
  // and why.
  if (!s.backend || !s.backend->requestMatch(seed)) return startMatch(seed, why) ? StartResult::Started : StartResult::Failed;
  s.startWaiting = true;
  s.onStarted = std::move(onStarted);
  s.onStartFailed = std::move(onFailed);
  return StartResult::Waiting;
}

bool TournamentService::matchRequestWaiting() const { return s_.startWaiting; }

void TournamentService::cancelMatchRequest() {
  State& s = s_;
  if (!s.startWaiting) return;
  // With the flag down, pump() no longer takes a match answer.
  s.startWaiting = false;
  s.onStarted = nullptr;
  s.onStartFailed = nullptr;
  if (s.backend) s.backend->cancelMatchRequest();
}

bool TournamentService::takeFinishedMatch() { return std::exchange(s_.finishedMatch, false); }

void TournamentService::setBackend(TournamentBackend* backend) {
  State& s = s_;
  // A request waiting on the old back end will never be answered.
  s.startWaiting = false;
  s.onStarted = nullptr;
  s.onStartFailed = nullptr;
  s.backend = backend;
}

TournamentBackend* TournamentService::backend() const { return s_.backend; }

LobbyView TournamentService::lobby() const {
  const State& s = s_;
  if (s.backend) return s.backend->lobby();
  LobbyView view;
  view.tournament = TournamentSummary{.name = phrase("Practice"), .secondsLeft = 0, .entries = 0};
  // Records are in the order they were made, so the last one kept gives view.last. Scores of 120
  // and then 80 give last 80, best 120 and two entries.
  for (const auto& sub : s.submissions) {
    if (sub.kind == Submission::Kind::Aborted) continue;
    view.last = sub.score;
    view.best = std::max(view.best.value_or(sub.score), sub.score);
    ++view.tournament->entries;
  }
  view.status = phrase("Scores of this session only");
  return view;
}

void TournamentService::exitLobby() {
  if (auto receiver = s_.receiver) receiver->onLobbyExit();
}

void TournamentService::enterProgressionRoom() {
  if (auto receiver = s_.receiver) receiver->onProgressionRoom();
}

void TournamentService::pump() {
  State& s = s_;
  if (TournamentBackend* b = s.backend) {
    // Polling comes first, so an answer that arrives in this poll can be handled in the same
    // frame.
    b->poll();
    if (s.startWaiting) {
      if (auto answer = b->takeMatchAnswer()) {
        // The flag and both callbacks are cleared before anything is called, so a callback may
        // make a new request without it being wiped afterwards.
        s.startWaiting = false;
        auto started = std::exchange(s.onStarted, nullptr);
        auto failed = std::exchange(s.onStartFailed, nullptr);
        if (answer->match) {
          begin(*answer->match);
          if (started) started();
        } else if (failed) {
          failed(answer->why.empty() ? "no match could be started" : answer->why);
        }
      }
    }
  }
  pumpRuns();
  // Callbacks queued while delivering wait for the next pump, so one pump is bounded.
  std::vector<std::function<void()>> batch;
  // Swapping empties the queue before delivery, so a callback that submits again adds to the fresh
  // list and not to the one being walked.
  batch.swap(s_.pending);
  for (auto& callback : batch) callback();
}

void TournamentService::pumpRuns() {
  State& s = s_;
  if ((s.runWaiting || s.leaderWaiting) && s.backend) {
    // At most one answer is taken per call. One whose id matches neither waiting request, such as
    // that of a replaced watch, is dropped.
    if (auto answer = s.backend->takeRunAnswer()) {
      if (s.runWaiting && answer->matchId == s.runMatch) {
        s.runWaiting = false;
        auto refused = std::exchange(s.onRunRefused, nullptr);
        // An empty sentence means that the host is showing the run. Any other outcome ends in a
        // nonempty one, which goes to the refusal callback.
        std::string why = answer->runFile ? (s.watchHost ? s.watchHost(*answer->runFile, s.runTitle) : phrase("Watching is not available here"))
                                          : (answer->why.empty() ? "The run could not be fetched" : answer->why);
        if (!why.empty() && refused) refused(why);
      } else if (s.leaderWaiting && answer->matchId == s.leaderMatch) {
        s.leaderWaiting = false;
        // A failed fetch is silent: the series stays empty.
        if (answer->runFile && s.seriesHost) s.leaderSeries = s.seriesHost(*answer->runFile);
      }
    }
  }
}

bool TournamentService::matchInProgress() const { return s_.match.has_value(); }

std::optional<MatchInfo> TournamentService::currentMatch() const { return s_.match; }

const std::vector<TournamentService::Submission>& TournamentService::submissions() const {
  return s_.submissions;
}

Rng& TournamentService::localGenerator() { return s_.local; }

// Resetting the state also drops the back end, the hosts and any queued callbacks, uncalled. It
// bypasses begin(), so no abort is recorded, but seeds the shared sequence the same way, so the
// draws repeat.
void TournamentService::beginReplay(const MatchInfo& match) {
  State& s = s_;
  s = State{};
  s.shared.seed(match.seed);
  s.match = match;
  s.matchCounter = match.matchId;
}

// Stays armed until the next submitFinalScore() or until beginReplay() resets the state.
void TournamentService::failNextSubmission(std::string reason) { s_.failNext = std::move(reason); }

}  // namespace ss
