// Scene builders of the item shop "Shop" and the coin-pack screen "BuyCoinPack".
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class SpriteRegistry;

void buildShop(Scene& s);
void buildCoinPacks(Scene& s);
void paintShopArt(SpriteRegistry& reg);

}  // namespace ss
