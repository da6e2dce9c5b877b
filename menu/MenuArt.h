// The menu's pictures: its backdrop and title, the four tiles, its text buttons
// and its settings button.
#pragma once

namespace ss {

class SpriteRegistry;

void paintMenuArt(SpriteRegistry& reg);
}  // namespace ss
