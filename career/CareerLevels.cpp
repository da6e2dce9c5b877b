// The career curve. Products, by number: 1 the plain burger ($60), 2 the
// cheeseburger ($75), 3 the garden burger with tomato and lettuce ($90), 4
// cheese and bacon ($100), 5 the veggie stack, no patty ($85), 6 egg, bacon and
// cheese ($120), 7 the double ($150).
//
// Page 1 teaches: one product with time to spare, then a second and a third;
// the candy is taken away once. Page 2 brings in the veggie stack, the egg
// burger and the double, two or three products a level, and the evening
// kitchen. Page 3 asks for everything at once, with higher goals, tighter
// clocks and no candy on most levels. A customer comes at most every 6 s, so
// the money a level can give is bounded by its time: the last levels ask for
// most of it. The closing rows were measured with the autoplayer (see the
// README's career section) so the curve is known, not guessed.
#include "career/CareerLevels.h"
#include "engine/lang/Texts.h"

#include <array>

namespace ss::career {

namespace {

using enum Location;

const std::vector<Level> kLevels = {
    // ---- page 1: the morning shift
    {.goal = 300, .seconds = 120, .products = {1}, .prize = 100},
    {.goal = 450, .seconds = 120, .products = {1, 2}, .prize = 120},
    {.goal = 600, .seconds = 120, .products = {1, 2}, .prize = 140},
    {.goal = 700, .seconds = 120, .products = {1, 2, 3}, .prize = 160},
    {.goal = 800, .seconds = 120, .products = {2, 3}, .prize = 180},
    {.goal = 850, .seconds = 125, .products = {1, 2, 3}, .candy = false, .prize = 200},
    {.goal = 950, .seconds = 125, .products = {1, 2, 3, 4}, .prize = 220},
    {.goal = 1100, .seconds = 135, .products = {2, 3, 4}, .location = Evening, .prize = 250},
    // ---- page 2: the evening rush
    {.goal = 1000, .seconds = 120, .products = {4, 5}, .location = Evening, .prize = 280},
    {.goal = 1150, .seconds = 135, .products = {1, 3, 5}, .prize = 300},
    {.goal = 1250, .seconds = 130, .products = {2, 4, 5}, .candy = false, .location = Evening, .prize = 320},
    {.goal = 1300, .seconds = 125, .products = {5, 6}, .prize = 340},
    {.goal = 1400, .seconds = 130, .products = {3, 4, 6}, .location = Evening, .prize = 360},
    {.goal = 1450, .seconds = 135, .products = {1, 5, 6}, .candy = false, .prize = 380},
    {.goal = 1600, .seconds = 125, .products = {6, 7}, .location = Evening, .prize = 400},
    {.goal = 1800, .seconds = 135, .products = {2, 4, 6, 7}, .prize = 450},
    // ---- page 3: the night service
    {.goal = 1900, .seconds = 145, .products = {1, 2, 3, 4, 5, 6, 7}, .location = Evening, .prize = 480},
    {.goal = 2000, .seconds = 145, .products = {3, 5, 6, 7}, .candy = false, .prize = 500},
    {.goal = 2100, .seconds = 145, .products = {4, 6, 7}, .location = Evening, .prize = 530},
    {.goal = 2200, .seconds = 155, .products = {1, 2, 3, 4, 5, 6, 7}, .candy = false, .prize = 560},
    {.goal = 2100, .seconds = 143, .products = {5, 6, 7}, .location = Evening, .prize = 600},
    {.goal = 2400, .seconds = 160, .products = {1, 2, 3, 4, 5, 6, 7}, .candy = false, .prize = 650},
    {.goal = 2500, .seconds = 155, .products = {2, 4, 6, 7}, .location = Evening, .prize = 700},
    {.goal = 2800, .seconds = 180, .products = {1, 2, 3, 4, 5, 6, 7}, .candy = false, .location = Evening, .prize = 800},
};

constexpr std::array<const char*, kPages> kPageNames = {phrase("Morning Shift"), phrase("Evening Rush"), phrase("Night Service")};

}  // namespace

std::span<const Level> levels() { return kLevels; }

std::string_view pageName(int page) {
  if (page < 1 || page > kPages) return "";
  return kPageNames[static_cast<size_t>(page - 1)];
}

int starsFor(float secondsLeft) {
  if (secondsLeft > 60) return 3;
  if (secondsLeft > 30) return 2;
  if (secondsLeft > 0) return 1;
  return 0;
}

}  // namespace ss::career
