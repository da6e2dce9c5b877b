// Something the player carries from a dispenser: an ingredient piece, a drink
// cup or a candy. A ready item is carried to where it is delivered (a plate),
// or goes there by itself at once (a cold drink, a candy, to a customer); a raw
// one is carried into its processing station (the grill, the coffee maker),
// made ready there, may spoil there, and is carried out of it again. One class
// for every kind, configured by a definition: where each kind may land is in
// its definition's hooks, the carrying, the processing and the carrying out
// are here, once. The item's life is one stage; its tag, its name and the
// fields the dump shows follow from it.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "engine/render/Renderer.h"

namespace ss {

class CarriedItem;
class ProcessingStation;

struct CarriedItemDef {
  // The name the automation dump knows the item by.
  const char* dumpName = "";
  // The tag of the station a raw item is processed in, the tag of where a
  // ready one may land, and the bin's tag.
  const char* stationTag = "";
  const char* landingTag = "";
  const char* binTag = "";
  // The item's tag once processed, and while it is carried out of its station
  // (null: unchanged), and once it spoilt.
  const char* readyTag = "";
  const char* carriedOutTag = nullptr;
  const char* spoiltTag = "";
  // Processing takes the raw suffix its dispenser gave it off its name.
  bool readyLosesRawName = false;
  // Let go nearer than this to where it is aimed, it lands there.
  float reach = 1;
  // Carried this far above the finger, and this much larger on its first carry.
  float lift = 0.55f;
  float carriedScale = 1;
  // While carried it is drawn over everything in the kitchen, tall stacks
  // included (their upper pieces sit nearer the camera than the hand's z).
  bool drawnOnTop = false;
  // Its own size is the one its dispenser gave it, and it looks round the
  // kitchen on its first frame; otherwise both when it is made.
  bool setUpOnFirstFrame = false;
  // It stands still once the match is over.
  bool stopsWithMatch = false;
  // A ready item goes to where it is delivered on its first frame, whether or
  // not the tap that made it is still down; otherwise it is carried there.
  bool readyGoesAtOnce = false;
  // A carry out of the station ends when the item is put back; otherwise it
  // ends on the first later frame that begins with nothing in the hand.
  bool putBackEndsCarry = false;

  // The kind's own part:
  // - setUp: once it has found its station, landings and bin, its first aim;
  void (*setUp)(CarriedItem&) = nullptr;
  // - aim: each frame, before the carry, it chooses its target;
  void (*aim)(CarriedItem&) = nullptr;
  // - land: let go after its first carry (or at once): it lands, or it is
  //   dropped (and gone);
  void (*land)(CarriedItem&) = nullptr;
  // - readied / spoilt: its station made it ready, or it spoilt there;
  void (*readied)(CarriedItem&) = nullptr;
  void (*spoilt)(CarriedItem&) = nullptr;
  // - mayTakeOut: a pick on the ready item in its station carries it out
  //   (when nothing is in the hand); unset: always;
  bool (*mayTakeOut)(const CarriedItem&) = nullptr;
  // - tookOut: that carry out begins;
  void (*tookOut)(CarriedItem&) = nullptr;
  // - carriedOut: each frame of the carry out;
  void (*carriedOut)(CarriedItem&) = nullptr;
  // - deliverOut: let go after the carry out: true when it was delivered (or
  //   is gone); otherwise it goes back into its station;
  bool (*deliverOut)(CarriedItem&) = nullptr;
  // - stepped: at the end of each frame's step (the reach highlight, the
  //   bin);
  void (*stepped)(CarriedItem&) = nullptr;
  // - dump: the fields the dump shows.
  void (*dump)(const CarriedItem&, nlohmann::json&) = nullptr;
};

class CarriedItem : public ComponentT<CarriedItem> {
 public:
  static constexpr const char* kTypeName = "CarriedItem";

  // Where the item is in its life. Made: new from its dispenser, carried by
  // the first drag or on its way by itself. Processing: laid in its station.
  // Ready: processed, in its station. CarriedOut: carried out of its station.
  // Spoilt: waited too long in its station. Binned: on its way to the bin.
  // Delivered: on a plate, or handed to a customer. Dropped: let go where it
  // could not land, and gone.
  enum class Stage { Made, Processing, Ready, CarriedOut, Spoilt, Binned, Delivered, Dropped };

