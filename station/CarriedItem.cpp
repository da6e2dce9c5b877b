// A carried item: the first carry and its release, the processing in its
// station (keeping warm and spoiling where the station says), and the carry
// out of the station.
#include "station/CarriedItem.h"

#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "matchmodel/MatchState.h"
#include "station/ProcessingStation.h"
#include "station/ReachTarget.h"

namespace ss {

namespace {

// What a dispenser adds to a raw item's name.
constexpr std::string_view kRawSuffix = "-RAW";

// Frame times summed in float fall a few millionths short of the whole; a
// processing or keep-warm loop ends on the frame whose times add up to it.
constexpr float kWhole = 1 - 1e-5f;

// A carried item stands in front of the kitchen, at the hand's depth.
constexpr float kHandZ = -0.5f;

}  // namespace

// ---------------------------------------------------------------- creation

void CarriedItem::awake() {
  if (def && !def->setUpOnFirstFrame) setUp();
}

void CarriedItem::start() {
  if (def && def->setUpOnFirstFrame) setUp();
}

void CarriedItem::setUp() {
  if (*def->stationTag) station_ = scene().findWithTag(def->stationTag);
  if (*def->landingTag) {
    landings_.clear();
    for (GameObject* landing : scene().findAllWithTag(def->landingTag)) landings_.emplace_back(landing);
  }
  if (*def->binTag) bin_ = scene().findWithTag(def->binTag);
  ownScale_ = transform().localScale();
  madeAt_ = transform().position();
  if (def->setUp) def->setUp(*this);
}

ProcessingStation* CarriedItem::processingStation() const {
  GameObject* s = station_.get();
  return s ? s->getComponent<ProcessingStation>() : nullptr;
}

// ---------------------------------------------------------------- the pointer

void CarriedItem::onPick(const PointerEvent&) { picked_ = true; }

void CarriedItem::onPointerHeld(const PointerEvent& p) {
  hand_ = Hand::Held;
  pointer_ = p;
}

void CarriedItem::onPointerFree(const PointerEvent& p) {
  hand_ = Hand::Free;
  pointer_ = p;
}

void CarriedItem::stopCarrying() {
  engine().router().stop(*this);
  hand_ = Hand::Away;
}

void CarriedItem::setDrawnOnTop(bool onTop) {
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->depthBias = onTop ? -2.f : 0.f;
}

void CarriedItem::follow() {
  const Vec3 p = pointer_.world();
  transform().setPosition({p.x, p.y + def->lift, kHandZ});
  if (def->drawnOnTop) setDrawnOnTop(true);
}

// ---------------------------------------------------------------- the frame

void CarriedItem::update() {
  const bool picked = std::exchange(picked_, false);
  if (!def || (def->stopsWithMatch && match(*this).finished)) return;
  if (def->aim) def->aim(*this);

  // The first carry: follow while held, land when let go; or at once.
  if (stage_ == Stage::Made) {
    if (def->readyGoesAtOnce && !raw_) {
      transform().setLocalScale(ownScale_);
      if (def->land) def->land(*this);
    } else if (hand_ == Hand::Held) {
      follow();
      transform().setLocalScale(ownScale_ * def->carriedScale);
    } else if (hand_ == Hand::Free) {
      transform().setLocalScale(ownScale_);
      stopCarrying();
      if (def->drawnOnTop) setDrawnOnTop(false);
      if (def->land) def->land(*this);
    }
  }
  if (picked && stage_ == Stage::Ready && !match(*this).itemInHand && (!def->mayTakeOut || def->mayTakeOut(*this)))
    takeOut();
  if (def->stepped) def->stepped(*this);
}

// ---------------------------------------------------------------- in the station

void CarriedItem::seatIn(ProcessingStation& st) { st.seat(transform()); }

void CarriedItem::startProcessing() { startCoroutine(process()); }

void CarriedItem::setLook(size_t i) {
  if (settings.looks.size() > i)
    if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->setMaterial(settings.looks[i]);
}

Task CarriedItem::process() {
  stage_ = Stage::Processing;
  ProcessingStation* st = processingStation();
  const float work = st && st->def ? st->def->processSeconds : 0;
  const float keepWarm = st && st->def ? st->def->keepWarmSeconds : 0;
  if (st) st->begin();

  float t = 0;
  do {
    t += engine().deltaTime() / work;
    co_await nextFrame();
  } while (t < kWhole);

  stage_ = Stage::Ready;
  if (ProcessingStation* s = processingStation()) s->finish();
  GameObject& self = gameObject();
  self.tag = def->readyTag;
  if (def->readyLosesRawName && self.name.ends_with(kRawSuffix)) self.name.resize(self.name.size() - kRawSuffix.size());
  setLook(1);
  if (def->readied) def->readied(*this);
  if (keepWarm <= 0) co_return;

  // Keeping warm: the time runs while nothing is held (and never in the tutorial).
  float v = 0;
  do {
    if (!match(*this).itemInHand) v += engine().deltaTime() / keepWarm;
    if (match(*this).tutorial) v = 0;
    keepWarmLeft_ = (1 - v) * keepWarm;
    co_await nextFrame();
  } while (v < kWhole);
  keepWarmLeft_ = -1;

  if ((stage_ == Stage::Ready || stage_ == Stage::CarriedOut) && !match(*this).itemInHand) {
    stage_ = Stage::Spoilt;
    setLook(2);
    if (ProcessingStation* s = processingStation()) s->spoil();
    gameObject().tag = def->spoiltTag;
    if (def->spoilt) def->spoilt(*this);
  }
}

// ---------------------------------------------------------------- the carry out

void CarriedItem::takeOut() {
  match(*this).itemInHand = true;
  if (def->tookOut) def->tookOut(*this);
  engine().router().track(*this, InputRouter::From::Now);
  startCoroutine(carryOut());
}

Task CarriedItem::carryOut() {
  for (;;) {
    // Put back, with nothing in the hand: the carry is over.
    if (!match(*this).itemInHand && target_.get() == station_.get()) {
      stopCarrying();
      co_return;
    }
    stage_ = Stage::CarriedOut;
    if (def->carriedOutTag) gameObject().tag = def->carriedOutTag;
    if (def->carriedOut) def->carriedOut(*this);
    follow();
    if (hand_ == Hand::Free) {
      if (def->drawnOnTop) setDrawnOnTop(false);
      if (!def->deliverOut || def->deliverOut(*this)) {
        stopCarrying();
        co_return;
      }
      stage_ = Stage::Ready;
      gameObject().tag = def->readyTag;
      target_ = station_;
      if (ProcessingStation* st = processingStation()) seatIn(*st);
      if (def->putBackEndsCarry) {
        stopCarrying();
        co_return;
      }
    }
    co_await nextFrame();
  }
}

// ---------------------------------------------------------------- gone

void CarriedItem::drop() {
  stage_ = Stage::Dropped;
  scene().destroy(gameObject());
}

void CarriedItem::showReachTo(GameObject* t) {
  if (GameObject* before = reachShownTo_.get(); before && before != t)
    if (ReachTarget* old = reachTargetOf(before)) old->showReach(false);
  reachShownTo_ = t;
  ReachTarget* spot = reachTargetOf(t);
  if (!spot || !match(*this).itemInHand) return;
  spot->showReach(Vec3::distance(t->transform().position(), transform().position()) < def->reach);
}

void CarriedItem::dump(nlohmann::json& out) const {
  Component::dump(out);
  if (def && def->dump) def->dump(*this, out);
}

}  // namespace ss
