// One level item of the career map: its number, its level from the table, and
// how it shows (open or locked, the stars earned, the pulse on the next level
// to play). The map writes its level into the store when it is tapped.
#pragma once

#include <array>
#include <string>

#include "career/CareerLevels.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class CareerMapManager;

class CareerLevelSetup : public ComponentT<CareerLevelSetup> {
 public:
  static constexpr const char* kTypeName = "CareerLevelSetup";

  int levelID = 1;
  career::Level level;
  std::string levelName;
  bool showLevelNameOnButton = false;

  Ref<GameObject> label;       // the caption (3D text): the number, the name or "Locked"
  Ref<GameObject> levelStarsGo;  // the stars picture
  std::array<Material, 4> starMats;  // no star, one, two, three
  Ref<GameObject> details;     // goal and time, shown on open levels
  Ref<GameObject> lockIcon;    // shown on locked levels
  Ref<CareerMapManager> map;
  // Where the "Locked" caption goes (the lock takes the number's place).
  Vec3 lockedCaptionPosition{0.75f, 0.3f, -0.02f};
  float lockedCaptionSize = 0.5f;

  // The stored time of the level and the seconds that were left when it was beaten.
  float levelSavedTime = 0;
  float timeDifference = 0;

  void start() override;
  void dump(nlohmann::json& out) const override;

  bool locked() const { return locked_; }
  int stars() const { return stars_; }

 private:
  bool locked_ = false;
  int stars_ = 0;
};

}  // namespace ss