  const CarriedItemDef* def = nullptr;
  struct Settings {
    int itemId = 0;  // 1-based, of its kind
    int price = 0;   // what a customer pays for it (drinks)
    std::vector<Material> looks;  // fresh or raw, processed, spoilt
  };
  Settings settings;

  const char* typeName() const override { return def ? def->dumpName : kTypeName; }
  void awake() override;
  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;
  // The pointer, from the input router: a pick on the ready item starts its
  // carry out of the station; while the item is carried (from its dispenser,
  // or out of its station) it hears where the pointer is and when it lets go.
  void onPick(const PointerEvent& p) override;
  void onPointerHeld(const PointerEvent& p) override;
  void onPointerFree(const PointerEvent& p) override;

  Stage stage() const { return stage_; }
  // Laid in its station at some time (and still raw, or processed since).
  bool wasLaidIn() const { return raw_ && stage_ != Stage::Made && stage_ != Stage::Dropped; }
  bool processed() const { return wasLaidIn() && stage_ != Stage::Processing; }
  bool spoilt() const { return stage_ == Stage::Spoilt || stage_ == Stage::Binned; }
  // Still to be processed (raw, and not yet ready).
  bool needsProcessing() const { return raw_ && (stage_ == Stage::Made || stage_ == Stage::Processing); }
  // Still on its first carry (or its first frame).
  bool fresh() const { return stage_ == Stage::Made; }
  // Made raw: processed in its station before it is delivered.
  bool raw() const { return raw_; }
  // The pointer's point in the world, as the router last told it.
  Vec3 pointerWorld() const { return pointer_.world(); }
  // Where its dispenser put it.
  Vec3 madeAt() const { return madeAt_; }
  // Seconds of keeping warm left while the processed item waits (frozen while
  // something is held); negative when it is not keeping warm.
  float keepWarmLeft() const { return keepWarmLeft_; }
  // Where a raw item is processed, and its station there.
  GameObject* station() const { return station_.get(); }
  ProcessingStation* processingStation() const;
  // Where a ready item may be delivered (the serving plates), and where a
  // spoilt one goes: found when it looks round the kitchen.
  const std::vector<Ref<GameObject>>& landings() const { return landings_; }
  GameObject* bin() const { return bin_.get(); }
  // Where it is aimed now.
  GameObject* target() const { return target_.get(); }

  // ---- verbs of its dispenser
  // Made by a dispenser: of this kind, raw or ready. The new copy's id is its
  // dispenser's, whatever its template carried.
  void madeBy(int id, bool madeRaw) {
    settings.itemId = id;
    raw_ = madeRaw;
  }

  // ---- verbs of the kind's hooks
  void aimAt(GameObject* t) { target_ = t; }
  // A tap on its dispenser (no drag) takes it where a drag would have (the
  // player's tap assist, read when it looks round the kitchen).
  void assistTaps(bool on) { tapAssist_ = on; }
  bool assistsTaps() const { return tapAssist_; }
  // On a plate, or handed to a customer.
  void delivered() { stage_ = Stage::Delivered; }
  // Let go where it could not land: gone at the end of the frame.
  void drop();
  // On its way to the bin.
  void binned() { stage_ = Stage::Binned; }
  // Stands where its station holds an item (laid in, or put back).
  void seatIn(ProcessingStation& st);
  // Laid in its station: the station works on it from now.
  void startProcessing();
  // Shows one of its looks (fresh or raw, processed, spoilt), if it has it.
  void setLook(size_t i);
  void setDrawnOnTop(bool onTop);
  // While something is in the hand, tells its target (a reach target)
  // whether the item is within reach of it.
  void showReachTo(GameObject* t);

 private:
  // Its size, where it was made, its station and the kind's own look round.
  void setUp();
  void follow();
  void stopCarrying();
  void takeOut();
  Task process();
  Task carryOut();

  // The pointer as the router last told it, while the item is carried.
  enum class Hand { Away, Held, Free };
  Hand hand_ = Hand::Away;
  Stage stage_ = Stage::Made;
  bool raw_ = false;
  Ref<GameObject> station_;
  Ref<GameObject> target_;
  std::vector<Ref<GameObject>> landings_;
  Ref<GameObject> bin_;
  float keepWarmLeft_ = -1;
  Vec3 ownScale_;  // its size when not carried
  Vec3 madeAt_;
  bool tapAssist_ = false;
  PointerEvent pointer_;
  Ref<GameObject> reachShownTo_;  // the target last told of the reach
  bool picked_ = false;  // this frame's pick lies on the item
};

}  // namespace ss
