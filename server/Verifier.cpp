#include "server/Verifier.h"

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>

#include "replay/BuildId.h"
#include "replay/Replayer.h"
#include "server/Schema.h"

namespace ss::server {

RunCheck checkRun(const std::string& runText, long long matchId, long long seed, int claimedScore, int maxScore,
                  const ReplayFn& rerun) {
  RunCheck out;
  auto reject = [&](std::string why) {
    out.reason = std::move(why);
    return out;
  };
  if (claimedScore < 0 || claimedScore > maxScore) return reject("impossible score");
  std::string error;
  const auto run = replay::parseRunFile(runText, error);
  if (!run) return reject("damaged run file: " + error);
  if (run->build != buildId()) return reject("run made by another build (" + run->build + ")");
  if (run->matchId != static_cast<std::uint64_t>(matchId) || run->seed != static_cast<std::uint64_t>(seed))
    return reject("the run is of another match");
  if (run->fps != 60) return reject("the run was not played at 60 frames per second");
  // A tournament match lasts 123.5 s of game time before it submits; pauses
  // stretch it in frames, never shorten it.
  if (run->frames.size() < 123 * 60 || run->start.timeScale != 1.0f) return reject("the run is too short to be a match");
  for (const auto& f : run->frames)
    if (f.timeScale && *f.timeScale != 0.0f && *f.timeScale != 1.0f) return reject("the run changes the game's speed");
  if (run->score && *run->score != claimedScore) return reject("the run file records another score");
  const replay::Verdict v = rerun(*run);
  if (!v.finished) return reject("the re-run did not finish: " + v.error);
  out.score = v.score;
  if (v.score != claimedScore) return reject("the re-run scores " + std::to_string(v.score));
  out.verified = true;
  return out;
}

bool Verifier::verifyOne(PgConnection& c, PgConnection& counter) {
  Transaction tx(c);
  const PgResult job = c.run("pending_take");
  if (job.rows() == 0) {
    tx.commit();
    return false;
  }
  const long long matchId = job.integer(0, 0);
  const int claimed = static_cast<int>(job.integer(0, 1));
  const std::string id = std::to_string(matchId);
  const PgResult match = c.run("match_of", {id});
  if (match.rows() != 1) throw DbError("submission " + id + " has no match");
  const long long seed = match.integer(0, 0), playerId = match.integer(0, 1), tournamentId = match.integer(0, 2);
  // Re-runs begun so far: those that threw raised `attempts`, those that took
  // their worker down are only in the take count.
  const PgResult takes = c.run("takes_of", {id});
  const long long taken = std::max(job.integer(0, 3), takes.rows() == 1 ? takes.integer(0, 0) : 0LL);

  auto decide = [&](const std::string& status, std::optional<std::string> score, std::optional<std::string> reason) {
    // The row is ours while the lock holds; the status guard keeps even a
    // mistaken second decision from overwriting the first.
    if (c.run("submission_decide", {id, status, std::move(score), std::move(reason)}).rows() != 1)
      throw DbError("submission " + id + " was decided meanwhile");
  };
  if (taken >= settings_.replayAttempts) {
    const std::string reason = "the re-run broke off on each of " + std::to_string(taken) + " attempts";
    decide("rejected", std::nullopt, reason);
    tx.commit();
    std::fprintf(stderr, "stack-serve-server: match %lld rejected: %s\n", matchId, reason.c_str());
    return true;
  }
  // Committed before the re-run, on a connection of its own: if the re-run
  // takes this process down, the next worker still sees the attempt.
  counter.run("take_count", {id});

  RunCheck check;
  auto brokeOff = [&](const char* what) {
    std::fprintf(stderr, "stack-serve-server: match %lld: the re-run broke off (attempt %lld of %d)%s%s\n", matchId,
                 taken + 1, settings_.replayAttempts, what ? ": " : "", what ? what : "");
    // Queued again behind the runs not yet tried.
    c.run("submission_requeue", {id, std::to_string(taken + 1)});
    tx.commit();
    return true;
  };
  try {
    check = checkRun(job.text(0, 2), matchId, seed, claimed, settings_.maxScore, rerun_);
  } catch (const std::exception& e) {
    return brokeOff(e.what());
  } catch (...) {
    return brokeOff(nullptr);
  }
  decide(check.verified ? "verified" : "rejected",
         check.verified ? std::optional<std::string>(std::to_string(check.score)) : std::nullopt,
         check.verified ? std::nullopt : std::optional<std::string>(check.reason));
  if (check.verified) {
    const std::vector<std::optional<std::string>> entry = {std::to_string(tournamentId), std::to_string(playerId),
                                                           std::to_string(check.score), id};
    if (c.run("best_enter", entry).rows() == 1) c.run("tournament_entry_added", {std::to_string(tournamentId)});
    else c.run("best_raise", entry);
  }
  tx.commit();
  // Only after the commit: the board never shows a score the database might
  // not keep. A board copy that missed it is marked for a rebuild.
  if (check.verified && !boards_.raise(tournamentId, playerId, check.score)) {
    c.run("board_epoch_bump", {std::to_string(tournamentId)});
    std::fprintf(stderr, "stack-serve-server: the board of tournament %lld missed a score; it is rebuilt at its next read\n",
                 tournamentId);
  }
  std::fprintf(stderr, "stack-serve-server: match %lld %s%s\n", matchId, check.verified ? "verified" : "rejected: ",
               check.verified ? "" : check.reason.c_str());
  return true;
}

void Verifier::run(const std::atomic<bool>& stop, bool untilEmpty) {
  std::unique_ptr<PgConnection> c, counter;
  auto pause = std::chrono::milliseconds(50);
  while (!stop) {
    try {
      if (!c || !c->healthy()) c = std::make_unique<PgConnection>(settings_.database, statements());
      if (!counter || !counter->healthy()) counter = std::make_unique<PgConnection>(settings_.database, statements());
      if (verifyOne(*c, *counter)) {
        pause = std::chrono::milliseconds(50);
        continue;
      }
      if (untilEmpty) return;
    } catch (const std::exception& e) {
      // A lost database or a bad row must not end the worker: log, wait, go on.
      std::fprintf(stderr, "stack-serve-server: worker: %s\n", e.what());
      c.reset();
      counter.reset();
      pause = std::min(pause * 2, std::chrono::milliseconds(5000));
    } catch (...) {
      std::fprintf(stderr, "stack-serve-server: worker: an unknown error\n");
      c.reset();
      counter.reset();
      pause = std::min(pause * 2, std::chrono::milliseconds(5000));
    }
    std::this_thread::sleep_for(pause);
  }
}

}  // namespace ss::server
