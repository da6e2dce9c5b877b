// A serving plate and its delivery queue: dragged to a customer, handed over
// with one press, binned by the trash bin, and always back home afterwards.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "station/ReachTarget.h"

namespace ss {

class TrashBin;

struct QuickDeliveryResult {
  Ref<GameObject> customer;
  float remainingPatience = 0;
};

// The most impatient candidate; equal patience keeps the earlier one.
GameObject* leastPatientCustomer(const std::vector<QuickDeliveryResult>& candidates);

class ServingPlate : public ComponentT<ServingPlate>, public ReachTarget {
 public:
  static constexpr const char* kTypeName = "PlateController";
  struct Settings {
    audio::ClipPtr trashSfx;
    // Pieces sit this far to the side of the plate's centre (the kitchen's
    // setup mirrors it in a left-handed kitchen).
    float stackOffsetX = 0;
  };
  Settings settings;

  void awake() override;
  void update() override;
  void onPointerDown() override;  // the quick delivery
  // A pick on the plate starts its drag to a customer; while dragged it hears
  // where the pointer is and when it lets go.
  void onPick(const PointerEvent& p) override;
  void onPointerHeld(const PointerEvent& p) override;
  void onPointerFree(const PointerEvent& p) override;
  void dump(nlohmann::json& out) const override;

  // The ingredient ids on the plate, bottom first.
  const std::vector<int>& stack() const { return stack_; }
  int stackHeight() const { return static_cast<int>(stack_.size()); }
  // No piece lands on it any more. Worked out at the plate's own step, so a
  // piece that lands later in the same frame is not yet counted.
  bool full() const { return full_; }

  // A piece lands on the plate: it stands on top of the stack, held by the
  // plate, its ingredient joins the stack, and this is the plate the player
  // last used.
  void take(Transform& piece, int ingredient);
  // The bin was tapped: a loaded plate that is not resting empties into it
  // for the bin's penalty and goes home.
  void offerToBin(TrashBin& bin);
  // The piece in the hand is within reach: the plate is drawn darker.
  void showReach(bool inReach) override;

  // In the player's hand, away from home: the customers measure their reach
  // to it only then.
  bool carried() const { return carried_; }
  // Back home a moment ago: neither dragged nor binned until it has rested.
  bool resting() const { return resting_; }

 private:
  Task createDeliveryPackage();
  // Let go while carried: the last customer, in the scene's order, who has the
  // plate in reach takes its stack. Whether anyone did.
  bool handOverOnRelease(const std::vector<GameObject*>& customers);
  void handOverOnPress();
  bool hasTopBun() const;
  int customerCount() const;
  // Back home, and resting a moment before the next drag.
  void resetPosition();
  Task reactivate();
  void playSfx(const audio::ClipPtr& clip);
  void emptyPlate();

  std::vector<int> stack_;
  bool full_ = false;
  Vec3 initialPosition_;
  bool resting_ = false;
  bool carried_ = false;
  bool dragging_ = false;
  bool pointerFree_ = false;  // while dragged: the pointer let go this frame
  PointerEvent pointer_;
};

}  // namespace ss
