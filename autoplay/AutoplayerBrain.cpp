// The autoplayer's judgement. Every call looks at the kitchen afresh and picks
// one gesture by priority: save a cooked patty, calm a customer about to
// leave, hand out drinks, keep the coffee brewing, deliver finished plates,
// bin stacks nobody wants, then build the most urgent burger.
#include "autoplay/AutoplayerBrain.h"

#include <algorithm>
#include <cstdio>

#include "customers/Customer.h"
#include "drinks/DrinkStations.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"
#include "kitchen/KitchenStations.h"
#include "kitchen/ServingPlate.h"
#include "kitchen/TrashBin.h"
#include "matchmodel/MatchState.h"
#include "tutorial/Tutorial.h"

namespace ss::autoplay {

namespace {

// A held piece is drawn this far above the finger; aim the finger below the target.
constexpr float kHeldOffset = 0.55f;

std::string named(const char* prefix, int id) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, id);
  return buf;
}

// Where a finger must touch to hit the object's collider.
std::optional<Vec3> touchPoint(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return std::nullopt;
  if (auto* box = o->getComponent<BoxCollider>(); box && box->enabled()) {
    Vec3 mn, mx;
    box->worldBounds(mn, mx);
    return (mn + mx) * 0.5f;
  }
  return std::nullopt;
}

struct SeenCustomer {
  GameObject* obj;
  Customer* diner;
  int drink;  // wanted drink id, 0 for none
};

struct Plate {
  GameObject* obj;
  ServingPlate* serving;
  const SeenCustomer* assigned = nullptr;
  bool bad = false;
};

struct Kitchen {
  std::vector<SeenCustomer> customers;
  std::vector<Plate> plates;
  GameObject* grillObj = nullptr;
  ProcessingStation* grill = nullptr;
  CarriedItem* grillPiece = nullptr;
  GameObject* coffeeObj = nullptr;
  ProcessingStation* coffee = nullptr;
  GameObject* brewed = nullptr;
  GameObject* bin = nullptr;
  GameObject* jar = nullptr;
};

int wantedDrink(const Customer& diner) { return diner.drinkWanted(); }

Kitchen look(Scene& scene) {
  Kitchen k;
  for (GameObject* c : scene.findAllWithTag("customer"))
    if (auto* diner = c->getComponent<Customer>()) k.customers.push_back({c, diner, wantedDrink(*diner)});
  // Most impatient first; the scene order breaks ties, as the game's own choice does.
  std::stable_sort(k.customers.begin(), k.customers.end(),
                   [](const SeenCustomer& a, const SeenCustomer& b) { return a.diner->patienceLeft() < b.diner->patienceLeft(); });
  for (GameObject* p : scene.findAllWithTag("serverPlate"))
    if (auto* serving = p->getComponent<ServingPlate>()) k.plates.push_back({p, serving});
  k.grillObj = scene.findWithTag("grill");
  k.grill = k.grillObj ? k.grillObj->getComponent<ProcessingStation>() : nullptr;
  if (k.grillObj)
    for (GameObject* child : k.grillObj->transform().children())
      if (auto* m = child->getComponent<CarriedItem>(); m && !child->isDestroyed()) k.grillPiece = m;
  k.coffeeObj = scene.findWithTag("coffeeMaker");
  k.coffee = k.coffeeObj ? k.coffeeObj->getComponent<ProcessingStation>() : nullptr;
  if (k.coffeeObj)
    for (GameObject* child : k.coffeeObj->transform().children())
      if (auto* m = child->getComponent<CarriedItem>(); m && m->stage() == CarriedItem::Stage::Ready) k.brewed = child;
  k.bin = scene.findWithTag("trashbin");
  k.jar = scene.find("CandyController");
  return k;
}

bool wantsProduct(const SeenCustomer& c) { return !c.diner->asksOnlyForDrink() && !c.diner->productServed(); }

bool wantsDrinkNow(const SeenCustomer& c, int id) {
  return c.drink == id && !c.diner->drinkServed() && c.diner->asksForDrink() && c.diner->seated();
}

