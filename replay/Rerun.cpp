#include "replay/Rerun.h"

#include "savedata/StoreKeys.h"
#include "startup/Scenes.h"
#include "tournament/TournamentService.h"

namespace ss::replay {
namespace {

void put(PrefsStore& store, const PrefsStore::Entry& e) {
  switch (e.kind) {
    case PrefsStore::Entry::Kind::Int: store.setInt(e.key, e.i); break;
    case PrefsStore::Entry::Kind::Float: store.setFloat(e.key, e.f); break;
    case PrefsStore::Entry::Kind::String: store.setString(e.key, e.s); break;
  }
}

}  // namespace

Rerun::Rerun(const RunRecord& run) : run_(run) {
  // A tournament match is the standard kitchen, the same for every entrant:
  // of the run's store only the keys that shape the match take part (a file
  // from an older recorder may hold more: purchases, coins, progress).
  for (const auto& e : run.store)
    if (keys::shapesTournamentMatch(e.key)) put(store_, e);
  TournamentService::of(engine_).beginReplay({.matchId = run.matchId, .seed = run.seed});
  engine_.setStore(&store_);
  engine_.setScreenSize(run.width, run.height);
  registerGameScenes(engine_);
  engine_.restoreReplayPoint(run.start);
  engine_.loadSceneNow("Game");
}

Rerun::~Rerun() {
  // Scenes may still reach the back end while they go; this engine has none.
  engine_.setRenderBackend(nullptr);
}

bool Rerun::step(bool draw) {
  if (ended_ || next_ >= run_.frames.size()) return false;
  const RunFrame& f = run_.frames[next_++];
  if (f.screen) engine_.setScreenSize(f.screen->first, f.screen->second);
  if (f.timeScale) engine_.setTimeScale(*f.timeScale);
  TournamentService& tournament = TournamentService::of(engine_);
  tournament.pump();
  engine_.frame(1.0 / run_.fps, f.input, draw);
  for (const auto& sub : tournament.submissions()) {
    if (sub.matchId != run_.matchId || sub.kind == TournamentService::Submission::Kind::Aborted) continue;
    ended_ = true;
    score_ = sub.score;
  }
  return true;
}

}  // namespace ss::replay
