// Verification workers: take one queued submission at a time (FOR UPDATE OF
// the match row, SKIP LOCKED, so any number of workers share the queue),
// check it against the match the server issued, re-run it with the game's own
// code, and accept exactly the claimed score or reject the run.
#pragma once

#include <atomic>
#include <string>

#include "server/Leaderboards.h"
#include "server/Pg.h"
#include "server/Settings.h"

namespace ss::server {

struct RunCheck {
  bool verified = false;
  int score = 0;        // the score the re-run reached (when it finished)
  std::string reason;   // why it was rejected
};

// Everything short of the database: the run file against the issued match
// and the claimed score, the range checks, then the re-run.
RunCheck checkRun(const std::string& runText, long long matchId, long long seed, int claimedScore, int maxScore);

class Verifier {
 public:
  Verifier(const Settings& settings, Leaderboards& boards) : settings_(settings), boards_(boards) {}
  // Decides one queued submission. False when the queue was empty.
  bool verifyOne(PgConnection& c);
  // Until stop is set (or, with untilEmpty, the queue is empty). Errors are
  // logged and retried later; they never end the worker.
  void run(const std::atomic<bool>& stop, bool untilEmpty);

 private:
  const Settings& settings_;
  Leaderboards& boards_;
};

}  // namespace ss::server
