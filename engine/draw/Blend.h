// Source-over onto a straight-alpha 8-bit pixel. The blend is done in premultiplied space and
// divided back out, so half-covered light colour over anything never darkens the result.
#pragma once

#include "engine/draw/Color.h"

namespace ss::draw {

struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

inline Premul premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

inline uint8_t unitToByte(float v) {
  if (v <= 0.0f) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

inline void blendOver(Rgba8& d, Premul s) {
  if (s.a <= 0.0f) return;
  constexpr float k255 = 1.0f / 255.0f;
  if (d.a == 255) {
    // Opaque destination stays opaque: no division needed.
    const float keep = (1.0f - s.a) * k255;
    d = {unitToByte(s.r + d.r * keep), unitToByte(s.g + d.g * keep), unitToByte(s.b + d.b * keep), 255};
    return;
  }
  if (s.a >= 0.99999f || d.a == 0) {
    const float inv = 1.0f / s.a;
    d = {unitToByte(s.r * inv), unitToByte(s.g * inv), unitToByte(s.b * inv), unitToByte(s.a)};
    return;
  }
  const float keep = d.a * k255 * (1.0f - s.a);
  const float outA = s.a + keep;
  const float inv = 1.0f / outA;
  const float kd = keep * k255;
  d = {unitToByte((s.r + d.r * kd) * inv), unitToByte((s.g + d.g * kd) * inv),
       unitToByte((s.b + d.b * kd) * inv), unitToByte(outA)};
}

}  // namespace ss::draw
