// A customer's whole life: the order drawn at its creation step, the request
// bubble, the walk in, the patience drain, deliveries, payment and the walk out.
#include "customers/Customer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "customers/OrderBubble.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/physics/Collider.h"
#include "kitchen/ProductRecipe.h"
#include "kitchen/ServingPlate.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/Nearest.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Feedback.h"
#include "screenkit/MoneyEffects.h"
#include "station/CarriedItem.h"
#include "tournament/TournamentService.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

constexpr float kReach = 1.1f;

// Match-shaping draws: the local generator in the tutorial, the shared
// sequence everywhere else (so every entrant meets the same customers).
int drawInt(Engine& engine, int min, int max) {
  if (MatchState::of(engine).tutorial) return engine.gameplayRandom().range(min, max);
  return TournamentService::of(engine).sharedRandomInt(min, max);
}

float drawFraction(Engine& engine) {
  if (MatchState::of(engine).tutorial) return engine.gameplayRandom().value01();
  return TournamentService::of(engine).sharedRandomFloat(0, 1);
}

// An index read from a template or the store that may not name an entry:
// held inside the array so that no order is built from a missing template.
// Clamping makes no extra draw, so the shared sequence stays in step.
int safeIndex(int index, size_t count, const char* what) {
  if (count == 0) return -1;
  const int last = static_cast<int>(count) - 1;
  if (index >= 0 && index <= last) return index;
  const int held = std::clamp(index, 0, last);
  log::warn(std::string("customer: ") + what + " " + std::to_string(index) + " is outside 0.." + std::to_string(last) +
            ", using " + std::to_string(held));
  return held;
}

void setRenderersEnabled(GameObject* obj, bool on) {
  if (!obj) return;
  for (const auto& c : obj->components())
    if (auto* r = dynamic_cast<SpriteRenderer*>(c.get())) r->setEnabled(on);
  for (GameObject* child : obj->transform().children()) setRenderersEnabled(child, on);
}

// Pictures in the bubble are only pictures: rays must reach the customer.
void disableColliders(GameObject* obj) {
  if (!obj) return;
  for (const auto& c : obj->components())
    if (auto* b = dynamic_cast<BoxCollider*>(c.get())) b->setEnabled(false);
  for (GameObject* child : obj->transform().children()) disableColliders(child);
}

void multiplyScale(GameObject& obj, float k) { obj.transform().setLocalScale(obj.transform().localScale() * k); }

void setLocalX(GameObject& obj, float x) {
  Vec3 p = obj.transform().localPosition();
  p.x = x;
  obj.transform().setLocalPosition(p);
}

// The bubble's backing for the ingredient icons, a picture of the scene's own.
void hideRecipeStrip(GameObject* bubble) {
  if (!bubble) return;
  for (GameObject* child : bubble->transform().children())
    if (child->name == "RecipeStrip") setRenderersEnabled(child, false);
}

const Quat kLying = Quat::euler({90, 180, 0});
const Quat kFacing = Quat::euler({0, 180, 0});

}  // namespace

// ---------------------------------------------------------------- creation

void Customer::awake() {
  // 1. Visit state back to its start values.
  patienceLeft_ = settings.patience;
  seated_ = false;
  drainDue_ = false;
  leaving_ = false;
  mood_ = 0;
  plateInReach_ = false;
  drinkServed_ = false;
  productServed_ = false;
  drinkOnly_ = false;
  drink_ = -1;
  productPicture_ = nullptr;
  drinkPicture_ = nullptr;
  recipeIcons_.clear();
  nearestPlate_ = nullptr;
  lastPayment_ = {};
  madeAt_ = engine().time();
  madeAtPosition_ = transform().position();
  plates_.clear();
  for (GameObject* p : scene().findAllWithTag("serverPlate")) plates_.emplace_back(p);
  plateDistances_.assign(plates_.size(), 0.f);

  // 2. Bubble and bar stay hidden until the seat is reached.
  if (GameObject* b = settings.bubble.get()) b->setActive(false);
  if (GameObject* bar = settings.patienceBar.get()) bar->setActive(false);

  // 3. The order.
  drawOrder();

  // 4. The walk in.
  startCoroutine(walkToSeat());
}

