// The ingredient trays', the grill's and the ingredient piece's definitions:
// where a piece lands (a plate, the grill), the tap assist, and the burnt
// patty's way to the bin.
#include "kitchen/KitchenStations.h"

#include <nlohmann/json.hpp>

#include "engine/core/PrefsStore.h"
#include "engine/physics/Collider.h"
#include "kitchen/ServingPlate.h"
#include "kitchen/TrashBin.h"
#include "matchmodel/Ingredients.h"
#include "matchmodel/MatchEvents.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/Nearest.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Feedback.h"

namespace ss {

// ---------------------------------------------------------------- ingredient trays

namespace {

void trayWoke(Dispenser& d) { match(d).itemInHand = false; }

void preparePiece(Dispenser& d, GameObject& piece, bool raw) {
  if (auto* item = piece.getComponent<CarriedItem>()) {
    item->madeBy(d.settings.itemId, raw);
    d.engine().router().track(*item);  // the pointer carries the new piece
  }
}

void pieceTaken(Dispenser& d, bool raw) { tellMatch(d.scene(), events::PieceTaken{.ingredient = d.settings.itemId, .raw = raw}); }

void dumpTray(const Dispenser& d, nlohmann::json& out) {
  out["factoryID"] = d.settings.itemId;
  out["needsProcess"] = d.settings.needsProcess;
  out["canCreate"] = d.armed();
  out["highlighted"] = d.highlighted();
}

}  // namespace

const DispenserDef kIngredientTray{.dumpName = "IngredientsController",
                                   .tag = "ingredient",
                                   .readyTag = "deliveryQueueItem",
                                   .rawTag = "rawIngredient",
                                   .rotation = {90, 180, 0},
                                   .readyScale = {0.085f, 0.01f, 0.05f},
                                   .rawScale = {0.085f, 0.01f, 0.06f},
                                   .restSeconds = 0.25f,
                                   .freesHandOnRelease = true,
                                   .woke = trayWoke,
                                   .prepare = preparePiece,
                                   .made = pieceTaken,
                                   .dump = dumpTray};

// ---------------------------------------------------------------- grill

namespace {
void dumpGrill(const ProcessingStation& g, nlohmann::json& out) {
  out["isEmpty"] = g.free();
  out["isWarm"] = g.ready();
  out["isOverburned"] = g.spoilt();
  out["light"] = g.ready() ? "warm" : g.spoilt() ? "burnt" : "normal";
}
}  // namespace

// Looks: normal while empty or cooking, warm while the cooked patty waits, burnt.
const ProcessingDef kGrillStation{.dumpName = "GrillController",
                                  .processSeconds = 3,
                                  .keepWarmSeconds = 5,
                                  .lookOf = {0, 0, 1, 2},
                                  .seatsAtSpot = true,
                                  .dump = dumpGrill};

// ---------------------------------------------------------------- ingredient piece

namespace {

// A tap on a tray ends this near where the piece was made (not a drag).
constexpr float kTapSlack = 0.6f;

bool isPlate(const GameObject* o) { return o && o->tag == "serverPlate"; }

ServingPlate* plateOf(GameObject* o) { return o ? o->getComponent<ServingPlate>() : nullptr; }

bool plateIsFull(GameObject* plate) {
  auto* pc = plateOf(plate);
  return pc && pc->full();
}

void setUpPiece(CarriedItem& p) {
  p.aimAt(p.raw() ? p.station() : (p.landings().empty() ? nullptr : p.landings().front().get()));
  p.assistTaps(p.engine().store().getInt(keys::kTapAssist) == 1);
}

// The grill for a raw piece, the bin for a burnt one, else the nearest plate.
void aimPiece(CarriedItem& p) {
  if (p.needsProcessing()) {
    p.aimAt(p.station());
  } else if (p.spoilt()) {
    p.aimAt(p.bin());
  } else {
    const Vec3 me = p.transform().position();
    const auto& plates = p.landings();
    std::vector<float> distances(plates.size());
    for (size_t i = 0; i < plates.size(); ++i) {
      GameObject* plate = plates[i].get();
      distances[i] = plate ? Vec3::distance(plate->transform().position(), me) : 1e9f;
    }
    const int best = nearestIndex(distances);
    if (best >= 0) p.aimAt(plates[static_cast<size_t>(best)].get());
  }
}

// The tap assist: a piece let go where it was made (a tap on its tray, not a
// drag) is taken to where a drag would have put it, the plate the player last
// used for a ready piece and the grill for a raw one, and the usual drop rules
// then decide, as for a drag: a full plate or a busy grill refuses it.
void takeToAssistedStation(CarriedItem& p) {
  const Vec3 finger = p.pointerWorld();
  const Vec3 madeAt = p.madeAt();
  const float dx = finger.x - madeAt.x, dy = finger.y - madeAt.y;
  if (dx * dx + dy * dy > kTapSlack * kTapSlack) return;  // dragged away: the drop is the player's
  GameObject* station = nullptr;
  if (p.raw()) {
    station = p.station();
  } else {
    station = match(p).lastPlate.get();
    if (!station) station = p.landings().empty() ? nullptr : p.landings().front().get();
    auto* pc = plateOf(station);
    if (!pc || pc->carried() || pc->resting()) return;  // that plate is away or resting
    p.aimAt(station);
  }
  if (station) p.transform().setPosition(station->transform().position());
}

// The piece lands on the plate and is no longer carried; the plate drops its reach look.
void putOnPlate(CarriedItem& p, ServingPlate& plate, bool cooked) {
  lightImpact(p);
  plate.take(p.transform(), p.settings.itemId);
  plate.showReach(false);
  tellMatch(p.scene(), events::PieceLanded{.ingredient = p.settings.itemId, .spot = events::Spot::Plate, .cooked = cooked});
  p.setEnabled(false);
  p.delivered();
}

void landOnPlate(CarriedItem& p) {
  GameObject* plate = p.target();
  auto* pc = plateOf(plate);
  const float d = plate ? Vec3::distance(plate->transform().position(), p.transform().position()) : 1e9f;
  if (pc && d < p.def->reach && !pc->full()) {
    putOnPlate(p, *pc, false);
  } else {
    p.drop();
  }
  for (const auto& ref : p.landings())
    if (auto* other = plateOf(ref.get())) other->showReach(false);
}

void landOnGrill(CarriedItem& p) {
  GameObject* g = p.station();
  ProcessingStation* grill = p.processingStation();
  if (!grill || !grill->free()) {
    p.drop();
    if (grill) grill->showReach(false);
    return;
  }
  if (Vec3::distance(g->transform().position(), p.transform().position()) < p.def->reach) {
    lightImpact(p);
    p.seatIn(*grill);
    grill->showReach(false);
    p.startProcessing();
    tellMatch(p.scene(), events::PieceLanded{.ingredient = p.settings.itemId, .spot = events::Spot::Grill});
  } else {
    p.drop();
  }
}

void landPiece(CarriedItem& p) {
  if (p.assistsTaps()) takeToAssistedStation(p);
  if (p.raw()) landOnGrill(p);
  else landOnPlate(p);
}

void pieceCooked(CarriedItem& p) { tellMatch(p.scene(), events::PattyCooked{}); }

void pieceBurnt(CarriedItem& p) {
  p.aimAt(p.bin());
  tellMatch(p.scene(), events::PattyBurnt{});
}

// The cooked piece comes off the grill unless the plate it would land on is full.
bool mayTakePieceOut(const CarriedItem& p) { return !plateIsFull(p.target()); }

void pieceTakenOut(CarriedItem& p) { lightImpact(p); }

// Let go off the grill: onto the plate it is aimed at, if within reach;
// otherwise back on the grill.
bool deliverCookedPiece(CarriedItem& p) {
  GameObject* plate = isPlate(p.target()) ? p.target() : nullptr;
  auto* pc = plateOf(plate);
  const float d = plate ? Vec3::distance(plate->transform().position(), p.transform().position()) : 1e9f;
  if (pc && d <= p.def->reach) {
    if (ProcessingStation* grill = p.processingStation()) grill->clear();
    p.gameObject().tag = "deliveryQueueItem";
    if (auto* box = p.gameObject().getComponent<BoxCollider>()) box->setEnabled(false);
    putOnPlate(p, *pc, true);
    return true;
  }
  return !p.station();  // without a grill there is nothing to put it back on
}

// A burnt patty waits a second, then the bin opens, takes it and charges the penalty.
Task discardToBin(CarriedItem& p) {
  if (!p.bin() || p.target() != p.bin()) co_return;
  co_await waitSeconds(1);

  GameObject* bin = p.bin();
  auto* tb = bin ? bin->getComponent<TrashBin>() : nullptr;
  if (tb) tb->setLidOpen(true);
  lightImpact(p);
  if (tb) tb->playLidSound();
  if (tb) tb->chargePenalty(events::Binned::BurntPiece);
  if (ProcessingStation* grill = p.processingStation()) grill->clear();

  co_await waitSeconds(0.2);
  if (GameObject* b = p.bin())
    if (auto* t2 = b->getComponent<TrashBin>()) t2->setLidOpen(false);
  p.scene().destroy(p.gameObject());
}

// Only the patty is thrown away by itself (the one ingredient that is grilled).
void discard(CarriedItem& p) {
  if (p.settings.itemId != ingredients::kPatty || p.stage() != CarriedItem::Stage::Spoilt) return;
  match(p).itemInHand = true;
  p.binned();
  p.aimAt(p.bin());
  p.startCoroutine(discardToBin(p));
}

// A burnt piece goes to the bin once the hand is empty; a piece in the hand
// shows the plate (or the grill) it is aimed at whether it is within reach,
// unless that plate is full.
void pieceStepped(CarriedItem& p) {
  if (p.spoilt() && !match(p).itemInHand) discard(p);
  GameObject* t = p.target();
  const bool shown = (p.fresh() || (p.processed() && isPlate(t))) && !(isPlate(t) && plateIsFull(t));
  p.showReachTo(shown ? t : nullptr);
}

void dumpPiece(const CarriedItem& p, nlohmann::json& out) {
  out["factoryID"] = p.settings.itemId;
  out["needsProcess"] = p.needsProcessing();
  out["processFlag"] = p.wasLaidIn();
  out["isProcessed"] = p.processed();
  out["isOverburned"] = p.spoilt();
  out["isFinished"] = !p.fresh();
  out["canGetDragged"] = p.fresh();
  out["target"] = p.target() ? p.target()->name : "";
}

}  // namespace

const CarriedItemDef kIngredientPiece{.dumpName = "ProductMover",
                                      .stationTag = "grill",
                                      .landingTag = "serverPlate",
                                      .binTag = "trashbin",
                                      .readyTag = "ingredient",
                                      .spoiltTag = "overburnedIngredient",
                                      .readyLosesRawName = true,
                                      .reach = 1.1f,
                                      .lift = 0.55f,
                                      .carriedScale = 1.5f,
                                      .drawnOnTop = true,
                                      .setUpOnFirstFrame = true,
                                      .stopsWithMatch = true,
                                      .putBackEndsCarry = true,
                                      .setUp = setUpPiece,
                                      .aim = aimPiece,
                                      .land = landPiece,
                                      .readied = pieceCooked,
                                      .spoilt = pieceBurnt,
                                      .mayTakeOut = mayTakePieceOut,
                                      .tookOut = pieceTakenOut,
                                      .deliverOut = deliverCookedPiece,
                                      .stepped = pieceStepped,
                                      .dump = dumpPiece};

}  // namespace ss
