// A small kitchen for customer tests: fake recipes, ingredients and drinks, two
// plates, a match controller holding the seats, the real effect and customer
// templates, an engine with an in-memory store, and 60 Hz frames.
#pragma once

#include <string>
#include <vector>

#include "customers/Customer.h"
#include "drinks/DrinkStations.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/physics/Collider.h"
#include "kitchen/KitchenStations.h"
#include "kitchen/ProductRecipe.h"
#include "kitchen/ServingPlate.h"
#include "match/KitchenMatch.h"
#include "matchmodel/KitchenLayout.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/SceneParts.h"
#include "screenkit/Audio.h"
#include "screenkit/Sounds.h"
#include "tournament/TournamentService.h"
#include "tutorial/Tutorial.h"

namespace ss::test {

// One product of the lab. Its position in labRecipes() becomes the number in its template's name,
// counted from 0, while ingredient and drink ids count from 1.
struct Recipe {
  std::vector<int> ids;
  int price;
};

// The lab's menu: product 1 is the tutorial's first burger, product 2 begins with 5.
inline const std::vector<Recipe>& labRecipes() {
  // The ids must lie in 1 to 10, the range build() makes ingredient templates for.
  static const std::vector<Recipe> r{{{1, 2, 10}, 80}, {{1, 2, 5, 4, 10}, 100}, {{5, 3, 10}, 90}, {{1, 6, 7, 2, 10}, 120}};
  return r;
}

// Used in two steps: the constructor sets up the engine, load() builds the scene. The template
// lists are empty and the lookups have nothing to find before load(). Store values that the scene
// reads while it is built have to be set between the two.
class CustomerLab {
 public:
  static constexpr double kDt = 1.0 / 60.0;

  // Registers the scene without building it. The engine keeps the address of store_ and the lambda
  // keeps this, so a lab must stay where it was constructed: no copy, no move.
  explicit CustomerLab(uint64_t seed = 7) : seed_(seed) {
    TournamentService::of(engine_).configure({seed, seed});
    engine_.setStore(&store_);
    engine_.seed(seed);
    engine_.registerScene("Lab", [this](Scene& s) { build(s); });
  }

  // Loads the lab; outside the tutorial a tournament match runs, so draws come
  // from the shared sequence.
  void load() {
    // For a tutorial kitchen, set IsTutorial to 1 before load(); setting it later does not undo
    // the match started here.
    if (store_.getInt("IsTutorial") != 1) TournamentService::of(engine_).startMatch(seed_);
    engine_.loadSceneNow("Lab");
    Feedback::of(engine_).sound = true;
  }

  Engine& engine() { return engine_; }
  MemoryPrefsStore& store() { return store_; }
  Scene& scene() { return engine_.scene(); }
  MatchState& match() { return MatchState::of(engine_); }
  KitchenMatch& controller() { return *scene().findWithTag("GameController")->getComponent<KitchenMatch>(); }
  AudioSource& sfxSource() { return *scene().find("SfxPlayer")->getComponent<AudioSource>(); }
  // i counts from 0: plate(0) is serverPlate-1.
  GameObject& plate(int i) { return *scene().find("serverPlate-" + std::to_string(i + 1)); }

  // The templates: 0-7 regular, 8-10 special; tutorial customers apart.
  std::vector<Ref<GameObject>> customers, tutorialCustomers;
  std::vector<Ref<GameObject>> products, ingredients, drinks;
  SharedTemplates fx;

  // Creates a customer as the match does, then gives it its seat.
  Customer& spawn(GameObject& tmpl, int seat) { return *controller().seatCustomer(tmpl, seat); }
  Customer& spawn(int templateIndex, int seat) {
    return spawn(*customers[static_cast<size_t>(templateIndex)].get(), seat);
  }

