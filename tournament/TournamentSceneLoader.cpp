#include "tournament/TournamentSceneLoader.h"

#include "engine/core/Engine.h"

namespace ss {

void TournamentSceneLoader::onMatchBegin(const MatchInfo& match) {
  (void)match;  // the store already says "CHALLENGE"; the shared sequence carries the rest
  engine_.loadScene("Game");
}

void TournamentSceneLoader::onLobbyExit() { engine_.loadScene("Menu"); }

void TournamentSceneLoader::onProgressionRoom() {}

}  // namespace ss
