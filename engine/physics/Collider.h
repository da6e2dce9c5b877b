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
// Nearest enabled collider on an active object of the engine's scene under the
// screen point.
std::optional<RaycastHit> raycast(Engine& engine, Vec2 screenPoint);
// The same test done once per frame and screen point, and shared by everyone
// who asks in that frame (the press report and every station's pick). A hit
// whose object or collider has gone meanwhile is tested again.
std::optional<RaycastHit> sharedRaycast(Engine& engine, Vec2 screenPoint);
}  // namespace Physics

// What sharedRaycast() keeps for the frame; the engine holds one.
struct RayCache {
  int frame = -1;
  Vec2 point;
  std::optional<RaycastHit> hit;
  int tests = 0;  // ray tests actually run (benchmarks and tests read it)
};

}  // namespace ss
