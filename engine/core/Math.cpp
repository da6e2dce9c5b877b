/*
 * Quaternion arithmetic for rotations: building, combining, applying and reading back as angles.
 */
#include "engine/core/Math.h"

namespace ss {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.f;
}

// The axis must have unit length, or the result is no pure rotation.
Quat Quat::axisAngle(Vec3 axis, float degrees) {
  float h = degrees * kDeg * 0.5f;
  float s = std::sin(h);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

// The product turns by o first, then by this one.
Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w,
          w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
  // v' = q v q^-1, expanded.
  Vec3 u{x, y, z};
  Vec3 t = Vec3{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x} * 2.f;
  Vec3 c{u.y * t.z - u.z * t.y, u.z * t.x - u.x * t.z, u.x * t.y - u.y * t.x};
  return v + t * w + c;
}

Quat Quat::euler(Vec3 d) {
  // Z first, then X, then Y (all about the parent's axes).
  return axisAngle({0, 1, 0}, d.y) * axisAngle({1, 0, 0}, d.x) * axisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::toEuler() const {
  // Inverse of euler() above; angles in [0, 360).
  float sinX = 2.f * (w * x - y * z);
  // Rounding can push the sine just past 1, where asin gives NaN.
  sinX = std::clamp(sinX, -1.f, 1.f);
  float ex, ey, ez;
  // Near 90 degrees of X, Y and Z turn about the same line, so Y takes both: (90, 50, 20) reads
  // back as (90, 30, 0).
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::copysign(90.f, sinX);
    ey = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) / kDeg;
    ez = 0;
  } else {
    ex = std::asin(sinX) / kDeg;
    ey = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y)) / kDeg;
    ez = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z)) / kDeg;
  }
  auto wrap = [](float a) {
    a = std::fmod(a, 360.f);
    if (a < 0) a += 360.f;
    // -90 becomes 270, while -0.0001 would give about 359.9999 and is snapped to 0.
    if (a > 359.9995f) a = 0;
    return a;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace ss
