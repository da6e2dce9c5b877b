/*
 * Maps between pixels and world units with one scale for both axes, measured from the camera's
 * position at the screen's centre. Y changes sign because pixel rows grow downwards.
 */
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace ss {

float Camera::aspect() const {
  auto& e = engine();
  // A screen without height counts as square, which avoids dividing by zero.
  return e.screenHeight() > 0 ? static_cast<float>(e.screenWidth()) / static_cast<float>(e.screenHeight()) : 1.f;
}

float Camera::pixelsPerUnit() const {
  // 1010 pixels at size 5.05 give 1010 / 10.1 = 100.
  return static_cast<float>(engine().screenHeight()) / (2.f * orthographicSize);
}

Vec3 Camera::screenToWorld(Vec2 s) const {
  auto& e = engine();
  float ppu = pixelsPerUnit();
  Vec3 c = transform().position();
  return {c.x + (s.x - static_cast<float>(e.screenWidth()) * 0.5f) / ppu,
          c.y - (s.y - static_cast<float>(e.screenHeight()) * 0.5f) / ppu, c.z};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  auto& e = engine();
  float ppu = pixelsPerUnit();
  Vec3 c = transform().position();
  return {(w.x - c.x) * ppu + static_cast<float>(e.screenWidth()) * 0.5f,
          static_cast<float>(e.screenHeight()) * 0.5f - (w.y - c.y) * ppu};
}

void Camera::dump(nlohmann::json& out) const { out["orthographicSize"] = orthographicSize; }

}  // namespace ss
