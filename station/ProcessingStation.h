// A station that turns what is laid in it into something ready, in its own
// time: the grill cooks a raw patty (and burns it when it waits too long), the
// coffee maker brews a coffee. One class, configured by a definition; the item
// laid in it tells it what happens through its verbs, and the station alone
// keeps its state, its light, its pouring stream and its sounds.
#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "station/ReachTarget.h"

namespace ss {

class ProcessingStation;

struct ProcessingDef {
  // The name the automation dump knows the station by.
  const char* dumpName = "";
  float processSeconds = 0;  // from laid in to ready
  // How long a ready item waits (while the player holds nothing) before it
  // spoils; 0: it never does.
  float keepWarmSeconds = 0;
  // The status light's look (an index into lightLooks) in each state: empty,
  // working, ready, spoilt.
  std::array<size_t, 4> lookOf{};
  // An item laid in stands at the station's itemSpot in its own frame (the
  // grill); otherwise at itemOffset in the world, nudged in the station's frame.
  bool seatsAtSpot = false;
  // The station's fields as the dump has always shown them.
  void (*dump)(const ProcessingStation&, nlohmann::json&) = nullptr;
};

class ProcessingStation : public ComponentT<ProcessingStation>, public ReachTarget {
 public:
  static constexpr const char* kTypeName = "ProcessingStation";
  enum class State { Empty, Working, Ready, Spoilt };

  const ProcessingDef* def = nullptr;
  struct Settings {
    Ref<GameObject> light;             // the status light
    std::vector<Material> lightLooks;  // the looks lookOf picks from
    Ref<GameObject> pour;              // shown while working, if the station has one
    audio::ClipPtr startSfx, readySfx, spoilSfx;
    // Where an item laid in stands. The grill's patty: at itemSpot in the
    // station's own (turned-round, scaled) frame. The coffee maker's cup:
    // itemOffset away from the station in the world, then nudged by itemNudge
    // in the station's frame, on the drip tray. Set by the kitchen's setup, on
    // the mirrored side in a left-handed kitchen.
    Vec3 itemSpot{}, itemOffset{}, itemNudge{};
  };
  Settings settings;

  const char* typeName() const override { return def ? def->dumpName : kTypeName; }
  void awake() override;
  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;

  State state() const { return state_; }
  bool free() const { return state_ == State::Empty; }
  bool working() const { return state_ == State::Working; }
  bool ready() const { return state_ == State::Ready; }
  bool spoilt() const { return state_ == State::Spoilt; }
  // The look the light shows now (an index into lightLooks).
  size_t look() const;
  // Its pouring stream is shown (the coffee maker while it brews).
  bool pouring() const;
  // Shows one of the light's looks for this frame only (the grill's warning
  // flash, after the station's own step); none when it has no such look.
  void showLightLook(size_t i);

  // ---- verbs of the item laid in it
  void begin();   // laid in: working, with its start sound
  void finish();  // ready, with its ready sound
  void spoil();   // waited too long: spoilt, with its sound
  void clear();   // taken out or thrown away: free again
  // Puts an item where the station holds it (laid in, or put back).
  void seat(Transform& item);
  // The item in the hand is within reach: the station is drawn darker.
  void showReach(bool inReach) override;

 private:
  Ref<SpriteRenderer> light_;
  State state_ = State::Empty;
};

}  // namespace ss