  void frame() { engine_.frame(kDt, InputState{}, false); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Adding 0.5 rounds to the nearest frame: 1.01 s is 60.6 frames and runs 61, and a quotient just
  // under a whole number does not lose a frame.
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  // Frames until the predicate holds; the number of frames it took, or -1.
  int framesUntil(const std::function<bool()>& pred, double maxSeconds) {
    const int n = static_cast<int>(maxSeconds / kDt + 0.5);
    // The predicate is checked before a frame runs, so 0 means it held already. For 2 s, n is 120:
    // up to 121 checks, the last after 120 frames. If all fail, one more frame has run by the time
    // -1 is returned.
    for (int i = 0; i <= n; ++i) {
      if (pred()) return i;
      frame();
    }
    return -1;
  }

 private:
  // Runs on each load. buildCustomers takes the ingredient, product, drink and effect templates,
  // so these are made first. The public lists are assigned at the end, not appended to, so a
  // second load keeps no entries of the first.
  void build(Scene& s) {
    s.addService<MatchEvents>();
    KitchenParts kitchen;
    DrinkParts drinksParts;
    for (int id = 1; id <= 10; ++id) {
      GameObject& t = s.createTemplate("Ingredient-Type-" + std::string(id < 10 ? "0" : "") + std::to_string(id));
      t.transform().setLocalScale({0.02f, 0.01f, 0.012f});
      t.addComponent<SpriteRenderer>().plane = QuadPlane::XZ;
      t.addComponent<BoxCollider>();
      auto& piece = t.addComponent<CarriedItem>();
      piece.def = &kIngredientPiece;
      piece.settings.itemId = id;
      // Appended in id order, so ingredient id n sits at index n - 1.
      kitchen.ingredientTemplates.emplace_back(&t);
    }
    for (size_t i = 0; i < labRecipes().size(); ++i) {
      GameObject& t = s.createTemplate("Product-" + std::to_string(i));
      t.addComponent<SpriteRenderer>().plane = QuadPlane::XZ;
      // The count is taken from the list, so the two cannot disagree: {5, 3, 10} gives 3.
      t.addComponent<ProductRecipe>().settings = {.price = labRecipes()[i].price,
                                                   .totalIngredients = static_cast<int>(labRecipes()[i].ids.size()),
                                                   .ingredientsIDs = labRecipes()[i].ids};
      kitchen.productTemplates.emplace_back(&t);
    }
    for (int id = 1; id <= 4; ++id) {
      GameObject& t = s.createTemplate("Drink-" + std::to_string(id));
      t.addComponent<SpriteRenderer>().material = Material{.name = "drink-fresh"};
      t.addComponent<BoxCollider>();
      auto& m = t.addComponent<CarriedItem>();
      m.def = &kDrinkCup;
      m.settings = {.itemId = id, .price = 15, .looks = {Material{.name = "drink-fresh"}}};
      if (id == 4) m.settings.looks.push_back(Material{.name = "drink-brewed"});
      drinksParts.drinkTemplates.emplace_back(&t);
    }
    for (int i = 0; i < 2; ++i) {
      GameObject& p = s.create("serverPlate-" + std::to_string(i + 1));
      p.tag = "serverPlate";
      p.transform().setPosition({i == 0 ? -0.8f : 0.8f, layout::kPlatesRowY, 0});
      // Driven by the tests, not by the pointer.
      p.addComponent<ServingPlate>().setEnabled(false);
    }
    GameObject& gc = s.create("GameController");
    gc.tag = "GameController";
    auto& mgc = gc.addComponent<KitchenMatch>();
    mgc.settings.seatPositions.assign(layout::kSeats.begin(), layout::kSeats.end());
    mgc.setEnabled(false);  // the tests create the customers themselves
    GameObject& sfx = s.create("SfxPlayer");
    sfx.addComponent<AudioSource>();
    auto& player = sfx.addComponent<VoSfxPlayer>();
    // Index 9 is the coin sound, 0 to 8 are the tap.
    for (int i = 0; i < 10; ++i) player.settings.effects.push_back(sound(i == 9 ? "coin" : "tap"));

    fx = buildEffectTemplates(s);
    CustomerParts parts = buildCustomers(s, kitchen, drinksParts, fx);
    customers = parts.customers;
    tutorialCustomers = parts.tutorialCustomers;
    products = kitchen.productTemplates;
    ingredients = kitchen.ingredientTemplates;
    drinks = drinksParts.drinkTemplates;
  }

  uint64_t seed_;
  // Declared before the engine and so destroyed after it, because the engine holds a pointer to
  // this store.
  MemoryPrefsStore store_;
  Engine engine_;
};

}  // namespace ss::test
