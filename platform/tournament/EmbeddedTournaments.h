// The embedded tournament back end: no network. Tournaments run by the day
// (one a calendar day, UTC), entries are kept in a SQLite file beside the
// player's store, so results survive a relaunch and several players can take
// turns on one device, each under their own name.
#pragma once

#include <functional>
#include <memory>
#include <random>

#include "platform/tournament/LocalDb.h"
#include "platform/tournament/TournamentBackend.h"

namespace ss::tournament {

class EmbeddedTournaments : public TournamentBackend {
 public:
  using Clock = std::function<std::int64_t()>;  // seconds since 1970
  static std::unique_ptr<EmbeddedTournaments> open(const std::string& path, Clock clock, std::string& error);

  std::optional<MatchInfo> beginMatch(std::optional<std::uint64_t> wantedSeed, std::string& why) override;
  bool submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) override;
  void abandon(const MatchInfo& match) override;
  bool takesResultsWithoutRun() const override { return true; }
  LobbyView lobby() override;
  // The file is on this device: the answer is ready for the next frame.
  bool requestRun(std::uint64_t matchId) override;
  std::optional<RunAnswer> takeRunAnswer() override;
  std::string playerName() override;
  bool setPlayerName(const std::string& name) override;

  // Matches still open from an earlier run (the game was closed, killed or
  // reloaded in the middle of one) are over: they are abandoned, as a match
  // left through the pause menu is, and the lobby says so for this session.
  // Called once when the game starts, before any match begins. How many.
  int closeUnfinished();

  // The day's tournament name.
  static std::string dayName(std::int64_t day);

 private:
  EmbeddedTournaments(LocalDb db, Clock clock) : db_(std::move(db)), clock_(std::move(clock)) {}
  std::int64_t today();  // ensures the day's tournament exists; its id is the day number

  LocalDb db_;
  Clock clock_;
  int closedUnfinished_ = 0;  // closed by closeUnfinished(), until a new match begins
  std::random_device entropy_;
  std::optional<RunAnswer> runAnswer_;
};

// Names are 1 to 16 characters, printable, no control characters; trimmed. Nullopt otherwise.
std::optional<std::string> cleanPlayerName(const std::string& raw);

}  // namespace ss::tournament
