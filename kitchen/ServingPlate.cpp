// A serving plate: its delivery queue, the drag to a customer, the one-press
// quick delivery, binning on the trash bin's request, and the way home.
#include "kitchen/ServingPlate.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "kitchen/TrashBin.h"
#include "matchmodel/Diner.h"
#include "matchmodel/Ingredients.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Feedback.h"

namespace ss {

namespace {
// Each piece on a plate sits this much higher than the one below it.
constexpr float kStackStep = 0.18f;
}  // namespace

// Replaces the best candidate only on strictly smaller patience, so among 4, 2 and 2 the second
// entry wins. An empty list gives null.
GameObject* leastPatientCustomer(const std::vector<QuickDeliveryResult>& candidates) {
  if (candidates.empty()) return nullptr;
  const QuickDeliveryResult* best = &candidates.front();
  for (size_t i = 1; i < candidates.size(); ++i)
    if (candidates[i].remainingPatience < best->remainingPatience) best = &candidates[i];
  return best->customer.get();
}

void ServingPlate::awake() {
  resting_ = false;
  carried_ = false;
  // Home is wherever the plate stands when it wakes, and resetPosition() brings it back there.
  initialPosition_ = transform().position();
  full_ = false;
  stack_.clear();
}

void ServingPlate::update() { full_ = stackHeight() >= match(*this).plateCapacity; }

void ServingPlate::onPointerDown() {
  match(*this).lastPlate = gameObject();
  handOverOnPress();
}

void ServingPlate::onPick(const PointerEvent&) {
  // dragging_ spans the whole coroutine, so a second pick cannot start another one that moves the
  // same plate.
  if (gameObject().tag != "serverPlate" || match(*this).itemInHand || dragging_) return;
  engine().router().track(*this, InputRouter::From::Now);
  startCoroutine(createDeliveryPackage());
}

void ServingPlate::onPointerHeld(const PointerEvent& p) {
  pointerFree_ = false;
  pointer_ = p;
}

void ServingPlate::onPointerFree(const PointerEvent& p) {
  pointerFree_ = true;
  pointer_ = p;
}

// Carries the plate for as long as it holds a stack and is not resting. On release the customers
// get one offer, and served or not the plate goes home; resetPosition() sets resting_, which ends
// the loop at its next test. An empty or resting plate falls straight through to the last two
// lines, which allow a new drag and stop the tracking.
Task ServingPlate::createDeliveryPackage() {
  dragging_ = true;
  while (!resting_ && !stack_.empty()) {
    Vec3 p = pointer_.world();
    transform().setPosition({p.x, p.y, -0.5f});
    carried_ = true;
    if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->material.color.a = 0.5f;
    if (pointerFree_) {
      carried_ = false;
      std::vector<GameObject*> customers = scene().findAllWithTag("customer");
      if (customers.empty()) {
        resetPosition();
        break;
      }
      if (handOverOnRelease(customers)) {
        lightImpact(*this);
        emptyPlate();
        tellMatch(scene(), events::PlateServed{gameObject().name});
      }
      resetPosition();
    }
    co_await nextFrame();
  }
  dragging_ = false;
  engine().router().stop(*this);
}

bool ServingPlate::handOverOnRelease(const std::vector<GameObject*>& customers) {
  // Stops at the first diner that accepts, so one stack serves at most one customer.
  for (auto it = customers.rbegin(); it != customers.rend(); ++it)
    if (Diner* d = dinerOf(*it); d && d->offerPlate(stack_)) return true;
  return false;
}

void ServingPlate::handOverOnPress() {
  // A stack of fewer than 3 pieces or without a top bun ends here, before the HandOverAsked event
  // is sent. The bun may lie anywhere in the stack.
  if (stackHeight() < 3 || !hasTopBun() || customerCount() == 0) return;
  std::vector<QuickDeliveryResult> candidates;
  for (GameObject* c : scene().findAllWithTag("customer"))
    if (const Diner* d = dinerOf(c); d && d->wantsStack(stack_))
      candidates.push_back({.customer = c, .remainingPatience = d->patienceLeft()});
  // Sent before the test for candidates, so the match hears of the attempt even when nobody wants
  // this stack.
  tellMatch(scene(), events::HandOverAsked{gameObject().name});
  if (candidates.empty()) return;
  GameObject* chosen = candidates.size() == 1 ? candidates.front().customer.get() : leastPatientCustomer(candidates);
  Diner* diner = dinerOf(chosen);
  if (!diner) return;
  // The diner must take the stack before emptyPlate() clears it.
  diner->takeStack(stack_);
  emptyPlate();
  resetPosition();
}

bool ServingPlate::hasTopBun() const {
  return std::find(stack_.begin(), stack_.end(), ingredients::kTopBun) != stack_.end();
}

int ServingPlate::customerCount() const { return static_cast<int>(scene().findAllWithTag("customer").size()); }

void ServingPlate::emptyPlate() {
  stack_.clear();
  // Cleared at once rather than at the next update(), so the emptied plate does not go on
  // reporting itself full.
  full_ = false;
  // Copy first: destroying does not detach, but keep the walk independent of it.
  std::vector<GameObject*> kids = transform().children();
  // Only children tagged as pieces are destroyed; others stay with the plate.
  for (GameObject* k : kids)
    if (k->tag == "deliveryQueueItem" && !k->isDestroyed()) scene().destroy(*k);
}

void ServingPlate::take(Transform& piece, int ingredient) {
  // Read before the new id is pushed, so it counts the pieces below: on a plate at y 0 and z 0
  // that holds three, the fourth goes to y 0.54 and z -0.7.
  const float n = static_cast<float>(stackHeight());
  const Vec3 pp = transform().position();
  piece.setPosition({pp.x, pp.y + kStackStep * n, pp.z - (0.2f * n + 0.1f)});
  piece.setParent(&transform(), true);
  Vec3 lp = piece.localPosition();
  // The offset is local to the plate, so it comes after setParent().
  lp.x += settings.stackOffsetX;
  piece.setLocalPosition(lp);
  stack_.push_back(ingredient);
  match(*this).lastPlate = gameObject();
}

void ServingPlate::resetPosition() {
  transform().setPosition(initialPosition_);
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->material.color.a = 1;
  resting_ = true;
  startCoroutine(reactivate());
}

void ServingPlate::offerToBin(TrashBin& bin) {
  // A resting plate is refused too, so a second tap within the 0.25 s after coming home charges
  // nothing.
  if (resting_ || stack_.empty()) return;
  lightImpact(*this);
  playSfx(settings.trashSfx);
  emptyPlate();
  bin.chargePenalty(events::Binned::Plate);
  resetPosition();
}

Task ServingPlate::reactivate() {
  co_await waitSeconds(0.25);
  resting_ = false;
}

void ServingPlate::showReach(bool inReach) {
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->material.color = inReach ? Color::grey(0.5f) : Color::white();
}

void ServingPlate::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void ServingPlate::dump(nlohmann::json& out) const {
  Component::dump(out);
  // The inverse of resting_, so it says nothing about whether the plate holds a stack to deliver.
  out["canDeliverOrder"] = !resting_;
  out["isReadyToServe"] = carried_;
  out["deliveryQueueItems"] = stackHeight();
  out["deliveryQueueItemsContent"] = stack_;
  out["deliveryQueueIsFull"] = full_;
}

}  // namespace ss
