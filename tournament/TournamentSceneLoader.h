// The receiver of the tournament service's match callbacks: a match begins in
// the kitchen, a closed lobby returns to the menu.
#pragma once

#include "tournament/TournamentReceiver.h"

namespace ss {

class Engine;

class TournamentSceneLoader : public TournamentReceiver {
 public:
  explicit TournamentSceneLoader(Engine& engine) : engine_(engine) {}
  void onMatchBegin(const MatchInfo& match) override;
  void onLobbyExit() override;
  void onProgressionRoom() override;

 private:
  Engine& engine_;
};

}  // namespace ss
