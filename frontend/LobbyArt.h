// Pictures of the tournament lobby: its buttons, the results panel and rows.
#pragma once

namespace ss {
void paintLobbyArt();
}  // namespace ss
