// Drink items (the cold hand-over, the coffee's brew and its carry to a
// customer) and the candy jar with its flying candy.
#include "drinks/SideRequestMover.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "drinks/SideRequestsController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/StationKit.h"
#include "kitchen/PlateController.h"
#include "kit/Feedback.h"
#include "state/Diner.h"
#include "state/MatchEvents.h"
#include "state/MatchState.h"
#include "state/StoreKeys.h"

namespace ss {

namespace {

using station::kWhole;
using station::setRendererColor;

// Seated customers who ordered this drink and have not had it, in search order.
std::vector<QuickDeliveryResult> drinkCandidates(Scene& scene, int sideReqID) {
  std::vector<QuickDeliveryResult> out;
  for (GameObject* c : scene.findAllWithTag("customer")) {
    // A tagged object without a Diner is passed over, so the callers can use dinerOf() on a result
    // without a further check.
    const Diner* d = dinerOf(c);
    if (!d) continue;
    if (d->drinkInReach() && d->wantsDrink(sideReqID) && !d->drinkServed() && d->seated())
      out.push_back({.customer = c, .remainingPatience = d->patienceLeft()});
  }
  return out;
}

// Returns null for an empty list, which callers treat as a failed drop. Patience is compared only
// when two or more customers want the drink.
GameObject* chooseCandidate(const std::vector<QuickDeliveryResult>& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates.size() == 1 ? candidates.front().customer.get() : GetCustomerWithLeastPatience(candidates);
}

// A straight 0.1 s flight to the customer, then the item is gone.
void flyToAndVanish(GameObject& item, GameObject& customer) {
  // The callback holds a Ref instead of a plain reference, because the item can be destroyed
  // during the flight; get() then gives null and nothing is destroyed twice.
  Ref<GameObject> self(item);
  auto t = Tweens::moveTo(item, customer.transform().position(), 0.1f);
  t->setEase(Ease::Linear).onComplete([self] {
    if (GameObject* o = self.get()) o->scene().destroy(*o);
  });
  Tweens::play(item.scene().engine(), t);
}

// Looks the component up afresh on each call and gives null when the machine or its component is
// gone, so callers test the result before use.
ProcessingStation* coffeeMaker(const Ref<GameObject>& machine) {
  GameObject* m = machine.get();
  return m ? m->getComponent<ProcessingStation>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- drink item

void SideRequestMover::awake() {
  isFinished = false;
  canGetDragged = true;
  minDeliveryDistance = 1.75f;
  // The machine is found by its tag, so it has to be in the scene before a drink wakes. Cold
  // drinks store it as well but do not use it.
  processorMachine = scene().findWithTag("coffeeMaker");
  target = processorMachine;
  initialScale = transform().localScale();
}

void SideRequestMover::onPick(const PointerEvent&) { picked_ = true; }

// The pointer handlers just record state; update() and the carry coroutine act on it later, so a
// release takes effect in the frame loop and not inside the router's call.
void SideRequestMover::onPointerHeld(const PointerEvent& p) {
  hand_ = Hand::Held;
  pointer_ = p;
}

void SideRequestMover::onPointerFree(const PointerEvent& p) {
  hand_ = Hand::Free;
  pointer_ = p;
}

void SideRequestMover::stopCarrying() {
  engine().router().stop(*this);
  // Without this reset the old Free state would remain and could be read as a fresh release when
  // the next carry starts.
  hand_ = Hand::Away;
}

void SideRequestMover::update() {
  // The pick is consumed on every update, used or not. A press made while the coffee is still
  // brewing is therefore dropped and cannot start a carry once the brew ends.
  const bool picked = std::exchange(picked_, false);
  if (canGetDragged) {
    if (needsProcess) {
      if (hand_ == Hand::Held) followInputPosition();
    } else {
      // A cold drink needs no aiming: it goes to its customer on its first
      // frame, whether or not the tap that made it is still down (a quick tap
      // is over by then, and the drink used to wait at its dispenser).
      transform().setLocalScale(initialScale);
      // Cleared before the hand-over because update() keeps running during the 0.1 s flight; a
      // second pass would give the same drink twice.
      canGetDragged = false;
      match(*this).drinkInHand = false;
      checkCorrectPlacement();
    }
  }
  // Release of an unbrewed cup. The flags let this run once per cup: canGetDragged goes false
  // here, and processFlag and isFinished keep it shut from then on.
  if (hand_ == Hand::Free && canGetDragged && needsProcess && !isFinished && !processFlag) {
    transform().setLocalScale(initialScale);
    canGetDragged = false;
    stopCarrying();
    checkCorrectPlacementOnProcessor();
  }
  if (needsProcess) {
    if (isProcessed && !match(*this).itemInHand && picked) manageSecondDrag();
    // The machine is tinted while a raw cup is on its way or after the brew, but not during it.
    // target is null once the brew ends, until a failed drop sets it again.
    if (GameObject* t = target.get(); t && (!processFlag || isProcessed)) changeTargetsColor(t);
  }
}

void SideRequestMover::followInputPosition() {
  Vec3 p = pointer_.world();
  // The cup rides offsetY above the pointer so that a finger does not cover it: a pointer at (2,
  // 1) puts it at (2, 1.55), with z fixed at -0.5.
  transform().setPosition({p.x, p.y + offsetY, -0.5f});
  transform().setLocalScale(initialScale * scaleUpRatio);
}

void SideRequestMover::checkCorrectPlacement() {
  Scene& sc = scene();
  if (!sc.findWithTag("customer")) {
    sc.destroy(gameObject());
    return;
  }
  // A cold drink that nobody is waiting for is destroyed at once; it does not return to its
  // station.
  GameObject* chosen = chooseCandidate(drinkCandidates(sc, sideReqID));
  if (!chosen) {
    sc.destroy(gameObject());
    return;
  }
  lightImpact(*this);
  dinerOf(chosen)->takeDrink(sideReqID);
  tellMatch(scene(), events::DrinkGiven{.drink = sideReqID});
  flyToAndVanish(gameObject(), *chosen);
}

void SideRequestMover::putBackInMachine() {
  GameObject* m = processorMachine.get();
  if (!m) return;
  ProcessingStation* cm = coffeeMaker(processorMachine);
  if (!cm) return;
  transform().setParent(&m->transform(), true);
  // The offset is in world units, the nudge after it in the machine's own scaled units, so the
  // parent must be set first. In z, with the machine's scale of 0.005, the nudge of -102 adds
  // -0.51 to the offset's -0.1, which puts the cup about 0.61 in front.
  transform().setPosition(m->transform().position() + cm->itemOffset);
  transform().setLocalPosition(transform().localPosition() + cm->itemNudge);
}

void SideRequestMover::checkCorrectPlacementOnProcessor() {
  ProcessingStation* cm = coffeeMaker(processorMachine);
  GameObject* m = processorMachine.get();
  // A machine that is missing or already holds a cup costs the player this one: it is destroyed,
  // not sent back.
  if (!cm || !cm->free()) {
    scene().destroy(gameObject());
    setRendererColor(m, Color::white());
    return;
  }
  float d = Vec3::distance(m->transform().position(), transform().position());
  // The distance includes z and the limit is exclusive: at 1.75 exactly the cup counts as missed
  // and is destroyed.
  if (d < minDeliveryDistance) {
    lightImpact(*this);
    putBackInMachine();
    tellMatch(scene(), events::DrinkIntoMaker{sideReqID});
    setRendererColor(m, Color::white());
    startCoroutine(processRawSideReq());
  } else {
    scene().destroy(gameObject());
  }
  isFinished = true;
}

Task SideRequestMover::processRawSideReq() {
  // Set for good, also after the brew; update() tells the two phases apart by isProcessed.
  processFlag = true;
  isProcessed = false;
  const float T = kCoffeeStation.processSeconds;
  if (ProcessingStation* cm = coffeeMaker(processorMachine)) cm->begin();
  float p = 0;
  do {
    // Progress is a fraction of the brew time, so the frame rate does not change its length: with
    // 5 seconds, a frame of 0.02 s adds 0.004.
    p += engine().deltaTime() / T;
    co_await nextFrame();
  } while (p < kWhole);
  isProcessed = true;
  // This tag is what manageSecondDrag() asks for, so the cup cannot be picked up before this
  // point.
  gameObject().tag = "sideRequest";
  if (ProcessingStation* cm = coffeeMaker(processorMachine)) cm->finish();
  if (beforeAfterMat.size() > 1) setMaterial(beforeAfterMat[1]);
  target = nullptr;
  tellMatch(scene(), events::DrinkBrewed{sideReqID});
}

void SideRequestMover::manageSecondDrag() {
  // While the cup is carried its tag is "deliverySideRequest", so another pick cannot start a
  // second carry coroutine beside the running one.
  if (gameObject().tag != "sideRequest") return;
  match(*this).itemInHand = true;
  target = nullptr;
  engine().router().track(*this, InputRouter::From::Now);
  startCoroutine(followInputTimeIndependent());
}

Task SideRequestMover::followInputTimeIndependent() {
  for (;;) {
    // manageSecondDrag() clears target and a failed drop sets it again, so a target here means the
    // cup is back in the machine. The carry ends once itemInHand has been cleared too.
    if (!match(*this).itemInHand && target) {
      stopCarrying();
      co_return;
    }
    gameObject().tag = "deliverySideRequest";
    match(*this).drinkInHand = true;
    Vec3 wp = pointer_.world();
    transform().setPosition({wp.x, wp.y + offsetY, -0.5f});
    if (hand_ == Hand::Free) {
      Scene& sc = scene();
      if (!sc.findWithTag("customer")) {
        sc.destroy(gameObject());
        // The machine is cleared where the cup leaves for good, here and on delivery. A cup that
        // is put back keeps its place, so no new one can go in.
        if (ProcessingStation* cm = coffeeMaker(processorMachine)) cm->clear();
        stopCarrying();
        co_return;
      }
      std::vector<QuickDeliveryResult> candidates = drinkCandidates(sc, sideReqID);
      for (size_t i = 0; i < candidates.size(); ++i) lightImpact(*this);
      if (GameObject* chosen = chooseCandidate(candidates)) {
        tellMatch(sc, events::DrinkGiven{.drink = sideReqID, .brewed = true});
        dinerOf(chosen)->takeDrink(sideReqID);
        if (ProcessingStation* cm = coffeeMaker(processorMachine)) cm->clear();
        // The cup may have been tinting the machine on its way out, and nothing would reset the
        // colour after the cup is gone.
        setRendererColor(processorMachine.get(), Color::white());
        match(*this).drinkInHand = false;
        sc.destroy(gameObject(), 0.05f);
        stopCarrying();
        co_return;
      }
      // No customer took it: the tag is restored so that the coffee can be picked again. Putting
      // it back must follow the pointer move above, which would otherwise overwrite the position.
      gameObject().tag = "sideRequest";
      match(*this).drinkInHand = false;
      target = processorMachine;
      putBackInMachine();
    }
    co_await nextFrame();
  }
}

void SideRequestMover::changeTargetsColor(GameObject* t) {
  // With an empty hand the colour is left as it is, so a cup resting in the machine does not tint
  // it.
  if (!t || !match(*this).itemInHand) return;
  float d = Vec3::distance(t->transform().position(), transform().position());
  setRendererColor(t, d < minDeliveryDistance ? Color::grey(0.5f) : Color::white());
}

void SideRequestMover::setMaterial(const Material& mat) {
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->setMaterial(mat);
}

void SideRequestMover::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["sideReqID"] = sideReqID;
  out["needsProcess"] = needsProcess;
  out["processFlag"] = processFlag;
  out["isProcessed"] = isProcessed;
  out["isFinished"] = isFinished;
  out["canGetDragged"] = canGetDragged;
}

// ---------------------------------------------------------------- candy jar

void CandyController::awake() {
  match(*this).candyInHand = false;
  canCreate = true;
  // Candy bought in the shop comes after the match's own one, in free play and
  // career only: every entrant of a tournament match has the same single candy.
  MatchState& m = match(*this);
  bought_ = 0;
  if (!m.tutorial && (m.mode == "FREEPLAY" || m.mode == "CAREER"))
    bought_ = std::max(0, engine().store().getInt(keys::kAvailableCandy, 0));
  // The match's own candy plus the bought ones: with 2 in the store the jar starts at 3. In the
  // tutorial and other modes bought_ stays 0 and the jar starts at 1.
  m.candyLeft = 1 + bought_;
  if (GameObject* i = ingameCandyIcon.get()) icon_ = i->getComponent<SpriteRenderer>();
}

void CandyController::candyGiven() {
  // The match's own candy goes first; each one after it is a bought one.
  MatchState& m = match(*this);
  // Compared before candyLeft drops. With 2 bought, the first hand-over sees 3 <= 2 and leaves the
  // store alone; the next two see 2 <= 2 and 1 <= 1, and each takes one from the store.
  if (!m.tutorial && bought_ > 0 && m.candyLeft <= bought_) {
    PrefsStore& store = engine().store();
    // Lowers the value now in the store instead of writing bought_ back, and stops at 0.
    store.setInt(keys::kAvailableCandy, std::max(0, store.getInt(keys::kAvailableCandy, 0) - 1));
    --bought_;
  }
  m.candyLeft -= 1;
}

void CandyController::start() {
  if (!match(*this).candyAllowed) gameObject().setActive(false);
}

void CandyController::update() {
  updateAvailableCandies();
  if (auto* icon = icon_.get()) {
    bool full = match(*this).candyLeft > 0 || match(*this).tutorial;
    icon->material.color.a = full ? 1.f : 0.5f;
  }
}

void CandyController::onPick(const PointerEvent&) {
  if (gameObject().tag != "candy" || match(*this).itemInHand) return;
  if (match(*this).candyLeft > 0 || match(*this).tutorial) createCandy();
}

void CandyController::updateAvailableCandies() {
  // The tutorial hands out candy even at a count of 0, so candyGiven() can take it to -1; this
  // brings it back before it is shown.
  if (match(*this).candyLeft < 0) match(*this).candyLeft = 0;
  if (GameObject* t = availableCandyText.get())
    if (auto* tm = t->getComponent<TextMesh>()) tm->text = "x" + std::to_string(match(*this).candyLeft);
}

// Making a candy does not lower the count; candyGiven() does that on delivery, so a candy that
// finds no customer costs nothing.
void CandyController::createCandy() {
  if (!canCreate || match(*this).finished) return;
  GameObject* tmpl = candyGO.get();
  lightImpact(*this);
  if (tmpl) {
    GameObject& candy = scene().instantiate(*tmpl, transform().position() + Vec3{0, 0, -1}, Vec3{180, 180, 0});
    candy.name = "DeliveryCandy";
    candy.tag = "deliveryCandy";
    match(*this).candyInHand = true;
    if (auto* box = candy.getComponent<BoxCollider>()) box->setEnabled(false);
    candy.transform().setLocalScale({sizeIncreasePercentOnDrag, sizeIncreasePercentOnDrag, 0.001f});
  }
  playSfx(itemPick);
  canCreate = false;
  match(*this).itemInHand = true;
  // Blocks the jar for delayTime, 0.25 s by default, so that quick taps do not each make a candy.
  startCoroutine(reactivate());
}

Task CandyController::reactivate() {
  co_await waitSeconds(delayTime);
  canCreate = true;
}

void CandyController::playSfx(const audio::ClipPtr& sfx) { playGated(*this, sfx); }

void CandyController::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["availableCandy"] = match(*this).candyLeft;
  out["canCreate"] = canCreate;
  if (GameObject* t = availableCandyText.get())
    if (auto* tm = t->getComponent<TextMesh>()) out["label"] = tm->text;
}

// ---------------------------------------------------------------- candy

void CandyMover::awake() { canGetDragged = true; }

void CandyMover::update() {
  // Handed over on its first frame, as a cold drink is: a quick tap on the
  // jar is over before the candy's first frame.
  if (canGetDragged) {
    canGetDragged = false;
    checkCorrectPlacement();
  }
}

void CandyMover::checkCorrectPlacement() {
  Scene& sc = scene();
  std::vector<GameObject*> customers = sc.findAllWithTag("customer");
  if (customers.empty()) {
    sc.destroy(gameObject());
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
    sc.destroy(gameObject());
    return;
  }
  dinerOf(chosen)->takeCandy();
  // The jar does the counting because it knows which candies were bought; without one, only the
  // match's count goes down and the store is untouched.
  if (auto* jar = sc.findComponent<CandyController>()) jar->candyGiven();
  else match(*this).candyLeft -= 1;
  tellMatch(sc, events::CandyGiven{});
  match(*this).candyInHand = false;
  flyToAndVanish(gameObject(), *chosen);
}

}  // namespace ss
