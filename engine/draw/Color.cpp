// Colour construction and blending helpers.
#include "engine/draw/Color.h"

#include <algorithm>
#include <cmath>

namespace ss::draw {
namespace {

float channel(uint32_t hex, int shift) { return float((hex >> shift) & 0xFFu) / 255.0f; }

// Clamps, then rounds to the nearest step: 0.5 becomes 127.5, plus 0.5 is 128.
uint8_t quantise(float v) {
  const float c = std::clamp(v, 0.0f, 1.0f);
  return static_cast<uint8_t>(std::floor(c * 255.0f + 0.5f));
}

}  // namespace

Color Color::rgb(uint32_t hex, float a) { return {channel(hex, 16), channel(hex, 8), channel(hex, 0), a}; }

Color Color::rgba(uint32_t hex) {
  return {channel(hex, 24), channel(hex, 16), channel(hex, 8), channel(hex, 0)};
}

// t is not clamped, so values outside 0..1 run past the two colours; toRgba8 cuts the result back
// to range.
Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color lighter(Color c, float amount) {
  Color out = mix(c, Color{1, 1, 1, c.a}, amount);
  out.a = c.a;
  return out;
}

Color darker(Color c, float amount) {
  Color out = mix(c, Color{0, 0, 0, c.a}, amount);
  out.a = c.a;
  return out;
}

Color withAlpha(Color c, float a) {
  c.a = a;
  return c;
}

Rgba8 toRgba8(Color c) { return {quantise(c.r), quantise(c.g), quantise(c.b), quantise(c.a)}; }

// Converting back with toRgba8 returns the same bytes: 128 becomes about 0.502, which rounds to
// 128 again.
Color toColor(Rgba8 p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }

}  // namespace ss::draw
