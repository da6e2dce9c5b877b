// The browser build's network back end: the tournament server's client over
// the browser's fetch. It keeps the same file the same way as the desktop
// client (ClientFile: the outbox is on disk before submit returns, sends are
// idempotent on the match id, retried after 2, 4, 8 ... 300 s and again at
// the next launch, and the lobby shows "pending" until the server's
// verifiers have confirmed a score), but with no threads: every request is
// asynchronous and its reply is handled on the page's event loop; the match
// a Play asked for is handed back on the next frame's poll.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tournament/ClientFile.h"
#include "platform/tournament/ServerAnswers.h"
#include "platform/tournament/TournamentBackend.h"

namespace ss::tournament {

struct FetchReply;

class FetchTournaments : public TournamentBackend {
 public:
  static std::unique_ptr<FetchTournaments> open(const std::string& dbPath, const std::string& origin, std::string& error);
  ~FetchTournaments() override;

  // Only asynchronously: the browser cannot wait for an answer.
  std::optional<MatchInfo> beginMatch(std::optional<std::uint64_t>, std::string& why) override;
  bool requestMatch(std::optional<std::uint64_t> wantedSeed) override;
  std::optional<MatchAnswer> takeMatchAnswer() override;
  void cancelMatchRequest() override;
  // A verified entry's run file, asked of the server like everything else.
  bool requestRun(std::uint64_t matchId) override;
  std::optional<RunAnswer> takeRunAnswer() override;
  bool submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) override;
  void abandon(const MatchInfo&) override {}
  void poll() override;
  LobbyView lobby() override;
  std::string playerName() override;
  bool setPlayerName(const std::string& name) override;

 private:
  FetchTournaments(std::string origin, ClientFile file);
  using Reply = std::function<void(const FetchReply&)>;
  void request(const std::string& method, const std::string& path, const std::string& body, Reply done);
  // Registers the chosen name once; every caller waiting meanwhile hears the outcome.
  void ensureRegistered(std::function<void(bool)> done);
  void beginRound();
  void sendDue(std::vector<ClientFile::Due> items, std::size_t next);
  void askVerdicts(std::vector<std::int64_t> ids, std::size_t next);
  void finishRound();
  void answerStart(int ticket, MatchAnswer answer);

  std::string origin_;
  ClientFile file_;
  // Replies that come after the back end is gone find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  bool registering_ = false;
  std::vector<std::function<void(bool)>> waitingForRegistration_;

  bool roundRunning_ = false, roundWanted_ = true, reached_ = false;
  double nextRound_ = 0;  // seconds of the browser's clock
  std::optional<answers::Current> current_;
  std::optional<TournamentSummary> tournament_;
  std::int64_t tournamentId_ = 0, fetchedAt_ = 0;
  std::vector<ResultRow> top_;
  std::optional<int> myBest_;
  bool online_ = false;

  int startTicket_ = 0;
  std::optional<MatchAnswer> startAnswer_;
  int runTicket_ = 0;
  std::optional<RunAnswer> runAnswer_;
};

}  // namespace ss::tournament
