// One level item of the career map: its number, its level from the table, and
// how it shows (open or locked, the stars earned, the pulse on the next level
// to play). The map writes its level into the store when it is tapped.
#pragma once

#include <array>

#include "career/CareerLevels.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class CareerMap;

class LevelCard : public ComponentT<LevelCard> {
 public:
  static constexpr const char* kTypeName = "CareerLevelSetup";

  struct Settings {
    int number = 1;  // 1-based, as the store's keys count levels
    career::Level level;
    Ref<GameObject> caption;            // 3D text: the number, or "Locked"
    Ref<GameObject> stars;              // the stars picture
    std::array<Material, 4> starLooks;  // no star, one, two, three
    Ref<GameObject> details;            // goal and time, shown on open levels
    Ref<GameObject> lockIcon;           // shown on locked levels
    Ref<GameObject> lockedNumber;       // the number a locked level keeps in its badge
    Ref<CareerMap> map;
    // Where the "Locked" caption goes (the lock takes the number's place).
    Vec3 lockedCaptionPosition{0.75f, 0.3f, -0.02f};
    float lockedCaptionSize = 0.5f;
  };
  Settings settings;

  void start() override;
  void dump(nlohmann::json& out) const override;

  bool locked() const { return locked_; }
  int stars() const { return stars_; }

 private:
  // Shows the item as it is at the first frame: locked, or open with its stars.
  void showLocked(TextMesh* caption, SpriteRenderer* starsRenderer);
  void showOpen(TextMesh* caption, SpriteRenderer* starsRenderer, int levelsCompleted);

  bool locked_ = false;
  int stars_ = 0;
  // The level's stored time and the seconds that were left when it was beaten.
  float savedTime_ = 0;
  float timeLeft_ = 0;
};

}  // namespace ss
