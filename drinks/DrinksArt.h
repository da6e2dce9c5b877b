// Pictures of the drinks corner: the four drinks (coffee empty and brewed),
// the drink stations, the coffee machine with its light and stream, the candy
// jar and the candy. Painted once into the sprite registry.
#pragma once

#include <string>

namespace ss {
class SpriteRegistry;
}  // namespace ss

namespace ss::drinks_art {

std::string drinkSprite(int id, bool brewed = false);  // 1 cola, 2 orange juice, 3 lemonade, 4 coffee
std::string stationSprite(int id);
inline constexpr const char* kCupStack = "drinks/cup-stack";
inline constexpr const char* kCoffeeMachine = "drinks/coffee-machine";
inline constexpr const char* kPour = "drinks/pour";
inline constexpr const char* kLightIdle = "drinks/light-idle";
inline constexpr const char* kLightBrewing = "drinks/light-brewing";
inline constexpr const char* kJar = "drinks/candy-jar";
inline constexpr const char* kCandy = "drinks/candy";
inline constexpr const char* kCountBadge = "drinks/count-badge";

void paintAll(SpriteRegistry& reg);

}  // namespace ss::drinks_art
