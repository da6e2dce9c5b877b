// What the shop sells and what the coin packs hold, in one place with their
// prices. Items 1 to 3 are the kitchen upgrades (each adds to what every
// customer pays and hangs its decoration in the kitchen); item 4 is the candy
// pack, bought again and again. Prices are set against a match's income: a
// tournament match earns about $2,000, a career level pays $100 to $800.
#pragma once

#include <array>
#include <string_view>

#include "engine/lang/Texts.h"

namespace ss::shop {

struct Item {
  int index;                // "shopItem-" + index
  int price;                // coins
  bool repeatable;          // can be bought again and again, never "Sold"
  const char* name;         // English; translated where shown
  const char* description;  // what it does, English, in up to three short lines split by "\n"
  std::string_view picture;
};

inline constexpr int kCandyItem = 4;
inline constexpr int kCandyPerPack = 5;

inline constexpr std::array<Item, 4> kItems = {{
    {1, 1200, false, phrase("Potted Fern"), phrase("A leafy corner:\n+$4 from every\ncustomer served"), "deco/plant"},
    {2, 3000, false, phrase("Neon Sign"), phrase("Bright and open:\n+$7 from every\ncustomer served"), "deco/neon"},
    {3, 6000, false, phrase("Wall Clock"), phrase("Time well kept:\n+$10 from every\ncustomer served"), "deco/clock"},
    {kCandyItem, 400, true, phrase("Candy Pack"), phrase("5 candies for free\nplay and career, after\neach match's own one"), "shop/candy-pack"},
}};

struct CoinPack {
  int index;    // only packs 1, 2 and 3 credit coins
  int coins;
  float price;  // shown only: nothing is charged
  std::string_view picture;
};

inline constexpr std::array<CoinPack, 3> kPacks = {{
    {1, 1000, 0.99f, "coins/pack-1"},
    {2, 6000, 4.99f, "coins/pack-2"},
    {3, 15000, 9.99f, "coins/pack-3"},
}};

}  // namespace ss::shop
