// Scene builders of the progression screens: the career map
// "LevelSelection", the item shop "Shop" and the coin packs "BuyCoinPack".
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class SpriteRegistry;

void buildLevelSelection(Scene& s);
void paintProgressionArt(SpriteRegistry& reg);

}  // namespace ss
