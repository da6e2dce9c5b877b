// The tournament server client's own file (SQLite, beside the player's
// store): the player's identity with each server and the outbox of finished
// matches with their state (queued, sent, verified, rejected, refused). The
// desktop client (threads) and the browser's (fetch) keep it the same way.
//
// Everything belongs to one server address: a token is only ever sent to the
// server that issued it, so an address given by a link cannot collect the
// player's token for another server, nor the scores waiting for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/tournament/LocalDb.h"
#include "platform/tournament/TournamentBackend.h"

namespace ss::tournament {

class ClientFile {
 public:
  // server: the address as the client reaches it ("http://host:port").
  static std::optional<ClientFile> open(const std::string& path, std::string server, std::string& error);

  struct Identity {
    std::string name, token;  // token empty until the server registered the name
  };
  Identity identity();
  // Chosen once: false when the name is not allowed or the server already knows the player.
  bool setName(const std::string& name);
  bool keepRegistration(std::int64_t playerId, const std::string& token);

  // On disk before this returns.
  bool enqueue(std::uint64_t matchId, std::int64_t tournamentId, int score, const std::string& body, std::int64_t now);
  struct Due {
    std::int64_t matchId = 0;
    std::string body;
    std::int64_t attempts = 0;
  };
  std::vector<Due> due(std::int64_t now);
  // The server's answer to a send: taken (pending or rejected at once), refused for good, or no answer.
  void markTaken(std::int64_t matchId, bool rejectedAtOnce);
  void markRefused(std::int64_t matchId, const std::string& reason);
  // Tried again after 2, 4, 8 ... up to 300 seconds.
  void markRetry(std::int64_t matchId, std::int64_t attempts, std::int64_t now);
  std::vector<std::int64_t> awaitingVerdict();
  void markVerdict(std::int64_t matchId, const std::string& status, const std::string& reason);
  // A new launch tries what waits at once.
  void retryNow();

  int queued(int* attempts = nullptr);
  // The player's pending rows, the last score and the status line, over the server's facts.
  void fillLobby(LobbyView& view, std::int64_t tournamentId, bool online);

 private:
  ClientFile(LocalDb db, std::string server) : db_(std::move(db)), server_(std::move(server)) {}
  LocalDb db_;
  std::string server_;
};

// Wait before the next try of a send that had no answer.
std::int64_t retryPause(std::int64_t attempts);

}  // namespace ss::tournament