// A customer with a product of its own (the VIP's dearest one) orders, in a
// career level that does not list it, the dearest product the level lists.
// No draw is taken, so the rest of the match's sequence is as before.
void Customer::keepToTheLevelsMenu() {
  PrefsStore& store = engine().store();
  const int count = keys::readCount(store, keys::kAvailableProducts, log::warn);
  int best = -1, bestPrice = 0;
  for (int k = 0; k < count; ++k) {
    const int index = keys::readCount(store, keys::careerProduct(k), log::warn) - 1;
    if (index == product_) return;
    if (index < 0 || index >= static_cast<int>(settings.products.size())) continue;
    GameObject* t = settings.products[static_cast<size_t>(index)].get();
    auto* pm = t ? t->getComponent<ProductRecipe>() : nullptr;
    if (pm && (best < 0 || pm->settings.price > bestPrice)) {
      best = index;
      bestPrice = pm->settings.price;
    }
  }
  if (best >= 0) product_ = best;
}

// The order is drawn from the match's shared sequence, always in the same four
// draws (the name, the product, a drink beside it, a drink alone), so that
// every entrant of a tournament match meets the same customers.
void Customer::drawOrder() {
  PrefsStore& store = engine().store();

  // Draw 1: the name.
  const int n = drawInt(engine(), 100, 10000);
  name_ = "Customer_" + std::to_string(n);
  gameObject().name = name_;

  // Draw 2: the product, unless the template fixes one.
  const bool career = store.getString("gameMode") == "CAREER";
  product_ = settings.fixedProduct;
  if (product_ == 0) {
    if (career) {
      const int k = drawInt(engine(), 0, keys::readCount(store, keys::kAvailableProducts, log::warn));
      // Product numbers are 1-based; one below 0 (a damaged store) would overflow here.
      product_ = keys::readCount(store, keys::careerProduct(k), log::warn) - 1;
    } else {
      product_ = drawInt(engine(), 0, static_cast<int>(settings.products.size()));
    }
  } else if (career) {
    keepToTheLevelsMenu();
  }
  product_ = safeIndex(product_, settings.products.size(), "product");

  // Draw 3: a drink with the product.
  const float v = drawFraction(engine());
  if (settings.drinkChance > v) {
    drink_ = drawInt(engine(), 0, static_cast<int>(settings.drinks.size()));
  } else {
    drink_ = -1;
  }

  // Draw 4: a drink only (always drawn).
  const float w = drawFraction(engine());
  if (w < settings.drinkOnlyChance) {
    productServed_ = true;
    drinkOnly_ = true;
    drink_ = settings.fixedDrink != -1 ? settings.fixedDrink : drawInt(engine(), 0, static_cast<int>(settings.drinks.size()));
  }
  if (drink_ != -1) drink_ = safeIndex(drink_, settings.drinks.size(), "drink");
  if (drink_ == -1 && drinkOnly_) {
    // No drink exists at all: a drink-only customer could never be served.
    log::warn("customer: no drink templates, ordering the product instead");
    drinkOnly_ = false;
    productServed_ = false;
  }

  GameObject* productTmpl = product_ >= 0 ? settings.products[static_cast<size_t>(product_)].get() : nullptr;
  copyRecipe(productTmpl);
  fillBubble(productTmpl);
}

// Her recipe, copied from her product's template.
void Customer::copyRecipe(const GameObject* productTmpl) {
  recipe_.clear();
  const auto* pm = productTmpl ? productTmpl->getComponent<ProductRecipe>() : nullptr;
  if (!pm) return;
  const auto& ids = pm->settings.ingredientsIDs;
  int count = std::max(0, pm->settings.totalIngredients);
  if (count > static_cast<int>(ids.size())) {
    log::warn("customer: recipe lists fewer ids than its totalIngredients; using the ids it has");
    count = static_cast<int>(ids.size());
  }
  recipe_.assign(ids.begin(), ids.begin() + count);
}

