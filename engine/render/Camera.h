// The orthographic camera, looking along +z, and conversions between screen
// pixels (origin top-left) and world points.
#pragma once

#include "engine/core/Object.h"

namespace ss {

class Camera : public ComponentT<Camera> {
 public:
  static constexpr const char* kTypeName = "Camera";
  float orthographicSize = 5.05f;  // half the visible height, in world units
  Color background{0.1f, 0.1f, 0.12f, 1};

  float aspect() const;
  Vec3 screenToWorld(Vec2 screen) const;  // z = the camera's z
  Vec2 worldToScreen(Vec3 world) const;
  float pixelsPerUnit() const;
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
