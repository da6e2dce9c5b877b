// The receiver of the tournament service's match callbacks: a match begins in
// the kitchen, a closed lobby returns to the menu.
#pragma once

#include "platform/tournament/TournamentReceiver.h"

namespace ss {

class TournamentGameController : public TournamentReceiver {
 public:
  void onMatchBegin(const MatchInfo& match) override;
  void onLobbyExit() override;
  void onProgressionRoom() override;
};

}  // namespace ss
