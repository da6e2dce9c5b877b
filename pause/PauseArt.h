// The pause's own pictures: the pause and resume buttons, the panel's card,
// its settings and sound buttons, and the line that shows the money made.
#pragma once

namespace ss {

class SpriteRegistry;

void paintPauseArt(SpriteRegistry& reg);
}  // namespace ss
