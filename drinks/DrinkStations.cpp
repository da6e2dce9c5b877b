// The drink stations', the drink cup's, the coffee maker's, the candy jar's
// and the candy's definitions: where a drink or a candy goes (a customer, the
// coffee maker), and the jar's stock.
#include "drinks/DrinkStations.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/PrefsStore.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kitchen/ServingPlate.h"
#include "matchmodel/Diner.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Feedback.h"
#include "engine/lang/Language.h"
#include "engine/lang/Texts.h"

namespace ss {

// ---------------------------------------------------------------- drink stations

namespace {

// No drink is out; a station that makes coffee shows its unbrewed look.
void stationWoke(Dispenser& d) {
  match(d).drinkInHand = false;
  if (d.settings.needsProcess && !d.settings.looks.empty())
    if (auto* r = d.gameObject().getComponent<SpriteRenderer>()) r->setMaterial(d.settings.looks[0]);
}

void prepareDrink(Dispenser& d, GameObject& item, bool raw) {
  if (!raw) match(d).drinkInHand = true;
  if (auto* cup = item.getComponent<CarriedItem>()) {
    cup->madeBy(d.settings.itemId, raw);
    if (raw) d.engine().router().track(*cup);  // the pointer carries the cup to the coffee maker
  }
}

void dumpStation(const Dispenser& d, nlohmann::json& out) {
  out["sideReqID"] = d.settings.itemId;
  out["needsProcess"] = d.settings.needsProcess;
  out["canCreate"] = d.armed();
}

}  // namespace

// The cold item's collider goes off and the raw item's stays on (the templates
// carry theirs switched off, see DrinksSetup).
const DispenserDef kDrinkStation{.dumpName = "SideRequestsController",
                                 .tag = "sideRequest",
                                 .readyTag = "deliverySideRequest",
                                 .rawTag = "rawSideRequest",
                                 .rotation = {0, 180, 0},
                                 .readyScale = {0.7f, 0.7f, 0.001f},
                                 .rawScale = {0.7f, 0.7f, 0.001f},
                                 .restSeconds = 1,
                                 .woke = stationWoke,
                                 .prepare = prepareDrink,
                                 .dump = dumpStation};

// ---------------------------------------------------------------- coffee maker

namespace {
void dumpCoffeeMaker(const ProcessingStation& m, nlohmann::json& out) {
  out["isOn"] = m.working();
  out["isEmpty"] = m.free();
  out["pouring"] = m.pouring();
}
}  // namespace

// Looks: idle, brewing while it works, idle again once the coffee is brewed.
const ProcessingDef kCoffeeStation{.dumpName = "CoffeeMakerController",
                                   .processSeconds = 5,
                                   .keepWarmSeconds = 0,
                                   .lookOf = {0, 1, 0, 0},
                                   .dump = dumpCoffeeMaker};

// ---------------------------------------------------------------- handing over

namespace {

// Seated customers who ordered this drink and have not had it, in search order.
std::vector<QuickDeliveryResult> drinkCandidates(Scene& scene, int drink) {
  std::vector<QuickDeliveryResult> out;
  for (GameObject* c : scene.findAllWithTag("customer")) {
    const Diner* d = dinerOf(c);
    if (!d) continue;
    if (d->asksForDrink() && d->wantsDrink(drink) && !d->drinkServed() && d->seated())
      out.push_back({.customer = c, .remainingPatience = d->patienceLeft()});
  }
  return out;
}

GameObject* chooseCandidate(const std::vector<QuickDeliveryResult>& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates.size() == 1 ? candidates.front().customer.get() : leastPatientCustomer(candidates);
}

// A straight 0.1 s flight to the customer, then the item is gone.
void flyToAndVanish(CarriedItem& item, GameObject& customer) {
  item.delivered();
  Ref<GameObject> self(item.gameObject());
  auto t = Tweens::moveTo(item.gameObject(), customer.transform().position(), 0.1f);
  t->setEase(Ease::Linear).onComplete([self] {
    if (GameObject* o = self.get()) o->scene().destroy(*o);
  });
  Tweens::play(item.engine(), t);
}

}  // namespace

// ---------------------------------------------------------------- drink cup

namespace {

void setUpCup(CarriedItem& cup) { cup.aimAt(cup.station()); }

// A cold drink needs no aiming: it goes to its customer on its first frame,
// whether or not the tap that made it is still down (a quick tap is over by
// then, and the drink used to wait at its dispenser).
void giveColdDrink(CarriedItem& cup) {
  match(cup).drinkInHand = false;
  Scene& sc = cup.scene();
  if (!sc.findWithTag("customer")) {
    cup.drop();
    return;
  }
  GameObject* chosen = chooseCandidate(drinkCandidates(sc, cup.settings.itemId));
  if (!chosen) {
    cup.drop();
    return;
  }
  lightImpact(cup);
  dinerOf(chosen)->takeDrink(cup.settings.itemId);
  tellMatch(sc, events::DrinkGiven{.drink = cup.settings.itemId});
  flyToAndVanish(cup, *chosen);
}

// A raw cup let go near the free coffee maker goes in and brews; elsewhere,
// or onto a busy machine, it is thrown away.
void cupIntoMaker(CarriedItem& cup) {
  GameObject* m = cup.station();
  ProcessingStation* maker = cup.processingStation();
  if (!maker || !maker->free()) {
    cup.drop();
    if (maker) maker->showReach(false);
    return;
  }
  if (Vec3::distance(m->transform().position(), cup.transform().position()) < cup.def->reach) {
    lightImpact(cup);
    cup.seatIn(*maker);
    tellMatch(cup.scene(), events::DrinkIntoMaker{cup.settings.itemId});
    maker->showReach(false);
    cup.startProcessing();
  } else {
    cup.drop();
  }
}

void landCup(CarriedItem& cup) {
  if (cup.raw()) cupIntoMaker(cup);
  else giveColdDrink(cup);
}

void cupBrewed(CarriedItem& cup) {
  cup.aimAt(nullptr);
  tellMatch(cup.scene(), events::DrinkBrewed{cup.settings.itemId});
}

void cupTakenOut(CarriedItem& cup) { cup.aimAt(nullptr); }

void cupCarriedOut(CarriedItem& cup) { match(cup).drinkInHand = true; }

// Let go: to the most impatient customer who wants the coffee; with no
// customer in the kitchen it is thrown away; otherwise back into the machine.
bool deliverCoffee(CarriedItem& cup) {
  Scene& sc = cup.scene();
  if (!sc.findWithTag("customer")) {
    cup.drop();
    if (ProcessingStation* maker = cup.processingStation()) maker->clear();
    return true;
  }
  std::vector<QuickDeliveryResult> candidates = drinkCandidates(sc, cup.settings.itemId);
  for (size_t i = 0; i < candidates.size(); ++i) lightImpact(cup);
  if (GameObject* chosen = chooseCandidate(candidates)) {
    tellMatch(sc, events::DrinkGiven{.drink = cup.settings.itemId, .brewed = true});
    dinerOf(chosen)->takeDrink(cup.settings.itemId);
    if (ProcessingStation* maker = cup.processingStation()) {
      maker->clear();
      maker->showReach(false);
    }
    match(cup).drinkInHand = false;
    cup.delivered();
    sc.destroy(cup.gameObject(), 0.05f);
    return true;
  }
  match(cup).drinkInHand = false;
  return false;
}

// A coffee in the hand shows the coffee maker whether it is within reach.
void cupStepped(CarriedItem& cup) {
  cup.showReachTo(cup.raw() && (cup.fresh() || cup.processed()) ? cup.target() : nullptr);
}

void dumpCup(const CarriedItem& cup, nlohmann::json& out) {
  out["sideReqID"] = cup.settings.itemId;
  out["needsProcess"] = cup.raw();
  out["processFlag"] = cup.wasLaidIn();
  out["isProcessed"] = cup.processed();
  out["isFinished"] = cup.wasLaidIn();
  out["canGetDragged"] = cup.fresh();
}

}  // namespace

const CarriedItemDef kDrinkCup{.dumpName = "SideRequestMover",
                               .stationTag = "coffeeMaker",
                               .readyTag = "sideRequest",
                               .carriedOutTag = "deliverySideRequest",
                               .reach = 1.75f,
                               .lift = 0.55f,
                               .carriedScale = 1,
                               .readyGoesAtOnce = true,
                               .setUp = setUpCup,
                               .land = landCup,
                               .readied = cupBrewed,
                               .tookOut = cupTakenOut,
                               .carriedOut = cupCarriedOut,
                               .deliverOut = deliverCoffee,
                               .stepped = cupStepped,
                               .dump = dumpCup};

// ---------------------------------------------------------------- candy jar

namespace {

Dispenser* candyJar(Scene& scene) {
  for (Dispenser* d : scene.findComponents<Dispenser>())
    if (d->def == &kCandyJar) return d;
  return nullptr;
}

// Candy bought in the shop comes after the match's own one, in free play and
// career only: every entrant of a tournament match has the same single candy.
void jarWoke(Dispenser& jar) {
  MatchState& m = match(jar);
  m.candyInHand = false;
  m.candyBought = 0;
  if (!m.tutorial && (m.mode == "FREEPLAY" || m.mode == "CAREER"))
    // Short of the top of the range, which the shop's own add stops at: the
    // match's own candy comes on top of it.
    m.candyBought = std::clamp(jar.engine().store().getInt(keys::kAvailableCandy, 0), 0, INT32_MAX - 1);
  m.candyLeft = 1 + m.candyBought;
}

void jarStarted(Dispenser& jar) {
  if (!match(jar).candyAllowed) jar.gameObject().setActive(false);
}

bool jarHasCandy(const Dispenser& jar) { return match(jar).candyLeft > 0 || match(jar).tutorial; }

void prepareCandy(Dispenser& jar, GameObject& candy, bool) {
  candy.name = "DeliveryCandy";
  match(jar).candyInHand = true;
}

// "x3" in the language in use. The jar writes its count every frame and it
// seldom changes: the text is made again only for a new count or language.
const std::string& candyCountText(int count) {
  thread_local struct {
    int count = -1;
    const void* language = nullptr;
    std::string text;
  } last;
  if (count != last.count || &lang::current() != last.language || last.text.empty()) {
    last.text = fill(tr("x{count}"), {{"count", lang::number(count)}});
    last.count = count;
    last.language = &lang::current();
  }
  return last.text;
}

// The count on the jar, and the jar drawn faint once it is empty.
void jarStepped(Dispenser& jar) {
  MatchState& m = match(jar);
  if (m.candyLeft < 0) m.candyLeft = 0;
  if (GameObject* t = jar.settings.stockCount.get())
    if (auto* tm = t->getComponent<TextMesh>()) tm->text = candyCountText(m.candyLeft);
  if (GameObject* i = jar.settings.stockIcon.get())
    if (auto* icon = i->getComponent<SpriteRenderer>()) icon->material.color.a = m.candyLeft > 0 || m.tutorial ? 1.f : 0.5f;
}

void dumpJar(const Dispenser& jar, nlohmann::json& out) {
  out["availableCandy"] = match(jar).candyLeft;
  out["canCreate"] = jar.armed();
  if (GameObject* t = jar.settings.stockCount.get())
    if (auto* tm = t->getComponent<TextMesh>()) out["label"] = tm->text;
}

// A candy reached a customer: one fewer left. The match's own candy goes
// first; each one after it is a bought one, taken off the stored stock.
void candyGiven(Scene& scene, MatchState& m) {
  if (candyJar(scene) && !m.tutorial && m.candyBought > 0 && m.candyLeft <= m.candyBought) {
    PrefsStore& store = scene.engine().store();
    store.setInt(keys::kAvailableCandy, std::max(0, store.getInt(keys::kAvailableCandy, 0) - 1));
    --m.candyBought;
  }
  m.candyLeft -= 1;
}

}  // namespace

const DispenserDef kCandyJar{.dumpName = "CandyController",
                             .tag = "candy",
                             .readyTag = "deliveryCandy",
                             .rotation = {180, 180, 0},
                             .readyScale = {1.1f, 1.1f, 0.001f},
                             .restSeconds = 0.25f,
                             .worksBeforeStart = true,
                             .woke = jarWoke,
                             .started = jarStarted,
                             .hasStock = jarHasCandy,
                             .prepare = prepareCandy,
                             .stepped = jarStepped,
                             .dump = dumpJar};

// ---------------------------------------------------------------- candy

namespace {

// Handed over on its first frame, as a cold drink is: a quick tap on the jar
// is over before the candy's first frame.
void giveCandy(CarriedItem& candy) {
  Scene& sc = candy.scene();
  std::vector<GameObject*> customers = sc.findAllWithTag("customer");
  if (customers.empty()) {
    candy.drop();
    return;
  }
  GameObject* chosen = nullptr;
  float least = std::numeric_limits<float>::max();
  for (GameObject* c : customers)
    if (const Diner* d = dinerOf(c); d && d->patienceLeft() < least) {
      least = d->patienceLeft();
      chosen = c;
    }
  if (!chosen) {
    candy.drop();
    return;
  }
  dinerOf(chosen)->takeCandy();
  candyGiven(sc, match(candy));
  tellMatch(sc, events::CandyGiven{});
  match(candy).candyInHand = false;
  flyToAndVanish(candy, *chosen);
}

}  // namespace

// Its size is the one the jar gave it, so it looks round on its first frame.
const CarriedItemDef kCandy{.dumpName = "CandyMover",
                            .setUpOnFirstFrame = true,
                            .readyGoesAtOnce = true,
                            .land = giveCandy};

}  // namespace ss
