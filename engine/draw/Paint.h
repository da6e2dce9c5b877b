// What a shape is filled with: a solid colour, a linear or radial gradient, or an image.
// Gradient and image coordinates are in the user space that is current when drawing.
#pragma once

#include <variant>
#include <vector>

#include "engine/draw/Color.h"
#include "engine/draw/Geometry.h"

namespace ss::draw {

class Image;

struct GradientStop {
  float offset = 0;  // 0..1 along the gradient
  Color color;
};

struct LinearGradient {
  Vec2 from;
  Vec2 to;
  std::vector<GradientStop> stops;
};

// Offset 0 is at `focal` (usually the centre), 1 on the circle; a focal point away from the
// centre gives the off-centre highlight of a lit sphere.
struct RadialGradient {
  Vec2 center;
  float radius = 1;
  Vec2 focal;
  std::vector<GradientStop> stops;
};

// The image placed with its top-left at `origin`; it must outlive the draw call.
struct ImagePattern {
  const Image* image = nullptr;
  Vec2 origin;
};

struct Paint {
  std::variant<Color, LinearGradient, RadialGradient, ImagePattern> source;

  // Implicit on purpose: a plain colour is by far the most common paint.
  Paint(Color c = {}) : source(c) {}

  static Paint linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
  static Paint linear(float x0, float y0, float x1, float y1, Color c0, Color c1);
  static Paint radial(Vec2 center, float radius, std::vector<GradientStop> stops);
  static Paint radial(float cx, float cy, float radius, Color inner, Color outer);
  static Paint radialFocal(Vec2 center, float radius, Vec2 focal, std::vector<GradientStop> stops);
  static Paint image(const Image& img, float x, float y);
};

}  // namespace ss::draw