// Gives each plate the most urgent customer its stack can still become, then
// the empty plates the most urgent customers left.
void assignPlates(Kitchen& k) {
  std::vector<const SeenCustomer*> open;
  for (const SeenCustomer& c : k.customers)
    if (wantsProduct(c)) open.push_back(&c);
  auto take = [&](Plate& p, auto&& fits) {
    for (auto it = open.begin(); it != open.end(); ++it)
      if (fits(**it)) {
        p.assigned = *it;
        open.erase(it);
        return;
      }
  };
  for (Plate& p : k.plates) {
    const auto& stack = p.serving->stack();
    if (stack.empty()) continue;
    take(p, [&](const SeenCustomer& c) {
      const auto& r = c.diner->recipe();
      return stack.size() <= r.size() && std::equal(stack.begin(), stack.end(), r.begin());
    });
    p.bad = !p.assigned;
  }
  for (Plate& p : k.plates)
    if (p.serving->stack().empty()) take(p, [](const SeenCustomer&) { return true; });
}

Gesture tap(Vec3 at, std::string what, int hold = 5) {
  return Gesture{.kind = Gesture::Kind::Tap, .from = at, .to = at, .holdFrames = hold, .moveFrames = 0, .what = std::move(what)};
}

Gesture drag(Vec3 from, Vec3 to, std::string what) {
  return Gesture{.kind = Gesture::Kind::Drag, .from = from, .to = to, .holdFrames = 2, .moveFrames = 14, .what = std::move(what)};
}

// Where to lift the finger so that a held item ends up right over `target`.
Vec3 dropAbove(GameObject* target) { return target->transform().position() - Vec3{0, kHeldOffset, 0}; }

std::optional<Gesture> pieceToPlate(Scene& scene, int id, const Plate& p) {
  auto from = touchPoint(scene.find(named("Ingredient-", id)));
  if (!from) return std::nullopt;
  return drag(*from, dropAbove(p.obj), "ingredient " + std::to_string(id) + " to " + p.obj->name);
}

// ---------------------------------------------------------------- the tutorial

// The tutorial's text panel, while it shows: a tap on its button reads on.
std::optional<Gesture> readOn(GameObject& panel) {
  for (GameObject* child : panel.transform().children())
    if (child->getComponent<UiButton>())
      if (auto* rt = child->getComponent<RectTransform>()) {
        Vec2 at = Ui::screenCenter(*rt);
        Gesture g = tap({at.x, at.y, 0}, "tutorial: next", 4);
        g.screen = true;
        return g;
      }
  return std::nullopt;
}

std::optional<Gesture> tapOnNamed(Scene& scene, const std::string& name) {
  if (auto at = touchPoint(scene.find(name))) return tap(*at, "tutorial: " + name);
  return std::nullopt;
}

// The plate the finger drags pieces to: the one it points at, else the first.
const Plate* pointedPlate(const Tutorial& tutorial, const Kitchen& k) {
  const Plate* first = k.plates.empty() ? nullptr : &k.plates.front();
  for (const Plate& p : k.plates)
    if (p.obj == tutorial.platePointedAt()) first = &p;
  return first;
}

// A finished burger goes with one press; anything else is carried to the customer.
std::optional<Gesture> handOverPlate(Scene& scene, const Tutorial& tutorial, const Kitchen& k) {
  const std::string& name = tutorial.promptTarget().empty() ? std::string("serverPlate-1") : tutorial.promptTarget();
  for (const Plate& p : k.plates) {
    if (p.obj->name != name) continue;
    const auto& st = p.serving->stack();
    if (st.size() >= 3 && std::find(st.begin(), st.end(), 10) != st.end()) return tapOnNamed(scene, name);
    if (k.customers.empty() || st.empty()) return std::nullopt;
    if (auto from = touchPoint(p.obj)) return drag(*from, k.customers.front().obj->transform().position(), "tutorial: plate");
  }
  return std::nullopt;
}

