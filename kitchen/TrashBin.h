// The trash bin: its tap, its lid and the bin penalty.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "matchmodel/MatchEvents.h"

namespace ss {

// The trash bin: a tap throws away every plate's stack that can go, and the
// bin takes the one penalty for a stack or a burnt piece thrown away.
class TrashBin : public ComponentT<TrashBin> {
 public:
  static constexpr const char* kTypeName = "TrashBinController";
  struct Settings {
    audio::ClipPtr lidSfx;
    std::vector<SpriteId> lidLooks;  // lid closed, lid open
    Ref<GameObject> penaltyText;     // template of the rising "- $15"
    // Where a penalty's rising text starts, from the bin: beside it, towards
    // the middle of the kitchen, in front of everything.
    Vec3 penaltyTextOffset{-1.5f, 0, -0.8f};
  };
  Settings settings;

  void awake() override;
  void onPointerDown() override;
  void dump(nlohmann::json& out) const override;
  void setLidOpen(bool open);
  // The lid's sound, as a piece is thrown in.
  void playLidSound();
  // The penalty of a thrown-away stack or burnt piece: the money made loses
  // the bin penalty (it may fall below zero), the penalty count grows, the
  // loss rises beside the bin and the match hears of it.
  void chargePenalty(events::Binned what);

 private:
  std::vector<Ref<GameObject>> plates_;  // the serving plates, found at creation
};

}  // namespace ss
