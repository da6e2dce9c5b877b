// The tournament lobby scene "TournamentLobby".
#pragma once

namespace ss {
class Scene;
void buildTournamentLobby(Scene& s);
}  // namespace ss
