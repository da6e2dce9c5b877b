// The receiver of the tournament service's match callbacks: a match begins in
// the kitchen, a closed lobby returns to the menu.
#pragma once

#include "platform/tournament/TournamentReceiver.h"

namespace ss {

class Engine;

class TournamentGameController : public TournamentReceiver {
 public:
  explicit TournamentGameController(Engine& engine) : engine_(engine) {}
  void onMatchBegin(const MatchInfo& match) override;
  void onLobbyExit() override;
  void onProgressionRoom() override;

 private:
  Engine& engine_;
};

}  // namespace ss