// What the step the finger shows asks for.
std::optional<Gesture> doAsked(Scene& scene, const Tutorial& tutorial, const Kitchen& k) {
  const Plate* plate = pointedPlate(tutorial, k);
  using Ask = TutorialAsk;
  switch (tutorial.promptAsk()) {
    case Ask::TakeIngredient: return plate ? pieceToPlate(scene, tutorial.promptIngredient(), *plate) : std::nullopt;
    case Ask::GrillPatty:
      if (k.grill && k.grill->free())
        if (auto from = touchPoint(scene.find("Ingredient-02"))) return drag(*from, dropAbove(k.grillObj), "tutorial: patty");
      return std::nullopt;
    case Ask::PlateCookedPatty:
      if (k.grillPiece && k.grillPiece->processed() && plate)
        if (auto from = touchPoint(&k.grillPiece->gameObject())) return drag(*from, dropAbove(plate->obj), "tutorial: cooked patty");
      return std::nullopt;
    case Ask::HandOverPlate: return handOverPlate(scene, tutorial, k);
    case Ask::BrewCoffee:
      if (k.coffee && k.coffee->free())
        if (auto from = touchPoint(scene.find("SideRequest-04"))) return drag(*from, dropAbove(k.coffeeObj), "tutorial: coffee");
      return std::nullopt;
    case Ask::ServeCoffee:
      if (k.brewed)
        if (auto at = touchPoint(k.brewed)) return drag(*at, *at + Vec3{0, 0.4f, 0}, "tutorial: brewed coffee");
      return std::nullopt;
    case Ask::GiveCandy: return tapOnNamed(scene, "CandyController");
    case Ask::GiveColdDrink: return tapOnNamed(scene, "SideRequest-03");
    case Ask::BinPlate: return tapOnNamed(scene, "TrashBin");
    case Ask::InspectOrder:
      for (const SeenCustomer& c : k.customers)
        if (!c.diner->asksOnlyForDrink()) return tap(c.obj->transform().position() + Vec3{0, 0.3f, 0}, "tutorial: inspect", 90);
      return std::nullopt;
    case Ask::ReadPanel:
    case Ask::Nothing: return std::nullopt;
  }
  return std::nullopt;
}

// The tutorial, step by step, once the step shows its pointer or its panel.
std::optional<Gesture> tutorialMove(Scene& scene, const Kitchen& k) {
  const Tutorial* tutorial = scene.findComponent<Tutorial>();
  if (!tutorial) return std::nullopt;
  if (GameObject* panel = tutorial->settings.textPanel.get(); panel && panel->activeInHierarchy()) return readOn(*panel);
  GameObject* finger = tutorial->settings.finger.get();
  if (!finger || !finger->activeInHierarchy()) return std::nullopt;
  return doAsked(scene, *tutorial, k);
}

// ---------------------------------------------------------------- the match's steps

// The next piece the plate's customer needs, 0 when none (or no customer).
int nextFor(const Plate& p) { return p.assigned ? nextIngredient(p.assigned->diner->recipe(), p.serving->stack()) : 0; }
bool complete(const Plate& p) { return p.assigned && p.serving->stack() == p.assigned->diner->recipe(); }
bool cookedWaiting(const Kitchen& k) { return k.grillPiece && k.grillPiece->processed() && !k.grillPiece->spoilt(); }

// The plates being built for someone, the most impatient customer's first.
std::vector<const Plate*> buildOrder(const Kitchen& k) {
  std::vector<const Plate*> order;
  for (const Plate& p : k.plates)
    if (p.assigned && !p.bad) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [](const Plate* a, const Plate* b) {
    return a->assigned->diner->patienceLeft() < b->assigned->diner->patienceLeft();
  });
  return order;
}

// A cooked patty waiting on the grill goes to the plate that needs it now.
std::optional<Gesture> saveCookedPatty(Scene&, const Kitchen& k) {
  if (!cookedWaiting(k)) return std::nullopt;
  for (const Plate& p : k.plates)
    if (nextFor(p) == 2 && !p.serving->full())
      if (auto from = touchPoint(&k.grillPiece->gameObject())) return drag(*from, dropAbove(p.obj), "cooked patty to " + p.obj->name);
  return std::nullopt;
}

// Candy for a customer about to give up (it goes to the least patient of all).
std::optional<Gesture> calmWithCandy(Scene& scene, const Kitchen& k) {
  if (!k.jar || k.customers.empty() || MatchState::of(scene.engine()).candyLeft <= 0) return std::nullopt;
  const SeenCustomer& worst = k.customers.front();
  if (worst.diner->seated() && worst.diner->patienceLeft() < worst.diner->settings.patience * 0.3f)
    if (auto at = touchPoint(k.jar)) return tap(*at, "candy for " + worst.obj->name);
  return std::nullopt;
}

