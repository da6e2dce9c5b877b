// Builds the drinks corner of the Game scene: the drink templates, the four
// drink stations, the coffee machine with its light, stream and the marker
// the tutorial points at, and the candy jar with its count and candy.
#include <cstdio>
#include <string>

#include "drinks/DrinksArt.h"
#include "drinks/DrinkStations.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "kitchen/KitchenEffects.h"
#include "matchmodel/KitchenLayout.h"
#include "matchmodel/SceneParts.h"
#include "screenkit/Sounds.h"

namespace ss {

namespace {

namespace da = drinks_art;

std::string twoDigits(const char* prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02d", prefix, n);
  return buf;
}

Material look(Scene& scene, const std::string& sprite) {
  return Material{.name = sprite, .sprite = scene.engine().sprites().find(sprite), .color = Color::white(), .textureOffset = {}};
}

SpriteRenderer& sprite(GameObject& obj, const std::string& name, Vec2 size, int order = 0) {
  auto& r = obj.addComponent<SpriteRenderer>();
  r.material = look(obj.scene(), name);
  r.size = size;
  r.order = order;
  return r;
}

struct DrinkKind {
  int id;
  int price;
  bool coffee;
};

// Cola, orange juice, lemonade, coffee. The coffee is worth a little more: it takes a brew.
constexpr DrinkKind kDrinks[] = {{1, 15, false}, {2, 15, false}, {3, 15, false}, {4, 20, true}};

// The coffee machine is drawn at this scale so that a cup put into it at its
// local z of -102 sits just in front of it (z about -0.6).
constexpr float kMachineScale = 0.005f;

}  // namespace

void paintDrinksArt(SpriteRegistry& reg) { da::paintAll(reg); }

DrinkParts buildDrinks(Scene& scene, const SharedTemplates& fx, layout::KitchenSide side) {
  (void)fx;
  DrinkParts parts;

  // ---- drink templates: pictures 0.7 of their painted size, as the dispensers scale them
  for (const DrinkKind& d : kDrinks) {
    GameObject& t = scene.createTemplate(twoDigits("Drink-", d.id));
    t.transform().setLocalScale({0.7f, 0.7f, 0.001f});
    auto& r = sprite(t, da::drinkSprite(d.id), {1.0f, 1.35f}, 8);
    (void)r;
    // Switched on only for the coffee (its brewed cup is picked up again), so
    // that drink pictures in the order bubbles do not catch presses. Wider
    // than the cup, so that a thumb takes it out of the machine (about 10 mm).
    auto& box = t.addComponent<BoxCollider>();
    box.size = {1.2f, 1.35f, 1};
    box.setEnabled(false);
    auto& m = t.addComponent<CarriedItem>();
    m.def = &kDrinkCup;
    m.settings = {.itemId = d.id, .price = d.price, .looks = {look(scene, da::drinkSprite(d.id))}};
    if (d.coffee) m.settings.looks.push_back(look(scene, da::drinkSprite(d.id, true)));
    parts.drinkTemplates.emplace_back(t);
  }

  // ---- the coffee machine
  GameObject& machine = scene.create("CoffeeMaker");
  machine.tag = "coffeeMaker";
  machine.transform().setPosition(side.at(layout::kCoffeeMaker));
  machine.transform().setLocalScale({kMachineScale, kMachineScale, kMachineScale});
  {
    auto& r = sprite(machine, da::kCoffeeMachine, Vec2{1.2f, 1.35f} * (1 / kMachineScale));
    // A cup put in (the station's itemOffset) stands with its saucer on the drip tray.
    r.offset = side.at(Vec3{0.08f, -0.425f, 0}) * (1 / kMachineScale);
    r.flipX = side.mirrored;  // the light's housing on the side the light is
    machine.addComponent<AudioSource>();
    addReachMarker(scene, nullptr, "CoffeeMaker-Reach", r, side.at(layout::kCoffeeMaker + Vec3{0.08f, -0.425f, -0.6f}), {1.35f, 1.5f});
  }
  GameObject& light = scene.create("CoffeeLight");
  light.transform().setPosition(side.at(layout::kCoffeeMaker + Vec3{0.36f, -0.065f, -0.05f}));
  sprite(light, da::kLightIdle, {0.22f, 0.22f}, 2);
  GameObject& pourObj = scene.create("CoffeePour");
  pourObj.transform().setPosition(side.at(layout::kCoffeeMaker + Vec3{0.08f, -0.49f, -0.55f}));
  sprite(pourObj, da::kPour, {0.11f, 0.17f}, 1);
  pourObj.addComponent<Pulse>().settings = {.speed = 24, .scaleAmount = 0.06f, .alphaMin = 0.8f};
  auto& coffeeMaker = machine.addComponent<ProcessingStation>();
  coffeeMaker.def = &kCoffeeStation;
  auto& cm = coffeeMaker.settings;
  cm.itemOffset = side.at(Vec3{0.08f, -0.6f, -0.1f});
  cm.itemNudge = side.at(Vec3{0.1f, -0.47f, -102});
  const Vec3 cupSpot = machine.transform().position() + cm.itemOffset;
  cm.light = light;
  cm.lightLooks = {look(scene, da::kLightIdle), look(scene, da::kLightBrewing)};
  cm.pour = pourObj;
  cm.startSfx = sound("brew");
  GameObject& dummy = scene.create("CoffeeMakerTutorialDummy");
  dummy.transform().setPosition(cupSpot);
  parts.coffeeMaker = machine;
  parts.coffeeMakerDummy = dummy;

  // ---- drink stations
  for (const DrinkKind& d : kDrinks) {
    GameObject& s = scene.create(twoDigits("SideRequest-", d.id));
    s.tag = "sideRequest";
    s.transform().setPosition(side.at(layout::kDrinkDispensers[static_cast<size_t>(d.id - 1)]));
    sprite(s, d.coffee ? da::kCupStack : da::stationSprite(d.id), {0.86f, 0.95f});
    auto& box = s.addComponent<BoxCollider>();
    box.size = {0.86f, 0.95f, 0.2f};
    s.addComponent<AudioSource>();
    auto& station = s.addComponent<Dispenser>();
    station.def = &kDrinkStation;
    auto& sc = station.settings;
    sc.itemId = d.id;
    sc.templates = parts.drinkTemplates;
    sc.needsProcess = d.coffee;
    sc.zOffset = -1;
    if (d.coffee) sc.looks = {look(scene, da::kCupStack), look(scene, da::drinkSprite(d.id, true))};
    sc.pickSfx = sound("pick");
    parts.dispensers.emplace_back(s);
  }

  // ---- the candy jar and its candy
  GameObject& candy = scene.createTemplate("Candy");
  sprite(candy, da::kCandy, {0.5f, 0.25f}, 9);
  auto& candyBox = candy.addComponent<BoxCollider>();
  candyBox.size = {0.5f, 0.25f, 1};
  candyBox.setEnabled(false);
  candy.addComponent<CarriedItem>().def = &kCandy;

  GameObject& jar = scene.create("CandyController");
  jar.tag = "candy";
  jar.transform().setPosition(side.at(layout::kCandyJar));
  jar.addComponent<BoxCollider>().size = {1.0f, 1.0f, 0.2f};
  jar.addComponent<AudioSource>();
  GameObject& icon = scene.create("CandyIcon", &jar);
  icon.transform().setLocalPosition({0, 0.02f, 0});
  sprite(icon, da::kJar, {0.95f, 1.0f});
  GameObject& badge = scene.create("CandyBadge", &jar);
  badge.transform().setLocalPosition(side.at({0.33f, -0.36f, -0.02f}));
  sprite(badge, da::kCountBadge, {0.48f, 0.29f}, 1);
  GameObject& count = scene.create("CandyCount", &jar);
  count.transform().setLocalPosition(side.at({0.33f, -0.355f, -0.03f}));
  auto& tm = count.addComponent<TextMesh>();
  tm.text = "x1";
  tm.characterSize = 0.2f;
  tm.textColor = Color::white();
  tm.outlineColor = Color::hex(0x6A120C);
  tm.order = 2;
  auto& jarDispenser = jar.addComponent<Dispenser>();
  jarDispenser.def = &kCandyJar;
  auto& cc = jarDispenser.settings;
  cc.templates = {Ref<GameObject>(candy)};
  cc.itemId = 1;
  cc.zOffset = -1;
  cc.pickSfx = sound("pick");
  cc.stockIcon = icon;
  cc.stockCount = count;
  parts.candyJar = jar;
  return parts;
}

}  // namespace ss
