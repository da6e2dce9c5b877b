// Small looks of the kitchen that carry no game rules: the pulsing glow of a
// highlighted tray and the grill's steam, smoke and sparks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"

namespace ss {

class ProcessingStation;

// Breathes the object's scale (and its picture's alpha) around the values it starts with.
class Pulse : public ComponentT<Pulse> {
 public:
  static constexpr const char* kTypeName = "Pulse";
  struct Settings {
    float speed = 6;  // radians per second
    float scaleAmount = 0.05f;
    float alphaMin = 0.55f;
  };
  Settings settings;
  void start() override;
  void update() override;

 private:
  Vec3 base_{1, 1, 1};
  bool captured_ = false;
};

// Puffs and sparks over the grill while a piece lies on it: white steam while
// it cooks and waits, dark smoke once it has burnt.
//
// In the last moments before a cooked piece burns the grill warns by every
// sense at once: dark smoke, its light flashing between the tick and the
// cross, and a short alarm, so that a burn never comes as a surprise.
class GrillSizzle : public ComponentT<GrillSizzle> {
 public:
  static constexpr const char* kTypeName = "GrillSizzle";
  static constexpr float kWarnSeconds = 1.5f;
  struct Settings {
    Ref<ProcessingStation> grill;
    std::vector<Ref<GameObject>> puffs;
    std::vector<Ref<GameObject>> sparks;
    SpriteId steam = kNoSprite, smoke = kNoSprite;
    audio::ClipPtr warningSfx;  // on this object's own audio source
  };
  Settings settings;
  void update() override;
  void lateUpdate() override;
  void dump(nlohmann::json& out) const override;

  bool warning() const { return warning_; }

 private:
  bool warning_ = false;
};

// Shows a mark over a station while the station is tinted as in reach of the
// held item (the plate under a dragged piece, the coffee maker under a cup,
// the customer under a dragged plate), so that reach never shows by colour alone.
class ReachMarker : public ComponentT<ReachMarker> {
 public:
  static constexpr const char* kTypeName = "ReachMarker";
  struct Settings {
    Ref<SpriteRenderer> tinted;  // the station's picture that the reach tint darkens
    Ref<GameObject> marker;
  };
  Settings settings;
  void lateUpdate() override;
  // The mark is up: the held item would land on the station if let go now.
  bool shown() const;
  void dump(nlohmann::json& out) const override;
};

// Adds a reach mark (hidden until the tint shows): brackets round a box of
// `size` world units centred on `at`, which is local to `parent` when the
// mark must move with it (a plate, a customer), else a world point.
GameObject& addReachMarker(Scene& scene, GameObject* parent, const std::string& name, SpriteRenderer& tinted, Vec3 at, Vec2 size);

}  // namespace ss