// The pictures of her order in her bubble: the product, the drink, and an icon
// for each layer of the recipe. They are copies of the kitchen's templates,
// made only to be seen: none of them catches a press.
void Customer::fillBubble(GameObject* productTmpl) {
  Scene& sc = scene();
  GameObject* anchor = settings.productAnchor.get();
  const Vec3 anchorPos = anchor ? anchor->transform().position() : transform().position();
  GameObject* bubble = settings.bubble.get();
  Transform* bubbleT = bubble ? &bubble->transform() : nullptr;

  // The product picture.
  if (productTmpl) {
    GameObject& pic = sc.instantiate(*productTmpl, anchorPos, kLying);
    pic.name = "customerNeeds";
    multiplyScale(pic, 0.5f);
    multiplyScale(pic, 0.75f);
    disableColliders(&pic);
    pic.transform().setParent(bubbleT, true);
    setLocalX(pic, -0.1f);
    productPicture_ = &pic;
  }

  // The drink picture.
  GameObject* drinkTmpl = drink_ >= 0 ? settings.drinks[static_cast<size_t>(drink_)].get() : nullptr;
  if (drinkTmpl) {
    GameObject& pic = sc.instantiate(*drinkTmpl, anchorPos + Vec3{0, -0.375f, 0}, kFacing);
    if (GameObject* prod = productPicture_.get()) {
      prod->transform().translate({-0.1f, 0.3f, 0});
      multiplyScale(*prod, 0.8f);
    }
    pic.transform().setLocalScale(Vec3{0.7f, 0.7f, 0.001f} * 0.7f);
    disableColliders(&pic);
    pic.transform().setParent(bubbleT, true);
    setLocalX(pic, -0.05f);
    if (auto* mover = pic.getComponent<CarriedItem>()) {
      mover->setLook(1);
      mover->setEnabled(false);
    }
    drinkPicture_ = &pic;
  }

  // Drink only: the drink takes the product's place, larger.
  if (drinkOnly_) {
    if (GameObject* pic = drinkPicture_.get()) {
      pic->transform().setPosition(anchorPos);
      setLocalX(*pic, 0);
      multiplyScale(*pic, 1.5f);
    }
    if (GameObject* prod = productPicture_.get()) prod->setActive(false);
  }

  // The ingredient icons, one per recipe place.
  recipeIcons_.clear();
  for (size_t i = 0; i < recipe_.size(); ++i) {
    const int id = recipe_[i];
    GameObject* tmpl = id >= 1 && id <= static_cast<int>(settings.ingredients.size())
                           ? settings.ingredients[static_cast<size_t>(id - 1)].get()
                           : nullptr;
    if (!tmpl) {
      log::warn("customer: no ingredient template for id " + std::to_string(id));
      recipeIcons_.emplace_back();
      continue;
    }
    Vec3 at = anchorPos;
    if (!settings.ingredientAnchors.empty()) {
      const size_t last = settings.ingredientAnchors.size() - 1;
      GameObject* d = settings.ingredientAnchors[std::min(i, last)].get();
      if (d) at = d->transform().position();
    }
    GameObject& icon = sc.instantiate(*tmpl, at, kLying);
    icon.tag = "ingIcon";
    icon.name = "helperIngredient #" + std::to_string(i);
    if (auto* mover = icon.getComponent<CarriedItem>()) mover->setEnabled(false);
    disableColliders(&icon);
    icon.transform().setParent(bubbleT, true);
    // A drink-only customer wants no product: its icons would point the player
    // at a burger nobody ordered, so they are built but not drawn.
    if (!settings.showsRecipe || drinkOnly_) setRenderersEnabled(&icon, false);
    recipeIcons_.emplace_back(&icon);
  }
  // The strip behind the icons goes with them.
  if (!settings.showsRecipe || drinkOnly_ || recipe_.empty()) hideRecipeStrip(bubble);
  else arrangeReadableBubble();
}

