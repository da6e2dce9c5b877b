// The career's levels, all in one table (CareerLevels.cpp) so that the curve
// can be read and tuned in one place. The map builds one level item from each
// row; choosing the item hands the row to the kitchen through the store.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ss::career {

// The two kitchen looks a level can be played in ("levelLocation").
enum class Location { Day = 0, Evening = 1 };

struct Level {
  int goal = 1500;            // money to make, in $
  int seconds = 300;          // time available; the 3 s start countdown counts against it
  std::vector<int> products;  // product numbers, 1-based, that customers order
  bool candy = true;          // the candy jar is there
  Location location = Location::Day;
  int prize = 150;            // coins paid when the level is beaten
};

inline constexpr int kLevelsPerPage = 8;
inline constexpr int kPages = 3;

// Every level, index = level number - 1.
std::span<const Level> levels();

// The short name of a page of the map (1-based).
std::string_view pageName(int page);

// Stars earned from the seconds left when the level was beaten: above 60
// three, above 30 two, above 0 one, otherwise none.
int starsFor(float secondsLeft);

}  // namespace ss::career
