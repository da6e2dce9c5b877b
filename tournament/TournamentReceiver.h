// The callbacks through which the tournament service hands a match to the game.
#pragma once

#include "platform/tournament/MatchInfo.h"

namespace ss {

class TournamentReceiver {
 public:
  virtual ~TournamentReceiver() = default;
  virtual void onMatchBegin(const MatchInfo& match) = 0;
  virtual void onLobbyExit() = 0;
  virtual void onProgressionRoom() = 0;
};

}  // namespace ss
