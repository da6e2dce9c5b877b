// Box colliders and ray tests from the main camera through a screen point.
#pragma once

#include <optional>

#include "engine/core/Object.h"

namespace ss {

class BoxCollider : public ComponentT<BoxCollider> {
 public:
  static constexpr const char* kTypeName = "BoxCollider";
  Vec3 center{};
  Vec3 size{1, 1, 1};  // local units
  // World-space bounds (axis-aligned box of the transformed box).
  void worldBounds(Vec3& min, Vec3& max) const;
};

struct RaycastHit {
  GameObject* object = nullptr;
  BoxCollider* collider = nullptr;
  float distance = 0;  // along the camera's view, from the camera
  Vec3 point;
};

namespace Physics {
// Nearest enabled collider on an active object under the screen point.
std::optional<RaycastHit> raycast(Vec2 screenPoint);
}  // namespace Physics

}  // namespace ss
