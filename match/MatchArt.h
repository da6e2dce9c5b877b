// The match's pictures: the top bar and its pills, the tutorial badge, the
// countdown numbers, the game-over panel and its buttons, and the career end
// plane.
#pragma once

namespace ss {

class SpriteRegistry;

// Defines every match picture in the registry (each is painted when first shown).
void paintMatchArt(SpriteRegistry& reg);
}  // namespace ss
