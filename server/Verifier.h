// Verification workers: take one queued submission at a time (its row FOR
// UPDATE SKIP LOCKED, held until the verdict, so any number of workers share
// the queue and each run is decided once),
// check it against the match the server issued, re-run it with the game's own
// code, and accept exactly the claimed score or reject the run.
//
// A run whose re-run throws, or kills the worker outright, must not stall the
// queue: every take is counted in its own committed transaction before the
// re-run starts, so the count survives a worker that dies; a submission taken
// that many times without an answer is rejected instead of taken again. One
// whose re-run threw goes back behind the runs not yet tried.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "replay/Replayer.h"
#include "server/Leaderboards.h"
#include "server/Pg.h"
#include "server/Settings.h"

namespace ss::server {

struct RunCheck {
  bool verified = false;
  int score = 0;        // the score the re-run reached (when it finished)
  std::string reason;   // why it was rejected
};

using ReplayFn = std::function<replay::Verdict(const replay::RunRecord&)>;

// Everything short of the database: the run file against the issued match
// and the claimed score, the range checks, then the re-run. An exception of
// the re-run passes through to the caller.
RunCheck checkRun(const std::string& runText, long long matchId, long long seed, int claimedScore, int maxScore,
                  const ReplayFn& rerun = replay::replayRun);

class Verifier {
 public:
  Verifier(const Settings& settings, Leaderboards& boards) : settings_(settings), boards_(boards) {}
  // What re-runs a match (the game's own replay; tests put a faulty one in).
  void setReplay(ReplayFn rerun) { rerun_ = std::move(rerun); }
  // Decides one queued submission, counting the take on `counter` (a second
  // connection, so the count commits while `c` holds the submission). False
  // when the queue was empty. A re-run that throws leaves the submission
  // queued for another attempt.
  bool verifyOne(PgConnection& c, PgConnection& counter);
  // Until stop is set (or, with untilEmpty, the queue is empty). Errors are
  // logged and retried later; they never end the worker.
  void run(const std::atomic<bool>& stop, bool untilEmpty);

 private:
  const Settings& settings_;
  Leaderboards& boards_;
  ReplayFn rerun_ = replay::replayRun;
};

}  // namespace ss::server
