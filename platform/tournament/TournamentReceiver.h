// The callbacks through which the tournament service hands a match to the game.
#pragma once

#include <cstdint>

namespace ss {

struct MatchInfo {
  std::uint64_t matchId = 0;
  std::uint64_t seed = 0;
  int durationSeconds = 120;
};

class TournamentReceiver {
 public:
  virtual ~TournamentReceiver() = default;
  virtual void onMatchBegin(const MatchInfo& match) = 0;
  virtual void onLobbyExit() = 0;
  virtual void onProgressionRoom() = 0;
};

}  // namespace ss
