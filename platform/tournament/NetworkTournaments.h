// The network back end: the tournament server's client (desktop: cpp-httplib,
// over TLS with OpenSSL for https addresses; the browser build puts its fetch
// behind the same back-end interface).
//
// Nothing a player did is lost to a bad network: a finished match's score and
// run file go into an outbox in the local SQLite file before submit() returns,
// a background thread sends them (a submission is idempotent on the match id,
// so a retry after a timeout never counts twice), failed sends are retried
// with a growing pause and again at the next launch, and the lobby shows
// "pending" until the server's verifiers have confirmed the score.
// Starting a match is a round trip too: a thread of its own asks the server,
// so the lobby keeps drawing while it waits (requestMatch / takeMatchAnswer).
// The player's token is kept in that file and sent only to the server.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/tournament/ClientFile.h"
#include "platform/tournament/ServerAddress.h"
#include "platform/tournament/TournamentBackend.h"

namespace ss::tournament {

class NetworkTournaments : public TournamentBackend {
 public:
  static std::unique_ptr<NetworkTournaments> open(const std::string& dbPath, ServerAddress server, std::string& error);
  ~NetworkTournaments() override;

  // Asks the server at once, on the calling thread (tests; the game uses requestMatch).
  std::optional<MatchInfo> beginMatch(std::optional<std::uint64_t> wantedSeed, std::string& why) override;
  bool requestMatch(std::optional<std::uint64_t> wantedSeed) override;
  std::optional<MatchAnswer> takeMatchAnswer() override;
  void cancelMatchRequest() override;
  // A verified entry's run file (GET /v1/matches/ID/run), on a thread of its own.
  bool requestRun(std::uint64_t matchId) override;
  std::optional<RunAnswer> takeRunAnswer() override;
  bool submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) override;
  void abandon(const MatchInfo&) override {}
  LobbyView lobby() override;
  std::string playerName() override;
  bool setPlayerName(const std::string& name) override;

  // Tests: runs one round of the background work now and waits for it.
  void syncNow();
  // Submissions waiting to be sent, and how often the oldest was tried.
  int queued(int* attempts = nullptr);

 private:
  NetworkTournaments(std::string dbPath, ServerAddress server, ClientFile file);
  void loop();
  void round(ClientFile& file);
  void startLoop();
  void runLoop();
  std::optional<MatchInfo> beginMatchOn(ClientFile& file, std::string& why);

  std::string dbPath_;
  ServerAddress server_;
  ClientFile file_;  // the main thread's connection; the other threads open their own

  std::mutex registering_;  // the name is registered with the server once, by either thread
  std::mutex m_;
  std::condition_variable wake_;
  bool stop_ = false;
  int roundsWanted_ = 0, roundsDone_ = 0;
  // The last facts the server gave (guarded by m_).
  std::optional<TournamentSummary> tournament_;
  std::int64_t tournamentId_ = 0, fetchedAt_ = 0;
  std::vector<ResultRow> top_;
  std::optional<int> myBest_;
  bool online_ = false;
  // Match starts: the latest request's number, the one being asked, its answer.
  int startAsked_ = 0, startTaken_ = 0;
  std::optional<MatchAnswer> startAnswer_;
  // Run fetches for watching: the latest match asked for, the one being fetched, its answer.
  std::uint64_t runAsked_ = 0;
  int runTicket_ = 0, runTaken_ = 0;
  std::optional<RunAnswer> runAnswer_;
  std::thread thread_, starter_, runFetcher_;
};

}  // namespace ss::tournament
