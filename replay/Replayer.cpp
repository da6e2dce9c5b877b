#include "replay/Replayer.h"

#include "content/Scenes.h"
#include "engine/core/MemoryPrefsStore.h"
#include "platform/tournament/TournamentService.h"
#include "replay/BuildId.h"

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

Verdict replayRun(const RunRecord& run) {
  Verdict v;
  if (run.build != buildId()) {
    v.error = "the run was made by another build (" + run.build + "; this is " + buildId() + ")";
    return v;
  }
  MemoryPrefsStore store;
  for (const auto& e : run.store) put(store, e);
  {
    Engine engine;
    TournamentService& tournament = TournamentService::of(engine);
    tournament.beginReplay({.matchId = run.matchId, .seed = run.seed});
    engine.setStore(&store);
    engine.setScreenSize(run.width, run.height);
    registerGameScenes(engine);
    engine.restoreReplayPoint(run.start);
    engine.loadSceneNow("Game");
    const double dt = 1.0 / run.fps;
    for (const RunFrame& f : run.frames) {
      if (f.screen) engine.setScreenSize(f.screen->first, f.screen->second);
      if (f.timeScale) engine.setTimeScale(*f.timeScale);
      tournament.pump();
      engine.frame(dt, f.input, false);
      ++v.framesRun;
      for (const auto& sub : tournament.submissions()) {
        if (sub.matchId != run.matchId || sub.kind == TournamentService::Submission::Kind::Aborted) continue;
        v.finished = true;
        v.score = sub.score;
      }
      if (v.finished) break;
    }
  }
  if (!v.finished) v.error = "the match did not reach its end within the recorded input";
  return v;
}

}  // namespace ss::replay
