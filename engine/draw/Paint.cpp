// Paint factories.
#include "engine/draw/Paint.h"

namespace ss::draw {

// Builds paints by placing one gradient or image description in the source variant; no colour is
// computed here. The two-colour overloads make stops at 0 and 1 and pass them on, and the radial
// forms end in radialFocal.
Paint Paint::linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
  Paint p;
  p.source = LinearGradient{from, to, std::move(stops)};
  return p;
}

Paint Paint::linear(float x0, float y0, float x1, float y1, Color c0, Color c1) {
  return linear({x0, y0}, {x1, y1}, {{0.0f, c0}, {1.0f, c1}});
}

Paint Paint::radial(Vec2 center, float radius, std::vector<GradientStop> stops) {
  return radialFocal(center, radius, center, std::move(stops));
}

Paint Paint::radial(float cx, float cy, float radius, Color inner, Color outer) {
  return radial({cx, cy}, radius, {{0.0f, inner}, {1.0f, outer}});
}

Paint Paint::radialFocal(Vec2 center, float radius, Vec2 focal, std::vector<GradientStop> stops) {
  Paint p;
  p.source = RadialGradient{center, radius, focal, std::move(stops)};
  return p;
}

Paint Paint::image(const Image& img, float x, float y) {
  Paint p;
  // Holds the address, not the pixels, so later changes to img show in later draws.
  p.source = ImagePattern{&img, {x, y}};
  return p;
}

}  // namespace ss::draw
