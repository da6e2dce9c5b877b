// What the shop sells and what the coin packs hold, in one place with their
// prices. Items 1 to 3 are the kitchen upgrades (each adds to what every
// customer pays and hangs its decoration in the kitchen); item 4 is the candy
// pack, bought again and again. Prices are set against a match's income: a
// tournament match earns about $2,000, a career level pays $100 to $800.
#pragma once

#include <array>
#include <string_view>

namespace ss::shop {

struct Item {
  int index;                // "shopItem-" + index
  int price;                // coins
  bool repeatable;          // can be bought again and again, never "Sold"
  std::string_view name;
  std::array<std::string_view, 3> lines;  // what it does, in up to three short lines
  std::string_view picture;
};

inline constexpr int kCandyItem = 4;
inline constexpr int kCandyPerPack = 5;

inline constexpr std::array<Item, 4> kItems = {{
    {1, 1200, false, "Potted Fern", {"A leafy corner:", "+$4 from every", "customer served"}, "deco/plant"},
    {2, 3000, false, "Neon Sign", {"Bright and open:", "+$7 from every", "customer served"}, "deco/neon"},
    {3, 6000, false, "Wall Clock", {"Time well kept:", "+$10 from every", "customer served"}, "deco/clock"},
    {kCandyItem, 400, true, "Candy Pack", {"5 candies for free", "play and career, after", "each match's own one"}, "shop/candy-pack"},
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
