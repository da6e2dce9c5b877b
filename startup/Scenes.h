// Registers every scene of the game with the engine and paints the art once.
#pragma once

namespace ss {
class Engine;
// Scene names: "Startup", "Menu", "Game", "TournamentLobby".
void registerGameScenes(Engine& engine);
}  // namespace ss
