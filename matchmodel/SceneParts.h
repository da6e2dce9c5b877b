// How the kitchen scene is put together: each subsystem builds its own
// stations and templates and hands the others what they need.
#pragma once

#include <vector>

#include "engine/core/Scene.h"
#include "matchmodel/KitchenLayout.h"

namespace ss {

class SpriteRegistry;

class Dispenser;

// Effect templates shared by customers, plates and pieces.
struct SharedTemplates {
  Ref<GameObject> money3dText;  // rising money text (RisingMoneyText)
  Ref<GameObject> coinsGfx;     // coin burst (CoinReward)
  Ref<GameObject> visualGfx;    // celebration
};

struct KitchenParts {
  std::vector<Ref<GameObject>> ingredientTemplates;  // index = ingredient id - 1
  std::vector<Ref<GameObject>> productTemplates;     // carry ProductRecipe
  std::vector<Ref<Dispenser>> dispensers;
  Ref<GameObject> plate1, plate2, grill, trashBin;
};

struct DrinkParts {
  std::vector<Ref<GameObject>> drinkTemplates;  // index = drink id - 1
  std::vector<Ref<GameObject>> dispensers;
  Ref<GameObject> coffeeMaker, coffeeMakerDummy, candyJar;
};

struct CustomerParts {
  std::vector<Ref<GameObject>> customers;          // 11: entries 8, 9, 10 special
  std::vector<Ref<GameObject>> tutorialCustomers;  // 4, their tutorial ids 1..4
};

// customers/CustomerSetup.cpp
SharedTemplates buildEffectTemplates(Scene& scene);
CustomerParts buildCustomers(Scene& scene, const KitchenParts& kitchen, const DrinkParts& drinks, const SharedTemplates& fx);
void paintCustomerArt(SpriteRegistry& reg);
// kitchen/KitchenSetup.cpp
// The kitchen's stations, laid out for the given side.
KitchenParts buildKitchen(Scene& scene, const SharedTemplates& fx, layout::KitchenSide side = {});
void paintKitchenArt(SpriteRegistry& reg);
// drinks/DrinksSetup.cpp
DrinkParts buildDrinks(Scene& scene, const SharedTemplates& fx, layout::KitchenSide side = {});
void paintDrinksArt(SpriteRegistry& reg);

}  // namespace ss
