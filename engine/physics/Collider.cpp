#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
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

namespace {

// A quick, conservative test: the box's world corners all lie within the
// largest world scale times the box's half diagonal of its world centre. A
// point outside that square cannot be inside the exact bounds, so most boxes
// are passed over without working out their eight corners; the ones kept get
// the exact test, so every hit is the same as before.
bool mayContain(const BoxCollider& box, float x, float y) {
  const Transform& t = box.transform();
  float scale = 1;
  for (const Transform* u = &t; u; u = u->parent()) {
    const Vec3 s = u->localScale();
    scale *= std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  }
  const Vec3 h = box.size * 0.5f;
  const float reach = scale * std::sqrt(h.x * h.x + h.y * h.y + h.z * h.z) * 1.001f + 1e-4f;
  const Vec3 c = t.transformPoint(box.center);
  return std::fabs(x - c.x) <= reach && std::fabs(y - c.y) <= reach;
}

}  // namespace

std::optional<RaycastHit> raycast(Engine& e, Vec2 screenPoint) {
  Camera* cam = e.scene().mainCamera();
  if (!cam) return std::nullopt;
  Vec3 p = cam->screenToWorld(screenPoint);
  std::optional<RaycastHit> best;
  auto consider = [&](GameObject& obj) {
    if (obj.isDestroyed()) return;
    int active = -1;  // the hierarchy is looked at only for objects with a collider
    for (const auto& c : obj.components()) {
      auto* box = c->exactly<BoxCollider>();
      if (!box || !box->enabled()) continue;
      if (active < 0) active = obj.activeInHierarchy() ? 1 : 0;
      if (active == 0) return;
      if (!mayContain(*box, p.x, p.y)) continue;
      Vec3 mn, mx;
      box->worldBounds(mn, mx);
      if (p.x < mn.x || p.x > mx.x || p.y < mn.y || p.y > mx.y) continue;
      float dist = mn.z - p.z;
      if (dist < 0) continue;  // behind the camera
      if (!best || dist < best->distance) best = RaycastHit{&obj, box, dist, {p.x, p.y, mn.z}};
    }
  };
  // Only the objects that hold a box are looked at, in the engine's usual
  // order (the scenes keep that list). Nothing here can create or destroy
  // objects, so the lists are read as they are.
  for (Scene* sc : {&e.persistentScene(), &e.scene()})
    sc->forEachHolder<BoxCollider>([&](GameObject& obj, BoxCollider&) {
      if (!obj.isDestroyedForRefs()) consider(obj);
    });
  ++e.rayCache().tests;
  return best;
}

std::optional<RaycastHit> sharedRaycast(Engine& e, Vec2 screenPoint) {
  RayCache& cache = e.rayCache();
  const bool same = cache.frame == e.frameCount() && cache.point.x == screenPoint.x && cache.point.y == screenPoint.y;
  // A hit from an earlier frame may point at an object a scene load has freed:
  // look at it only when it is this frame's.
  if (same && (!cache.hit || (!cache.hit->object->isDestroyed() && cache.hit->object->activeInHierarchy() &&
                              cache.hit->collider->enabled())))
    return cache.hit;
  cache.hit = raycast(e, screenPoint);
  cache.frame = e.frameCount();
  cache.point = screenPoint;
  return cache.hit;
}

}  // namespace Physics
}  // namespace ss
