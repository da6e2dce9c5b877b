// An ingredient piece: the first drag and its drop onto a plate or the grill,
// then cooking, the drag off the grill, burning and the automatic discard.
#include "kitchen/ProductMover.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "kitchen/GrillController.h"
#include "kitchen/IngredientsController.h"
#include "kit/Nearest.h"
#include "kitchen/StationKit.h"
#include "kitchen/PlateController.h"
#include "kit/Feedback.h"
#include "state/MatchEvents.h"
#include "state/MatchState.h"
#include "engine/core/PrefsStore.h"
#include "state/StoreKeys.h"

namespace ss {

namespace {

using station::kWhole;
using station::setRendererColor;

// What the dispenser adds to a raw piece's name, and the cooking takes off again.
constexpr std::string_view kRawSuffix = "-RAW";
// The grilled ingredient, whose burnt piece goes to the bin by itself.
constexpr int kPattyIngredient = 2;

// A piece in the hand is drawn over everything in the kitchen, tall stacks
// included (their upper pieces sit nearer the camera than the hand's z).
void drawInHand(GameObject& piece, bool inHand) {
  if (auto* r = piece.getComponent<SpriteRenderer>()) r->depthBias = inHand ? -2.f : 0.f;
}

// A null target, or one without a PlateController, counts as not full, so a false result does not
// prove that there is a plate.
bool plateIsFull(GameObject* plate) {
  auto* pc = plate ? plate->getComponent<PlateController>() : nullptr;
  return pc && pc->deliveryQueueIsFull;
}

}  // namespace

// ---------------------------------------------------------------- first drag

void ProductMover::start() {
  isFinished = false;
  stage_ = Stage::Fresh;
  canGetDragged = true;
  Scene& sc = scene();
  serverPlates.clear();
  for (GameObject* p : sc.findAllWithTag("serverPlate")) serverPlates.emplace_back(p);
  grill = sc.findWithTag("grill");
  trashBin = sc.findWithTag("trashbin");
  distanceToPlates.assign(serverPlates.size(), 0.f);
  // A raw piece aims at the grill from the start. A ready one takes the first plate until update()
  // has measured the distances, and has no target if the scene holds no plates.
  target = needsProcess ? grill : (serverPlates.empty() ? Ref<GameObject>() : serverPlates.front());
  // Taken before the first carry enlarges the piece. followInputPosition() scales from this value
  // and not from the current one, so the growth does not add up frame after frame.
  initialScale = transform().localScale();
  madeAt_ = transform().position();
  tapAssist_ = engine().store().getInt(keys::kTapAssist) == 1;
}

// The tap assist: a piece let go where it was made (a tap on its dispenser,
// not a drag) is taken to where a drag would have put it, the plate the
// player last used for a ready piece and the grill for a raw one, and the
// usual drop rules then decide, as for a drag: a full plate or a busy grill
// refuses it.
void ProductMover::takeToAssistedStation() {
  const Vec3 finger = pointer_.world();
  const float dx = finger.x - madeAt_.x, dy = finger.y - madeAt_.y;
  // Compares squared lengths: an offset of 0.3 and 0.4 gives 0.25, under 0.36, and is still a tap,
  // while 0.5 and 0.5 gives 0.5 and is a drag. The pointer is measured rather than the piece,
  // which is held offsetY above it.
  if (dx * dx + dy * dy > 0.6f * 0.6f) return;  // dragged away: the drop is the player's
  GameObject* station = nullptr;
  if (needsProcess) {
    station = grill.get();
  } else {
    station = match(*this).lastPlate.get();
    if (!station) station = serverPlates.empty() ? nullptr : serverPlates.front().get();
    auto* pc = station ? station->getComponent<PlateController>() : nullptr;
    if (!pc || pc->carried() || pc->resting()) return;  // that plate is away or resting
    // update() chose target by distance before this move, and checkCorrectPlacement() reads it
    // next, so it has to follow the piece to the new plate.
    target = station;
  }
  // Standing on the station brings the distance in the placement check down to 0, which leaves the
  // full or busy test to decide.
  if (station) transform().setPosition(station->transform().position());
}

// The pick is only noted here; update() decides whether the stage, the nearest plate and the hand
// allow a second drag.
void ProductMover::onPick(const PointerEvent&) { picked_ = true; }

void ProductMover::onPointerHeld(const PointerEvent& p) {
  hand_ = Hand::Held;
  pointer_ = p;
}

void ProductMover::onPointerFree(const PointerEvent& p) {
  hand_ = Hand::Free;
  pointer_ = p;
}

void ProductMover::stopCarrying() {
  engine().router().stop(*this);
  hand_ = Hand::Away;
}

// Each frame chooses the target, then moves or drops a carried piece, then starts the second drag
// or the discard if the stage allows it, and last tints the target. The target comes first because
// the later steps act on it. Cooking, the drag off the grill and the discard run as coroutines
// beside this and meet it through stage_, target and hand_.
void ProductMover::update() {
  // Read and cleared before the early return, so a pick lasts one frame: one made while the piece
  // is still cooking does not lift it later.
  const bool picked = std::exchange(picked_, false);
  if (match(*this).finished) return;

  if (needsProcess) {
    target = grill;
  } else if (isOverburned()) {
    target = trashBin;
  } else {
    Vec3 me = transform().position();
    distanceToPlates.resize(serverPlates.size());
    for (size_t i = 0; i < serverPlates.size(); ++i) {
      GameObject* p = serverPlates[i].get();
      // A missing plate keeps its slot with a distance far above any real one, so that an index
      // means the same plate in both lists.
      distanceToPlates[i] = p ? Vec3::distance(p->transform().position(), me) : 1e9f;
    }
    int best = nearestIndex(distanceToPlates);
    if (best >= 0) target = serverPlates[static_cast<size_t>(best)];
  }

  // The carry from the dispenser: follow while held, drop when let go.
  const bool carried = canGetDragged && hand_ != Hand::Away;
  if (carried && hand_ == Hand::Held) followInputPosition();
  // Scale, drag flag and router are settled before the placement, because that step may destroy
  // the piece or switch it off. With canGetDragged false this branch does not run a second time.
  if (carried && hand_ == Hand::Free) {
    if (!isFinished && !processFlag() && tapAssist_) takeToAssistedStation();
    transform().setLocalScale(initialScale);
    canGetDragged = false;
    stopCarrying();
    if (!needsProcess) checkCorrectPlacement();
    else checkCorrectPlacementOnProcessor();
  }
  if (isProcessed()) {
    if (!isOverburned() && !plateIsFull(target.get()) && !match(*this).itemInHand && picked) manageSecondDrag();
    if (isOverburned() && !match(*this).itemInHand) manageDiscard();
  }
  GameObject* t = target.get();
  // A cooking piece has begun processing but is not processed yet, so it leaves the grill's colour
  // alone. Fresh pieces tint their target, and processed ones do so only when it is a plate.
  if (!processFlag() || (isProcessed() && t && t->tag == "serverPlate")) changeTargetsColor(t);
}

void ProductMover::followInputPosition() {
  Vec3 p = pointer_.world();
  // The drop distances are measured from this raised position and not from the finger: with the
  // default offset, a pointer exactly on a plate's centre leaves the piece 0.55 above it.
  transform().setPosition({p.x, p.y + offsetY, -0.5f});
  transform().setLocalScale(initialScale * scaleUpRatio);
  drawInHand(gameObject(), true);
}

ProcessingStation* ProductMover::grillStation() const {
  GameObject* g = grill.get();
  return g ? g->getComponent<ProcessingStation>() : nullptr;
}

void ProductMover::placeOnPlate(GameObject& plate) {
  auto* pc = plate.getComponent<PlateController>();
  // This is the number of pieces already lying there, so callers place the piece before they add
  // its id to the plate.
  int n = pc ? pc->deliveryQueueItems : 0;
  Vec3 pp = plate.transform().position();
  float fn = static_cast<float>(n);
  // With two pieces already on a plate at y 0 and z 0, the third goes to y 0.36 and z -0.5, higher
  // and further forward than the one below it.
  transform().setPosition({pp.x, pp.y + ingredientOverlayOffset * fn, pp.z - (0.2f * fn + 0.1f)});
  transform().setParent(&plate.transform(), true);
  if (pc) {
    // The sideways adjustment is in the plate's local space, so it can be applied only after the
    // piece has become the plate's child.
    Vec3 lp = transform().localPosition();
    lp.x += pc->itemPositionAdjustment;
    transform().setLocalPosition(lp);
  }
}

// Ends the first drag of a ready piece: it lands on the target plate or is destroyed, with no way
// back to the tray. The plates are reset in both cases.
void ProductMover::checkCorrectPlacement() {
  drawInHand(gameObject(), false);
  GameObject* plate = target.get();
  auto* pc = plate ? plate->getComponent<PlateController>() : nullptr;
  float d = plate ? Vec3::distance(plate->transform().position(), transform().position()) : 1e9f;
  // The comparison is strict, so a piece exactly 1.1 away misses by default. Without a plate d
  // stays at 1e9.
  if (pc && d < minDeliveryDistance && !pc->deliveryQueueIsFull) {
    lightImpact(*this);
    placeOnPlate(*plate);
    pc->add(factoryID);
    setRendererColor(plate, Color::white());
    tellMatch(scene(), events::PieceLanded{.ingredient = factoryID, .spot = events::Spot::Plate});
    // A landed piece has no pointer or target left to follow, so the component is switched off
    // while the object stays on as the plate's child.
    setEnabled(false);
  } else {
    scene().destroy(gameObject());
  }
  isFinished = true;
  ResetServingPlatesState();
}

void ProductMover::checkCorrectPlacementOnProcessor() {
  drawInHand(gameObject(), false);
  GameObject* g = grill.get();
  auto* gc = g ? g->getComponent<ProcessingStation>() : nullptr;
  // A raw piece cooks only if the grill is free and within reach; a busy grill and a drop too far
  // away both destroy it.
  if (gc && gc->free()) {
    float d = Vec3::distance(g->transform().position(), transform().position());
    if (d < minDeliveryDistance) {
      lightImpact(*this);
      transform().setParent(&g->transform(), true);
      // itemSpot is relative to the grill, so the parent must be set first.
      transform().setLocalPosition(gc->itemSpot);
      setRendererColor(g, Color::white());
      // Unlike a piece laid on a plate, this one stays enabled, because update() still has to
      // handle the pick off the grill and the discard.
      startCoroutine(processRawIngredient());
      tellMatch(scene(), events::PieceLanded{.ingredient = factoryID, .spot = events::Spot::Grill});
    } else {
      scene().destroy(gameObject());
    }
    isFinished = true;
  } else {
    scene().destroy(gameObject());
    setRendererColor(g, Color::white());
  }
}

void ProductMover::changeTargetsColor(GameObject* t) {
  // Without itemInHand no target is tinted, so a piece lying on the grill does not darken plates
  // by itself.
  if (!t || !match(*this).itemInHand) return;
  if (t->tag == "serverPlate" && plateIsFull(t)) return;
  float d = Vec3::distance(t->transform().position(), transform().position());
  setRendererColor(t, d < minDeliveryDistance ? Color::grey(0.5f) : Color::white());
}

void ProductMover::ResetServingPlatesState() {
  for (auto& p : serverPlates)
    if (GameObject* plate = p.get())
      if (auto* pc = plate->getComponent<PlateController>()) pc->ResetState();
}

// ---------------------------------------------------------------- cooking

Task ProductMover::processRawIngredient() {
  // Takes the piece from Cooking to Cooked and, if nobody plates it in time, to Burnt. The grill
  // is told of each change through begin(), finish() and spoil(), and is looked up anew each time
  // because the coroutine waits in between.
  stage_ = Stage::Cooking;
  const float c = kGrillStation.processSeconds;
  const float k = kGrillStation.keepWarmSeconds;
  if (ProcessingStation* gc = grillStation()) gc->begin();

  float t = 0;
  do {
    // t is a share of the cooking time and not seconds: with 3 s of cooking, a frame of 0.1 s adds
    // about 0.033.
    t += Time::deltaTime() / c;
    co_await nextFrame();
  } while (t < kWhole);

  stage_ = Stage::Cooked;
  // From here update() aims at the nearest plate instead of the grill, which the drag off the
  // grill depends on.
  needsProcess = false;
  if (ProcessingStation* gc = grillStation()) gc->finish();
  GameObject& self = gameObject();
  self.tag = "ingredient";
  if (self.name.ends_with(kRawSuffix)) self.name.resize(self.name.size() - kRawSuffix.size());
  if (beforeAfterMat.size() > 1)
    if (auto* r = self.getComponent<SpriteRenderer>()) r->setMaterial(beforeAfterMat[1]);
  tellMatch(scene(), events::PattyCooked{});

  float v = 0;
  do {
    if (!match(*this).itemInHand) v += Time::deltaTime() / k;
    // Going back to 0 every frame keeps this loop from ending, so a piece cannot burn as long as
    // the tutorial flag is set.
    if (match(*this).tutorial) v = 0;
    // Turns the used share back into seconds: with 5 s of warmth and v at 0.4, 3 s are left.
    keepWarmLeft = (1 - v) * k;
    co_await nextFrame();
  } while (v < kWhole);
  keepWarmLeft = -1;

  GameObject& me = gameObject();
  // A piece already on a plate must not burn, nor may one while something is held, so both are
  // tested again after the last wait.
  if (stage_ != Stage::Plated && !match(*this).itemInHand) {
    stage_ = Stage::Burnt;
    if (beforeAfterMat.size() > 2)
      if (auto* r = me.getComponent<SpriteRenderer>()) r->setMaterial(beforeAfterMat[2]);
    if (ProcessingStation* gc = grillStation()) gc->spoil();
    me.tag = "overburnedIngredient";
    target = trashBin;
    tellMatch(scene(), events::PattyBurnt{});
  }
}

void ProductMover::manageSecondDrag() {
  if (stage_ != Stage::Cooked) return;
  // Raising the flag stops the keep-warm time in processRawIngredient() and keeps update() from
  // lifting another cooked piece during this drag.
  match(*this).itemInHand = true;
  lightImpact(*this);
  engine().router().track(*this, InputRouter::From::Now);
  startCoroutine(followInputTimeIndependent());
}

Task ProductMover::followInputTimeIndependent() {
  for (;;) {
    GameObject* t = target.get();
    // The drag goes on while something is held or the target is still a plate; when neither holds,
    // the router is released and the piece stays where it is.
    if (!(match(*this).itemInHand || (t && t->tag == "serverPlate"))) {
      stopCarrying();
      co_return;
    }
    Vec3 p = pointer_.world();
    transform().setPosition({p.x, p.y + offsetY, -0.5f});
    drawInHand(gameObject(), true);
    if (hand_ == Hand::Free) {
      stopCarrying();
      drawInHand(gameObject(), false);
      GameObject* plate = t && t->tag == "serverPlate" ? t : nullptr;
      auto* pc = plate ? plate->getComponent<PlateController>() : nullptr;
      float d = plate ? Vec3::distance(plate->transform().position(), transform().position()) : 1e9f;
      if (pc && d <= minDeliveryDistance) {
        lightImpact(*this);
        // The grill is cleared only once the piece has reached a plate. Until then the spot still
        // belongs to it, since a missed drop brings it back.
        if (ProcessingStation* gc = grillStation()) gc->clear();
        stage_ = Stage::Plated;
        gameObject().tag = "deliveryQueueItem";
        if (auto* box = gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
        placeOnPlate(*plate);
        tellMatch(scene(), events::PieceLanded{.ingredient = factoryID, .spot = events::Spot::Plate, .cooked = true});
        pc->add(factoryID);
        setRendererColor(plate, Color::white());
        setEnabled(false);
      } else if (GameObject* g = grill.get()) {
        // Missed the plate, so the piece returns to its spot on the grill. stage_ is still Cooked:
        // it can be picked again, and the warm time runs on from where it stopped once nothing is
        // held.
        transform().setParent(&g->transform(), true);
        if (auto* gc = g->getComponent<ProcessingStation>()) transform().setLocalPosition(gc->itemSpot);
        target = grill;
      }
      co_return;
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- burning

void ProductMover::manageDiscard() {
  // Only the patty is thrown away by itself (the one ingredient that is grilled).
  if (factoryID != kPattyIngredient || stage_ != Stage::Burnt) return;
  // The flag and the Binned stage are set together before the coroutine starts, so the next
  // update() cannot start a second discard.
  match(*this).itemInHand = true;
  stage_ = Stage::Binned;
  target = trashBin;
  startCoroutine(DiscardToBin());
}

Task ProductMover::DiscardToBin() {
  // manageDiscard() has to set target beforehand, because any target other than the bin ends the
  // discard here.
  if (!trashBin || target.get() != trashBin.get()) co_return;
  co_await waitSeconds(1);

  // The bin is fetched again after each wait, as it may be gone by then. Without it the door,
  // sound and penalty are skipped, but the grill is still cleared and the piece destroyed.
  GameObject* bin = trashBin.get();
  auto* tb = bin ? bin->getComponent<TrashBinController>() : nullptr;
  if (tb) tb->updateDoorState(1);
  lightImpact(*this);
  if (tb) tb->playSfx(tb->deleteSfx);

  if (tb) tb->chargePenalty(events::Binned::BurntPiece);

  if (ProcessingStation* gc = grillStation()) gc->clear();

  co_await waitSeconds(0.2);
  if (GameObject* b = trashBin.get())
    if (auto* t2 = b->getComponent<TrashBinController>()) t2->updateDoorState(0);
  // Destroyed last, since the steps above still use this component and its references.
  scene().destroy(gameObject());
}

void ProductMover::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["factoryID"] = factoryID;
  out["needsProcess"] = needsProcess;
  out["processFlag"] = processFlag();
  out["isProcessed"] = isProcessed();
  out["isOverburned"] = isOverburned();
  out["isFinished"] = isFinished;
  out["canGetDragged"] = canGetDragged;
  out["target"] = target ? target->name : "";
}

}  // namespace ss
