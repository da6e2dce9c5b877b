// Pictures of the tournament lobby: its buttons, the results panel and rows.
#pragma once

namespace ss {

class SpriteRegistry;

void paintLobbyArt(SpriteRegistry& reg);
}  // namespace ss
