// Builds the customer templates (eight regulars, three specials, four for the
// tutorial) and the effect templates a payment creates, and paints their art.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "customers/Celebration.h"
#include "customers/Customer.h"
#include "customers/CustomerArt.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "kitchen/KitchenEffects.h"
#include "kitchen/ProductRecipe.h"
#include "matchmodel/SceneParts.h"
#include "screenkit/MoneyEffects.h"
#include "screenkit/Sounds.h"

namespace ss {

namespace {

namespace ca = draw::customer_art;

constexpr const char* kBubbleSprite = "customer-bubble";
constexpr const char* kStripSprite = "customer-bubble-strip";
constexpr const char* kBarFrameSprite = "customer-bar-frame";
constexpr const char* kBarFillSprites[3] = {"customer-bar-green", "customer-bar-yellow", "customer-bar-red"};
constexpr const char* kCoinSprite = "fx-coin";
constexpr const char* kHeartSprite = "fx-heart";
constexpr const char* kStarSprite = "fx-star";

// Where the parts of a customer sit, seen from the camera, relative to the
// customer's origin on its walking line.
// On a 16:9 phone the counter hides everything below y 2.55 and the pause
// button reaches down to 4.82 over the first seat; a seated customer may stop
// anywhere in its bob (1/14 either way), so the bubble's top stays below 1.68
// here and its bottom just overlaps the tips of the tallest hats.
constexpr Vec3 kBodyAt{0, -1.02f, 0};
constexpr Vec3 kBarAt{0.56f, -0.05f, -0.02f};
constexpr float kFillPivotY = -0.385f;
constexpr Vec3 kBubbleAt{0, 1.0475f, -0.04f};  // the centre of the bubble's box
// The box sits above the tail: the picture's centre is this far below the box's.
constexpr Vec2 kBubblePicture{-0.02f, -0.0225f};
// A product with a drink spans 0.7 below the anchor to 0.5 above it, so the
// anchor sits a little above the box's centre to keep both inside.
constexpr Vec3 kProductAnchorAt{0.1f, 0.1f, -0.03f};
constexpr float kIconColumnX = -0.41f;
constexpr float kIconBottomY = -0.49f;
constexpr float kIconStep = 0.15f;
constexpr int kIconSlots = 7;

// A customer is turned half round (0, 180, 0) when it is created, which
// mirrors its local x and z: children are placed through this.
constexpr Vec3 facing(Vec3 seen) { return {-seen.x, seen.y, -seen.z}; }

Material look(Scene& scene, const std::string& sprite, Color color = {1, 1, 1, 1}) {
  return Material{.name = sprite, .sprite = scene.engine().sprites().find(sprite), .color = color};
}

// Built without the game's scene list (tests, tools): the pictures are still
// painted only when one is first drawn.
void ensureArt(SpriteRegistry& reg) {
  if (!reg.has(ca::spriteName(0, ca::Mood::Calm)) && !reg.paintersPending()) reg.addPainter(paintCustomerArt);
}

struct SpriteTraits {
  std::string name;
  std::string sprite;
  Vec3 at{};
  Vec2 size{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  int order = 0;
  Color color{1, 1, 1, 1};
};

GameObject& spriteChild(Scene& s, GameObject& parent, const SpriteTraits& d) {
  GameObject& o = s.create(d.name, &parent);
  o.transform().setLocalPosition(facing(d.at));
  auto& r = o.addComponent<SpriteRenderer>();
  r.material = look(s, d.sprite, d.color);
  r.size = d.size;
  r.pivot = d.pivot;
  r.order = d.order;
  return o;
}

struct CustomerTraits {
  std::string name;
  int look = 0;
  float patience = 30;
  float speed = 3;
  float drinkChance = 0.4f;
  float drinkOnlyChance = 0.2f;
  int fixedDrink = -1;
  int tutorialID = 0;
};

GameObject& buildCustomer(Scene& s, const CustomerTraits& traits, const KitchenParts& kitchen, const DrinkParts& drinks,
                          const SharedTemplates& fx) {
  GameObject& root = s.createTemplate(traits.name);
  root.tag = "customer";
  auto& cc = root.addComponent<Customer>().settings;
  cc.patience = traits.patience;
  cc.walkSpeed = traits.speed;
  cc.drinkChance = traits.drinkChance;
  cc.drinkOnlyChance = traits.drinkOnlyChance;
  cc.fixedDrink = traits.fixedDrink;
  cc.tutorialId = traits.tutorialID;
  cc.products = kitchen.productTemplates;
  cc.ingredients = kitchen.ingredientTemplates;
  cc.drinks = drinks.drinkTemplates;
  cc.moneyText = fx.money3dText;
  cc.coins = fx.coinsGfx;
  cc.delight = fx.visualGfx;
  cc.paidSfx = sound("orderOk");
  cc.wrongSfx = sound("orderWrong");
  cc.gotSomethingSfx = sound("gotItem");
  for (int m = 0; m < ca::kMoods; ++m) cc.moodLooks.push_back(look(s, ca::spriteName(traits.look, ca::Mood(m))));

  // Body and bubble together take presses, so a long press anywhere on the
  // customer inspects its order.
  auto& box = root.addComponent<BoxCollider>();
  box.center = facing({0, 0.6f, 0});
  box.size = {1.25f, 2.2f, 0.5f};
  root.addComponent<AudioSource>();

  GameObject& body = spriteChild(s, root, {.name = "Body",
                                           .sprite = ca::spriteName(traits.look, ca::Mood::Calm),
                                           .at = kBodyAt,
                                           .size = {ca::kBodyWidth, ca::kBodyHeight},
                                           .pivot = {0.5f, 0}});
  cc.body = &body;
  // A plate dragged into reach darkens the customer; the mark says so by shape.
  addReachMarker(s, &root, "Customer-Reach", *body.getComponent<SpriteRenderer>(), facing({0, -0.3f, -0.45f}), {1.35f, 1.35f});

  // The patience bar: a frame, and a fill that grows from its bottom.
  GameObject& bar = spriteChild(s, root, {.name = "PatienceBar",
                                          .sprite = kBarFrameSprite,
                                          .at = kBarAt,
                                          .size = {ca::kBarWidth, ca::kBarHeight},
                                          .order = 1});
  GameObject& pivot = s.create("PatienceFill", &bar);
  pivot.transform().setLocalPosition(facing({0, kFillPivotY, 0}));
  GameObject& fill = spriteChild(s, pivot, {.name = "PatienceFillBody",
                                            .sprite = kBarFillSprites[0],
                                            .size = {ca::kFillWidth, ca::kFillHeight},
                                            .pivot = {0.5f, 0},
                                            .order = 2});
  cc.patienceBar = &bar;
  cc.patienceFill = &pivot;
  cc.patienceFillPicture = fill.getComponent<SpriteRenderer>();
  for (const char* f : kBarFillSprites) cc.patienceLooks.push_back(look(s, f));

  // The request bubble with the anchors of its pictures.
  GameObject& bubble = s.create("RequestBubble", &root);
  bubble.transform().setLocalPosition(facing(kBubbleAt));
  auto& br = bubble.addComponent<SpriteRenderer>();
  br.material = look(s, kBubbleSprite);
  br.size = {ca::kBubbleWidth, ca::kBubbleHeight};
  br.offset = facing({kBubblePicture.x, kBubblePicture.y, 0});
  br.order = 3;
  cc.bubble = &bubble;
  spriteChild(s, bubble, {.name = "RecipeStrip",
                          .sprite = kStripSprite,
                          .at = {kIconColumnX, kIconBottomY + kIconStep * (kIconSlots - 1) * 0.5f, -0.01f},
                          .size = {ca::kStripWidth, ca::kStripHeight},
                          .order = 4});
  GameObject& anchor = s.create("ProductAnchor", &bubble);
  anchor.transform().setLocalPosition(facing(kProductAnchorAt));
  cc.productAnchor = &anchor;
  for (int i = 0; i < kIconSlots; ++i) {
    GameObject& d = s.create("IngredientAnchor-" + std::to_string(i), &bubble);
    d.transform().setLocalPosition(
        facing({kIconColumnX, kIconBottomY + kIconStep * static_cast<float>(i), kProductAnchorAt.z}));
    cc.ingredientAnchors.emplace_back(&d);
  }
  return root;
}

std::vector<int> recipeOf(const Ref<GameObject>& product) {
  GameObject* t = product.get();
  auto* pm = t ? t->getComponent<ProductRecipe>() : nullptr;
  if (!pm) return {};
  const auto& ids = pm->settings.ingredientsIDs;
  const size_t n = std::min(static_cast<size_t>(std::max(0, pm->settings.totalIngredients)), ids.size());
  return {ids.begin(), ids.begin() + static_cast<long>(n)};
}

// A template orders a fixed product through a fixed product index >= 1; index 0
// cannot be fixed that way, so this template's own list is reordered to put it at 1.
void fixProduct(Customer& customer, int index) {
  auto& cc = customer.settings;
  if (index < 0 || index >= static_cast<int>(cc.products.size())) return;
  if (index == 0) {
    if (cc.products.size() >= 2) std::swap(cc.products[0], cc.products[1]);
    else cc.products.push_back(cc.products[0]);
    index = 1;
  }
  cc.fixedProduct = index;
}

int findProduct(const std::vector<Ref<GameObject>>& products, const std::function<bool(const std::vector<int>&)>& ok) {
  for (size_t i = 0; i < products.size(); ++i)
    if (ok(recipeOf(products[i]))) return static_cast<int>(i);
  return -1;
}

int priciestProduct(const std::vector<Ref<GameObject>>& products) {
  int best = -1, bestPrice = 0;
  for (size_t i = 0; i < products.size(); ++i) {
    GameObject* t = products[i].get();
    auto* pm = t ? t->getComponent<ProductRecipe>() : nullptr;
    if (pm && (best < 0 || pm->settings.price > bestPrice)) {
      best = static_cast<int>(i);
      bestPrice = pm->settings.price;
    }
  }
  return best;
}

}  // namespace

// ---------------------------------------------------------------- art

void paintCustomerArt(SpriteRegistry& reg) {
  // Sizes 0: each picture knows its design size and paints at whatever size it is shown.
  auto define = [&reg](const std::string& name, std::function<draw::Image(int, int)> paint) { reg.define(name, 0, 0, std::move(paint)); };
  for (int l = 0; l < ca::kLooks; ++l)
    for (int m = 0; m < ca::kMoods; ++m)
      define(ca::spriteName(l, ca::Mood(m)), [l, m](int w, int h) { return ca::paintCharacter(l, ca::Mood(m), w, h); });
  define(kBubbleSprite, [](int w, int h) { return ca::paintBubble(w, h); });
  define(kStripSprite, [](int w, int h) { return ca::paintRecipeStrip(w, h); });
  define(kBarFrameSprite, [](int w, int h) { return ca::paintBarFrame(w, h); });
  define(kBarFillSprites[0], [](int w, int h) { return ca::paintBarFill(draw::Color::rgb(0x4CD964), ca::BarPattern::Plain, w, h); });
  define(kBarFillSprites[1], [](int w, int h) { return ca::paintBarFill(draw::Color::rgb(0xFFB020), ca::BarPattern::Stripes, w, h); });
  define(kBarFillSprites[2], [](int w, int h) { return ca::paintBarFill(draw::Color::rgb(0xFF3B30), ca::BarPattern::Zigzag, w, h); });
  define(kCoinSprite, [](int w, int h) { return ca::paintCoin(w, h); });
  define(kHeartSprite, [](int w, int h) { return ca::paintHeart(draw::Color::rgb(0xFF4D7D), w, h); });
  define(kStarSprite, [](int w, int h) { return ca::paintStar(draw::Color::rgb(0xFFC531), w, h); });
}

// ---------------------------------------------------------------- effect templates

SharedTemplates buildEffectTemplates(Scene& scene) {
  ensureArt(scene.engine().sprites());
  SharedTemplates fx;

  GameObject& text = scene.createTemplate("MoneyText");
  text.transform().setLocalScale({0.1f, 0.1f, 1});
  auto& tm = text.addComponent<TextMesh>();
  tm.characterSize = 0.45f;
  tm.textColor = Color::hex(0xFFD84A);
  tm.outlineWidth = 0.16f;
  tm.outlineColor = Color::hex(0x4A2A08);
  tm.order = 20;
  text.addComponent<RisingMoneyText>();
  fx.money3dText = &text;

  GameObject& coin = scene.createTemplate("Coin");
  auto& cr = coin.addComponent<SpriteRenderer>();
  cr.material = look(scene, kCoinSprite);
  cr.size = {0.34f, 0.34f};
  cr.order = 21;
  GameObject& burst = scene.createTemplate("CoinBurst");
  auto& reward = burst.addComponent<CoinReward>();
  reward.settings = {.coins = 6, .coinTemplate = &coin};
  fx.coinsGfx = &burst;

  GameObject& party = scene.createTemplate("Celebration");
  party.addComponent<CelebrationBurst>();
  static const char* kPieces[] = {kHeartSprite, kStarSprite, kHeartSprite, kStarSprite, kHeartSprite, kStarSprite};
  int i = 0;
  for (const char* sprite : kPieces) {
    GameObject& piece = scene.create("Piece-" + std::to_string(i), &party);
    // Made 2 above the customer, under the top bar: the pieces start lower, over the bubble.
    piece.transform().setLocalPosition({0, -0.75f, -0.01f * static_cast<float>(i)});
    auto& r = piece.addComponent<SpriteRenderer>();
    // Invisible until the burst starts, so nothing flashes on the frame it is made.
    r.material = look(scene, sprite, {1, 1, 1, 0});
    r.size = i % 2 ? Vec2{0.34f, 0.34f} : Vec2{0.3f, 0.3f};
    r.order = 22;
    ++i;
  }
  fx.visualGfx = &party;
  return fx;
}

// ---------------------------------------------------------------- customers

CustomerParts buildCustomers(Scene& scene, const KitchenParts& kitchen, const DrinkParts& drinks,
                             const SharedTemplates& fx) {
  ensureArt(scene.engine().sprites());
  CustomerParts parts;

  // Eight regulars with the usual order chances.
  for (int l = 0; l < 8; ++l)
    parts.customers.push_back(&buildCustomer(scene, {.name = "Customer-" + std::to_string(l), .look = l}, kitchen, drinks, fx));

  // The food critic: little patience, and always wants a drink with the meal.
  parts.customers.push_back(&buildCustomer(
      scene, {.name = "Customer-Critic", .look = 8, .patience = 20, .drinkChance = 1, .drinkOnlyChance = 0}, kitchen,
      drinks, fx));
  // The VIP: strides in fast and always orders the dearest product on the menu.
  GameObject& vip = buildCustomer(scene, {.name = "Customer-VIP", .look = 9, .speed = 4, .drinkChance = 0.6f}, kitchen,
                                  drinks, fx);
  fixProduct(*vip.getComponent<Customer>(), priciestProduct(kitchen.productTemplates));
  parts.customers.push_back(&vip);
  // Grandma: shuffles in slowly and waits a long time (a big speed bonus).
  parts.customers.push_back(&buildCustomer(
      scene, {.name = "Customer-Grandma", .look = 10, .patience = 45, .speed = 2, .drinkChance = 0.5f}, kitchen, drinks,
      fx));

  // The tutorial's four: their orders follow the script step by step.
  const auto& products = kitchen.productTemplates;
  int first = findProduct(products, [](const std::vector<int>& r) { return r == std::vector<int>{1, 2, 5, 4, 10}; });
  if (first < 0) {
    log::warn("customers: no product is built from 1, 2, 5, 4, 10; the first tutorial customer draws one");
  }
  // Step 12 has the player lay ingredient 5 on a plate (and then bin it), so the
  // fourth customer's order only needs to hold ingredient 5 somewhere.
  const int fourth =
      findProduct(products, [](const std::vector<int>& r) { return std::find(r.begin(), r.end(), 5) != r.end(); });
  if (fourth < 0) log::warn("customers: no product holds ingredient 5; the fourth tutorial customer draws one");
  const int coffee = 3, cold = 2;  // drink ids 4 and 3
  if (drinks.drinkTemplates.size() < 4) log::warn("customers: the tutorial needs drinks 3 and 4");

  // The tutorial's patience is long: a first-time player needs time to read.
  GameObject& t1 = buildCustomer(scene,
                                 {.name = "TutorialCustomer-1", .look = 0, .patience = 100, .drinkChance = 0,
                                  .drinkOnlyChance = 0, .tutorialID = 1},
                                 kitchen, drinks, fx);
  fixProduct(*t1.getComponent<Customer>(), first);
  GameObject& t2 = buildCustomer(scene,
                                 {.name = "TutorialCustomer-2", .look = 5, .patience = 60, .drinkChance = 0,
                                  .drinkOnlyChance = 1, .fixedDrink = coffee, .tutorialID = 2},
                                 kitchen, drinks, fx);
  fixProduct(*t2.getComponent<Customer>(), first);
  // Customer 3 starts at 140 patience by the rules; a full patience of 140 keeps
  // its bar inside its frame and makes the candy a real refill.
  GameObject& t3 = buildCustomer(scene,
                                 {.name = "TutorialCustomer-3", .look = 10, .patience = 140, .speed = 2.5f,
                                  .drinkChance = 0, .drinkOnlyChance = 1, .fixedDrink = cold, .tutorialID = 3},
                                 kitchen, drinks, fx);
  fixProduct(*t3.getComponent<Customer>(), first);
  GameObject& t4 = buildCustomer(scene,
                                 {.name = "TutorialCustomer-4", .look = 1, .patience = 100, .drinkChance = 0,
                                  .drinkOnlyChance = 0, .tutorialID = 4},
                                 kitchen, drinks, fx);
  fixProduct(*t4.getComponent<Customer>(), fourth);
  parts.tutorialCustomers = {&t1, &t2, &t3, &t4};
  return parts;
}

}  // namespace ss