// Cold drinks straight from their dispensers.
std::optional<Gesture> pourColdDrinks(Scene& scene, const Kitchen& k) {
  for (const SeenCustomer& c : k.customers)
    if (c.drink >= 1 && c.drink <= 3 && wantsDrinkNow(c, c.drink)) {
      GameObject* d = scene.find(named("SideRequest-", c.drink));
      auto* sc = d ? d->getComponent<Dispenser>() : nullptr;
      if (sc && sc->armed())
        if (auto at = touchPoint(d)) return tap(*at, "drink " + std::to_string(c.drink) + " for " + c.obj->name);
    }
  return std::nullopt;
}

// Coffee: hand over a brewed cup when someone seated wants it; keep one brewing.
std::optional<Gesture> keepCoffeeComing(Scene& scene, const Kitchen& k) {
  bool wanted = false, wantedNow = false;
  for (const SeenCustomer& c : k.customers)
    if (c.drink == 4 && !c.diner->drinkServed()) {
      wanted = true;
      wantedNow = wantedNow || wantsDrinkNow(c, 4);
    }
  if (k.brewed && wantedNow)
    if (auto at = touchPoint(k.brewed)) return drag(*at, *at + Vec3{0, 0.4f, 0}, "brewed coffee out");
  if (k.coffee && k.coffee->free() && wanted) {
    GameObject* d = scene.find("SideRequest-04");
    auto* sc = d ? d->getComponent<Dispenser>() : nullptr;
    if (sc && sc->armed())
      if (auto from = touchPoint(d)) return drag(*from, dropAbove(k.coffeeObj), "coffee cup into the machine");
  }
  return std::nullopt;
}

// Finished plates go out with one press.
std::optional<Gesture> serveFinishedPlates(Scene&, const Kitchen& k) {
  for (const Plate& p : k.plates)
    if (complete(p))
      if (auto at = touchPoint(p.obj)) return tap(*at, "serve " + p.obj->name, 4);
  return std::nullopt;
}

// Stacks nobody wants: one tap bins every loaded plate, so wait until no
// other plate holds work worth keeping.
std::optional<Gesture> binWrongStacks(Scene&, const Kitchen& k) {
  bool anyBad = false, goodWork = false;
  for (const Plate& p : k.plates) {
    if (p.bad) anyBad = true;
    else if (!p.serving->stack().empty()) goodWork = true;
  }
  if (anyBad && !goodWork && k.bin)
    if (auto at = touchPoint(k.bin)) return tap(*at, "bin the wrong stacks", 4);
  return std::nullopt;
}

// A patty takes a while on the grill: start one as soon as a plate will want it.
std::optional<Gesture> startPatty(Scene& scene, const Kitchen& k) {
  if (!k.grill || !k.grill->free() || cookedWaiting(k)) return std::nullopt;
  for (const Plate* p : buildOrder(k)) {
    const auto& recipe = p->assigned->diner->recipe();
    const auto& stack = p->serving->stack();
    if (std::find(recipe.begin() + static_cast<long>(std::min(stack.size(), recipe.size())), recipe.end(), 2) == recipe.end()) continue;
    auto from = touchPoint(scene.find("Ingredient-02"));
    if (from && k.grillObj) return drag(*from, dropAbove(k.grillObj), "raw patty onto the grill");
  }
  return std::nullopt;
}

// Build: the next piece on the plate of the most impatient customer first
// (patties come from the grill).
std::optional<Gesture> buildBurgers(Scene& scene, const Kitchen& k) {
  for (const Plate* p : buildOrder(k)) {
    int id = nextFor(*p);
    if (id == 0 || id == 2 || p->serving->full()) continue;
    if (auto g = pieceToPlate(scene, id, *p)) return g;
  }
  return std::nullopt;
}

}  // namespace

int nextIngredient(const std::vector<int>& recipe, const std::vector<int>& stack) {
  if (stack.size() >= recipe.size()) return 0;
  if (!std::equal(stack.begin(), stack.end(), recipe.begin())) return 0;
  return recipe[stack.size()];
}

std::optional<Gesture> decide(Scene& scene) {
  Kitchen k = look(scene);
  if (MatchState::of(scene.engine()).tutorial) return tutorialMove(scene, k);
  assignPlates(k);
  // By priority: the first step that has something to do now.
  using Step = std::optional<Gesture> (*)(Scene&, const Kitchen&);
  for (Step step : {saveCookedPatty, calmWithCandy, pourColdDrinks, keepCoffeeComing, serveFinishedPlates, binWrongStacks,
                    startPatty, buildBurgers})
    if (auto g = step(scene, k)) return g;
  return std::nullopt;
}

}  // namespace ss::autoplay