// The icons become the order's picture: an exploded stack across the bubble,
// each layer as large as the bubble allows and in the look the customer wants
// it served (a patty cooked, not raw). The small whole-product picture would
// only repeat the stack at a size nobody can read, so it is not drawn.
void Customer::arrangeReadableBubble() {
  namespace ob = order_bubble;
  GameObject* bubble = settings.bubble.get();
  if (!bubble) return;
  const bool withDrink = drinkPicture_.get() != nullptr;
  const ob::Layout layout = ob::arrange(recipe_, withDrink);
  // The customer is turned half round, which mirrors its local x and z.
  auto local = [](Vec2 seen, float z) { return Vec3{-seen.x, seen.y, z}; };
  for (size_t i = 0; i < recipeIcons_.size() && i < layout.layers.size(); ++i) {
    GameObject* icon = recipeIcons_[i].get();
    if (!icon) continue;
    const ob::Layer& l = layout.layers[i];
    // Higher layers lie in front of the ones below, as on a plate.
    const float z = icon->transform().localPosition().z + 0.004f * static_cast<float>(i);
    icon->transform().setLocalPosition(local(l.centre, z));
    if (auto* r = icon->getComponent<SpriteRenderer>()) {
      const Vec3 s = icon->transform().localScale();
      icon->transform().setLocalScale({l.size.x / r->size.x, s.y, l.size.y / r->size.y});
      if (auto* mover = icon->getComponent<CarriedItem>(); mover && mover->settings.looks.size() > 1)
        r->setMaterial(mover->settings.looks[1]);
    }
  }
  if (GameObject* drink = drinkPicture_.get()) {
    drink->transform().setLocalPosition(local(layout.drinkCentre, drink->transform().localPosition().z));
    if (auto* r = drink->getComponent<SpriteRenderer>()) {
      const Vec3 s = drink->transform().localScale();
      const float k = layout.drinkWidth / (r->size.x * s.x);
      drink->transform().setLocalScale({s.x * k, s.y * k, s.z});
    }
  }
  setRenderersEnabled(productPicture_.get(), false);
  for (GameObject* child : bubble->transform().children()) {
    if (child->name != "RecipeStrip") continue;
    child->transform().setLocalPosition(local(layout.stackCentre, child->transform().localPosition().z));
    if (auto* r = child->getComponent<SpriteRenderer>()) r->size = layout.stackSize;
  }
}

// ---------------------------------------------------------------- walking in

