#include "frontend/TournamentGameController.h"

#include "engine/core/Engine.h"

namespace ss {

void TournamentGameController::onMatchBegin(const MatchInfo& match) {
  (void)match;  // the store already says "CHALLENGE"; the shared sequence carries the rest
  engine_.loadScene("Game");
}

void TournamentGameController::onLobbyExit() { engine_.loadScene("Menu"); }

void TournamentGameController::onProgressionRoom() {}

}  // namespace ss
