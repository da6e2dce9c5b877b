#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace ss {

void BoxCollider::worldBounds(Vec3& mn, Vec3& mx) const {
  const Transform& t = transform();
  Vec3 h = size * 0.5f;
  mn = {1e30f, 1e30f, 1e30f};
  mx = {-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    Vec3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y), center.z + ((i & 4) ? h.z : -h.z)};
    Vec3 w = t.transformPoint(local);
    mn = {std::min(mn.x, w.x), std::min(mn.y, w.y), std::min(mn.z, w.z)};
    mx = {std::max(mx.x, w.x), std::max(mx.y, w.y), std::max(mx.z, w.z)};
  }
}

namespace Physics {

std::optional<RaycastHit> raycast(Vec2 screenPoint) {
  Engine& e = Engine::get();
  Camera* cam = e.scene().mainCamera();
  if (!cam) return std::nullopt;
  Vec3 p = cam->screenToWorld(screenPoint);
  std::optional<RaycastHit> best;
  auto consider = [&](GameObject& obj) {
    if (!obj.activeInHierarchy() || obj.isDestroyed()) return;
    for (const auto& c : obj.components()) {
      auto* box = dynamic_cast<BoxCollider*>(c.get());
      if (!box || !box->enabled()) continue;
      Vec3 mn, mx;
      box->worldBounds(mn, mx);
      if (p.x < mn.x || p.x > mx.x || p.y < mn.y || p.y > mx.y) continue;
      float dist = mn.z - p.z;
      if (dist < 0) continue;  // behind the camera
      if (!best || dist < best->distance) best = RaycastHit{&obj, box, dist, {p.x, p.y, mn.z}};
    }
  };
  e.forEachLiveObject(consider);
  ++e.rayCache().tests;
  return best;
}

std::optional<RaycastHit> sharedRaycast(Vec2 screenPoint) {
  Engine& e = Engine::get();
  RayCache& cache = e.rayCache();
  const bool same = cache.frame == e.frameCount() && cache.point.x == screenPoint.x && cache.point.y == screenPoint.y;
  const bool stillThere = !cache.hit || (!cache.hit->object->isDestroyed() && cache.hit->object->activeInHierarchy() &&
                                         cache.hit->collider->enabled());
  if (same && stillThere) return cache.hit;
  cache.hit = raycast(screenPoint);
  cache.frame = e.frameCount();
  cache.point = screenPoint;
  return cache.hit;
}

}  // namespace Physics
}  // namespace ss
