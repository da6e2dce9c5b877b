// The local tournament service: one process-wide service state behind a static API,
// because the game reaches the service the way it would reach an external client kit.
#include "platform/tournament/TournamentService.h"

#include <algorithm>
#include <utility>

namespace ss {
namespace {

struct ServiceState {
  TournamentService::Config config;
  Rng local{0};
  Rng shared{0};
  std::optional<MatchInfo> match;  // set while a match is in progress
  std::uint64_t matchCounter = 0;
  std::shared_ptr<TournamentReceiver> receiver;
  std::function<void()> screenHost;
  TournamentService::RunSource runSource;
  std::vector<TournamentService::Submission> submissions;
  std::vector<std::function<void()>> pending;
  std::optional<std::string> failNext;
};

ServiceState& service() {
  static ServiceState state;
  return state;
}

std::uint64_t derivedMatchSeed(std::uint64_t base, std::uint64_t matchId) {
  std::uint64_t x = base ^ (matchId * 0xD1B54A32D192ED03ULL);
  return splitMix64(x);
}

void openScreens() {
  // A copy, so a host that replaces itself while loading the lobby stays alive for the call.
  if (auto host = service().screenHost) host();
}

void record(TournamentService::Submission::Kind kind, int score) {
  ServiceState& s = service();
  s.submissions.push_back({.matchId = s.match->matchId, .seed = s.match->seed, .score = score, .kind = kind});
}

bool alreadySubmitted(std::uint64_t matchId) {
  const auto& list = service().submissions;
  return std::any_of(list.begin(), list.end(), [&](const TournamentService::Submission& sub) {
    return sub.matchId == matchId && sub.kind == TournamentService::Submission::Kind::Submitted;
  });
}

}  // namespace

float TournamentService::sharedRandomValue() {
  ServiceState& s = service();
  return s.match ? s.shared.value01() : s.local.value01();
}

int TournamentService::sharedRandomInt(int min, int max) { return intInRange(sharedRandomValue(), min, max); }

float TournamentService::sharedRandomFloat(float min, float max) {
  return floatInRange(sharedRandomValue(), min, max);
}

void TournamentService::submitFinalScore(int score, std::function<void()> onSuccess,
                                         std::function<void(std::string)> onFailure) {
  ServiceState& s = service();
  // Decided now, delivered on pump: the outcome must not depend on what happens in between.
  std::optional<std::string> failure;
  if (s.failNext) {
    failure = std::move(*s.failNext);
    s.failNext.reset();
  } else if (!s.match) {
    failure = "no tournament match in progress";
  } else if (alreadySubmitted(s.match->matchId)) {
    failure = "score already submitted for this match";
  }

  if (failure) {
    s.pending.push_back([cb = std::move(onFailure), reason = std::move(*failure)]() mutable {
      if (cb) cb(std::move(reason));
    });
    return;
  }
  record(Submission::Kind::Submitted, score);
  s.pending.push_back([cb = std::move(onSuccess)] {
    if (cb) cb();
  });
}

void TournamentService::showResultsWithScore(int score) {
  ServiceState& s = service();
  if (s.match) {
    record(Submission::Kind::ResultsShown, score);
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

void TournamentService::abortCurrentMatch() {
  ServiceState& s = service();
  if (s.match) {
    record(Submission::Kind::Aborted, 0);
    s.match.reset();
  }
  openScreens();
}

void TournamentService::configure(Config config) {
  ServiceState& s = service();
  s.config = config;
  s.local.seed(config.localSeed);
}

void TournamentService::setRunSource(RunSource source) { service().runSource = std::move(source); }

void TournamentService::setScreenHost(std::function<void()> openScreensFn) {
  service().screenHost = std::move(openScreensFn);
}

void TournamentService::startMatch(std::optional<std::uint64_t> seed) {
  ServiceState& s = service();
  if (s.match) record(Submission::Kind::Aborted, 0);  // a new Play leaves the old match unfinished
  const std::uint64_t id = ++s.matchCounter;
  const std::uint64_t matchSeed = seed.value_or(derivedMatchSeed(s.config.matchSeedBase, id));
  s.shared.seed(matchSeed);
  s.match = MatchInfo{.matchId = id, .seed = matchSeed};
  // Copies keep the receiver alive even if its callback launches a new lobby.
  const MatchInfo info = *s.match;
  if (auto receiver = s.receiver) receiver->onMatchBegin(info);
}

void TournamentService::exitLobby() {
  if (auto receiver = service().receiver) receiver->onLobbyExit();
}

void TournamentService::enterProgressionRoom() {
  if (auto receiver = service().receiver) receiver->onProgressionRoom();
}

void TournamentService::pump() {
  // Callbacks queued while delivering wait for the next pump, so one pump is bounded.
  std::vector<std::function<void()>> batch;
  batch.swap(service().pending);
  for (auto& callback : batch) callback();
}

bool TournamentService::matchInProgress() { return service().match.has_value(); }

std::optional<MatchInfo> TournamentService::currentMatch() { return service().match; }

const std::vector<TournamentService::Submission>& TournamentService::submissions() {
  return service().submissions;
}

Rng& TournamentService::localGenerator() { return service().local; }

void TournamentService::beginReplay(const MatchInfo& match) {
  ServiceState& s = service();
  s = ServiceState{};
  s.shared.seed(match.seed);
  s.match = match;
  s.matchCounter = match.matchId;
}

void TournamentService::endReplay() { service() = ServiceState{}; }

void TournamentService::resetForTests() { service() = ServiceState{}; }

void TournamentService::failNextSubmission(std::string reason) { service().failNext = std::move(reason); }

}  // namespace ss