Task Customer::walkToSeat() {
  bobPhase_ = engine().cosmeticRandom().value01();
  for (;;) {
    Vec3 p = transform().position();
    p.x += engine().deltaTime() * settings.walkSpeed;
    p.y = madeAtPosition_.y + settings.walkHeight +
          static_cast<float>(std::sin((engine().time() + bobPhase_) * 10.0)) / settings.bobDivisor;
    transform().setPosition(p);
    if (p.x >= seatAt_.x) {
      seated_ = true;
      drainDue_ = true;
      if (GameObject* b = settings.bubble.get()) b->setActive(true);
      if (GameObject* bar = settings.patienceBar.get()) bar->setActive(true);
      tellMatch(scene(), events::CustomerSeated{settings.tutorialId});
      co_return;
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- per frame

void Customer::update() {
  const Vec3 me = transform().position();
  plateDistances_.resize(plates_.size());
  for (size_t i = 0; i < plates_.size(); ++i) {
    GameObject* plate = plates_[i].get();
    plateDistances_[i] = plate ? Vec3::distance(me, plate->transform().position()) : 1e9f;
  }
  const int idx = nearestIndex(plateDistances_);
  nearestPlate_ = idx >= 0 ? plates_[static_cast<size_t>(idx)] : Ref<GameObject>{};

  if (drainDue_) startCoroutine(drainPatience());

  showMood();
  tintPatienceBar();
}

Task Customer::drainPatience() {
  drainDue_ = false;
  if (settings.tutorialId == 3) patienceLeft_ = 140;
  while (patienceLeft_ > 0 && !match(*this).finished) {
    // Tied to the requested frame rate, so the drain is the same per second of
    // game time whatever the real frame rate.
    patienceLeft_ -= engine().deltaTime() * static_cast<float>(engine().targetFrameRate()) * 0.02f;
    if (GameObject* fill = settings.patienceFill.get())
      fill->transform().setLocalScale({1, patienceLeft_ / settings.patience, 100});
    co_await nextFrame();
  }
  if (patienceLeft_ > 0) co_return;  // the match ended: the bar keeps its height
  if (GameObject* bar = settings.patienceBar.get()) bar->setActive(false);
  if (!match(*this).finished) {
    match(*this).missedOrder = true;
    tellMatch(scene(), events::CustomerLost{});
  }
  startCoroutine(leave());
}

void Customer::showMood() {
  if (!leaving_) mood_ = patienceLeft_ <= settings.patience * 0.5f ? 1 : 0;
  GameObject* body = settings.body.get();
  if (!body || mood_ < 0 || mood_ >= static_cast<int>(settings.moodLooks.size())) return;
  if (auto* r = body->getComponent<SpriteRenderer>()) r->setMaterial(settings.moodLooks[static_cast<size_t>(mood_)]);
}

void Customer::tintPatienceBar() {
  SpriteRenderer* fill = settings.patienceFillPicture.get();
  if (!fill) return;
  const float c = patienceLeft_, m = settings.patience;
  int look = -1;
  if (c > m * 0.5f && c <= m) look = 0;
  else if (c > m * 0.25f && c <= m * 0.5f) look = 1;
  else if (c >= 0 && c <= m * 0.25f) look = 2;
  if (look >= 0 && look < static_cast<int>(settings.patienceLooks.size()))
    fill->setMaterial(settings.patienceLooks[static_cast<size_t>(look)]);
}

void Customer::lateUpdate() {
  followCarriedPlate();
  if (drinkServed_ && productServed_ && !leaving_) pay();
}

void Customer::followCarriedPlate() {
  GameObject* plate = nearestPlate_.get();
  auto* pc = plate ? plate->getComponent<ServingPlate>() : nullptr;
  if (pc && pc->carried()) {
    showPlateInReach(withinReach(*plate));
  } else if (plateInReach_) {
    // The plate that was in reach is no longer carried here (let go, or
    // another plate is nearer now): "in reach" must not outlive the drag, or
    // a plate let go beside another customer would be handed to this one.
    showPlateInReach(false);
  }
}

bool Customer::withinReach(const GameObject& plate) const {
  const Vec3 at = plate.transform().position();
  const GameObject* bubble = settings.bubble.get();
  return Vec3::distance(transform().position(), at) < kReach ||
         (bubble && Vec3::distance(bubble->transform().position(), at) < kReach);
}

void Customer::showPlateInReach(bool inReach) {
  plateInReach_ = inReach;
  tintBody(inReach ? Color{0.5f, 0.5f, 0.5f, 1} : Color{1, 1, 1, 1});
}

void Customer::tintBody(Color c) {
  if (GameObject* body = settings.body.get())
    if (auto* r = body->getComponent<SpriteRenderer>()) r->setColor(c);
}

void Customer::refillPatience() {
  patienceLeft_ = settings.patience;
  if (GameObject* fill = settings.patienceFill.get()) fill->transform().setLocalScale({1, 1, 100});
}

// ---------------------------------------------------------------- deliveries

bool Customer::wantsStack(const std::vector<int>& stack) const {
  return ProductRecipe::matches(stack, recipe_);
}

bool Customer::wantsDrink(int drink) const {
  if (drink_ == -1) return false;
  GameObject* pic = drinkPicture_.get();
  auto* mover = pic ? pic->getComponent<CarriedItem>() : nullptr;
  return mover && mover->settings.itemId == drink;
}

int Customer::drinkWanted() const {
  if (drink_ < 0) return 0;
  if (GameObject* pic = drinkPicture_.get())
    if (auto* m = pic->getComponent<CarriedItem>()) return m->settings.itemId;
  return drink_ + 1;
}

bool Customer::offerPlate(const std::vector<int>& stack) {
  if (!plateInReach_) return false;
  takeStack(stack);
  return true;
}

void Customer::takeStack(const std::vector<int>& stack) {
  if (wantsStack(stack)) productIsRight();
  else sendAwayUnpaid();
}

void Customer::productIsRight() {
  if (drink_ == -1) {
    pay();
    return;
  }
  setRenderersEnabled(productPicture_.get(), false);
  for (auto& icon : recipeIcons_) setRenderersEnabled(icon.get(), false);
  hideRecipeStrip(settings.bubble.get());
  productServed_ = true;
  playSfx(settings.gotSomethingSfx);
}

void Customer::sendAwayUnpaid() {
  match(*this).missedOrder = true;
  tellMatch(scene(), events::CustomerLost{});
  mood_ = 3;
  playSfx(settings.wrongSfx);
  startCoroutine(leave());
}

void Customer::takeDrink(int id) {
  if (id != drink_ + 1) {
    sendAwayUnpaid();
    return;
  }
  setRenderersEnabled(drinkPicture_.get(), false);
  playSfx(settings.gotSomethingSfx);
  drinkServed_ = true;
  startCoroutine(blink());
}

Task Customer::blink() {
  tintBody({0.5f, 0.5f, 0.5f, 1});
  co_await waitSeconds(0.1);
  tintBody({1, 1, 1, 1});
}

void Customer::takeCandy() {
  playSfx(settings.gotSomethingSfx);
  refillPatience();
  // The jar takes a bought candy off the stored stock; the match's own one is free.
}

// ---------------------------------------------------------------- payment

// What she pays: her product's and her drink's prices, a dollar for each whole
// second of patience she had left, and the bought upgrades' bonus.
Customer::Payment Customer::bill() {
  // Speed bonus. The elapsed time is a sum of frame times; snapping it to a
  // microsecond removes the binary residue, so 870 frames at 60 Hz count as
  // exactly 14.5 s and a half still goes to the even neighbour.
  double elapsed = engine().time() - madeAt_;
  elapsed = std::nearbyint(elapsed * 1e6) / 1e6;
  const double left = static_cast<double>(settings.patience) - elapsed;
  const int speed = std::max(0, static_cast<int>(roundHalfEven(left)));

  // Bought upgrades pay in free play and career; a tournament match is the standard kitchen.
  PrefsStore& store = engine().store();
  const int upgrades = match(*this).tournament()
                           ? 0
                           : (store.getInt("shopItem-1", 0) == 1 ? 4 : 0) + (store.getInt("shopItem-2", 0) == 1 ? 7 : 0) +
                                 (store.getInt("shopItem-3", 0) == 1 ? 10 : 0);

  int product = 0;
  if (!drinkOnly_ && product_ >= 0 && product_ < static_cast<int>(settings.products.size()))
    if (GameObject* t = settings.products[static_cast<size_t>(product_)].get())
      if (auto* pm = t->getComponent<ProductRecipe>()) product = pm->settings.price;
  int drink = 0;
  if (drink_ >= 0 && drink_ < static_cast<int>(settings.drinks.size()))
    if (GameObject* t = settings.drinks[static_cast<size_t>(drink_)].get())
      if (auto* m = t->getComponent<CarriedItem>()) drink = m->settings.price;

  return {.product = product, .drink = drink, .speed = speed, .upgrades = upgrades, .total = product + drink + speed + upgrades};
}

// What each bought upgrade added to the payment, in one line ("+$4 fern").
std::string Customer::upgradesNote() const {
  PrefsStore& store = engine().store();
  std::string note;
  auto add = [&](const char* key, int dollars, std::string text) {
    if (store.getInt(key, 0) != 1) return;
    if (!note.empty()) note += "  ";
    note += fill(text, {{"money", lang::money(dollars)}});
  };
  add("shopItem-1", 4, tr("+{money} fern"));
  add("shopItem-2", 7, tr("+{money} neon"));
  add("shopItem-3", 10, tr("+{money} clock"));
  return note;
}

// Served in full: she pays, the money rises over her, the coins burst, a happy
// customer celebrates, and she walks out.
void Customer::pay() {
  mood_ = 2;
  lastPayment_ = bill();
  const int total = lastPayment_.total;
  match(*this).money += total;
  tellMatch(scene(), events::CustomerPaid{total});

  const Vec3 me = transform().position();
  if (GameObject* t = settings.moneyText.get()) {
    GameObject& text = scene().instantiate(*t, me + Vec3{0, 0, -0.8f}, Quat{});
    if (auto* tmc = text.getComponent<RisingMoneyText>()) {
      tmc->setText(lang::money(total));
      if (lastPayment_.upgrades > 0) tmc->setNote(upgradesNote());
    }
  }
  if (GameObject* c = settings.coins.get()) scene().instantiate(*c, me + Vec3{0, -0.5f, -0.8f}, Quat{});

  if (patienceLeft_ >= settings.patience * 0.5f) startCoroutine(showDelight());

  match(*this).served += 1;
  playSfx(settings.paidSfx);
  startCoroutine(leave());
}

Task Customer::showDelight() {
  co_await waitSeconds(0.3);
  if (GameObject* t = settings.delight.get()) {
    GameObject& fx = scene().instantiate(*t, transform().position() + Vec3{0, 2, -0.8f}, Quat{});
    fx.name = "VisualGfx";
  }
  const int r = engine().cosmeticRandom().range(0, 4);
  playNumbered(*this, r, 1);
}

// ---------------------------------------------------------------- leaving

Task Customer::leave() {
  if (leaving_) co_return;
  leaving_ = true;
  gameObject().tag = "Untagged";
  // A tutorial customer the script still needs (out of patience, handed a
  // wrong item, or served before her part of the script was done) comes again
  // once out of the door, unless the script moves on first.
  if (match(*this).tutorial && settings.tutorialId >= 1 && match(*this).scriptedCustomerNeeded == settings.tutorialId &&
      !match(*this).finished)
    match(*this).scriptedCustomerToReplace = settings.tutorialId;
  startCoroutine(animate(settings.patienceBar, 0.7f, 0.8f));
  co_await waitSeconds(0.3);
  startCoroutine(animate(settings.bubble, 0.75f, 0.95f));
  co_await waitSeconds(0.4);
  for (;;) {
    Vec3 p = transform().position();
    if (p.x >= 10) co_return;
    p.x += engine().deltaTime() * settings.walkSpeed;
    // No phase here: leaving customers bob together.
    p.y = madeAtPosition_.y + settings.walkHeight + static_cast<float>(std::sin(engine().time() * 10.0)) / settings.bobDivisor;
    transform().setPosition(p);
    if (p.x >= 6) {
      if (match(*this).tutorial && settings.tutorialId >= 1 && match(*this).scriptedCustomerToReplace == settings.tutorialId)
        match(*this).scriptedCustomerPresent = false;
      tellMatch(scene(), events::CustomerLeft{seat_});
      scene().destroy(gameObject());
      co_return;
    }
    co_await nextFrame();
  }
}

Task Customer::animate(Ref<GameObject> go, float in, float out) {
  auto setX = [&go](float x) {
    if (GameObject* g = go.get()) {
      Vec3 s = g->transform().localScale();
      s.x = x;
      g->transform().setLocalScale(s);
    }
  };
  auto scaleX = [&go]() { return go.get() ? go->transform().localScale().x : 0.f; };
  float t = 0;
  do {
    t += engine().deltaTime() * 10;
    setX(smoothstep(in, out, t));
    co_await nextFrame();
  } while (t <= 1);
  if (scaleX() < out) co_return;
  float r = 0;
  do {
    r += 2 * engine().deltaTime();
    const float x = smoothstep(out, 0.01f, r);
    setX(x);
    // The small margin absorbs the float residue of the last smoothstep step.
    if (x <= 0.01f + 1e-6f)
      if (GameObject* g = go.get()) g->setActive(false);
    co_await nextFrame();
  } while (r <= 1);
}

void Customer::playSfx(const audio::ClipPtr& sfx) { playGated(*this, sfx); }

// ---------------------------------------------------------------- dump

void Customer::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["customerName"] = name_;
  out["customerNeeds"] = product_;
  out["customerSideReq"] = drink_;
  out["isOnlyAskingForDrink"] = drinkOnly_;
  out["productIngredientsIDs"] = recipe_;
  out["customerPatience"] = settings.patience;
  out["currentCustomerPatience"] = patienceLeft_;
  out["moodIndex"] = mood_;
  out["isOnSeat"] = seated_;
  out["isLeaving"] = leaving_;
  out["mySeat"] = seat_;
  out["mainOrderIsFulfilled"] = productServed_;
  out["sideRequestIsFulfilled"] = drinkServed_;
  out["isCloseEnoughToDelivery"] = plateInReach_;
  out["isCloseEnoughToSideRequest"] = asksForDrink();
  out["tutorialCustomerID"] = settings.tutorialId;
  out["lastPayment"] = {{"product", lastPayment_.product},
                        {"drink", lastPayment_.drink},
                        {"speed", lastPayment_.speed},
                        {"upgrades", lastPayment_.upgrades},
                        {"total", lastPayment_.total}};
}

}  // namespace ss
