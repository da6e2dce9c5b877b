// Straight-alpha float colour and the small colour helpers art code is written with.
#pragma once

#include <cstdint>

namespace ss::draw {

struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  // 0xRRGGBB with a separate alpha.
  static Color rgb(uint32_t hex, float a = 1.0f);
  // 0xRRGGBBAA.
  static Color rgba(uint32_t hex);
  friend bool operator==(const Color&, const Color&) = default;
};

// Towards white / black by `amount` in 0..1; alpha is kept.
Color lighter(Color c, float amount);
Color darker(Color c, float amount);
// Straight-channel interpolation (t = 0 gives a, 1 gives b).
Color mix(Color a, Color b, float t);
Color withAlpha(Color c, float a);

// 8-bit straight-alpha pixel as stored in an Image.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

Rgba8 toRgba8(Color c);
Color toColor(Rgba8 p);

}  // namespace ss::draw
