// Vector outlines: a path builder (lines, quadratic and cubic curves, arcs) plus factories for
// the common shapes. Paths live in user space; the painter transforms and flattens them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/draw/Geometry.h"

namespace ss::draw {

enum class FillRule : uint8_t { NonZero, EvenOdd };

struct CornerRadii {
  float topLeft = 0;
  float topRight = 0;
  float bottomRight = 0;
  float bottomLeft = 0;
};

// One flattened sub-path.
struct Contour {
  std::vector<Vec2> points;
  bool closed = false;
};

class Path {
 public:
  Path& moveTo(float x, float y);
  Path& lineTo(float x, float y);
  Path& quadTo(float cx, float cy, float x, float y);
  Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
  // Elliptical arc from angle a0 to a1 (radians, 0 = +x, positive turns clockwise on screen).
  // Joins the current point to the arc start with a line, or starts a sub-path if there is none.
  Path& arc(float cx, float cy, float rx, float ry, float a0, float a1);
  Path& arc(float cx, float cy, float r, float a0, float a1) { return arc(cx, cy, r, r, a0, a1); }
  Path& close();
  // Appends every sub-path of `other`, mapped through `m`.
  Path& addPath(const Path& other, const Matrix& m = {});

  // Closed shapes are wound clockwise on screen; holes run the other way so both fill rules agree.
  static Path rect(float x, float y, float w, float h);
  static Path roundedRect(float x, float y, float w, float h, float radius);
  static Path roundedRect(float x, float y, float w, float h, CornerRadii radii);
  static Path ellipse(float cx, float cy, float rx, float ry);
  static Path circle(float cx, float cy, float r) { return ellipse(cx, cy, r, r); }
  static Path polygon(std::span<const Vec2> points);
  static Path polygon(std::initializer_list<Vec2> points) { return polygon(std::span(points.begin(), points.size())); }
  // First tip points straight up.
  static Path star(float cx, float cy, int points, float rOuter, float rInner);
  static Path ring(float cx, float cy, float rOuter, float rInner);
  // Band between two radii from angle a0 to a1 (e.g. a countdown meter).
  static Path ringSector(float cx, float cy, float rOuter, float rInner, float a0, float a1);
  // Open two-point path; stroke it to get a line.
  static Path line(float x0, float y0, float x1, float y1);

  bool empty() const { return verbs_.empty(); }
  // Bounds of all control points (a cheap superset of the true outline).
  RectF bounds() const;
  // Maps the path through `m`, then turns curves into polylines that stay within `tolerance`.
  std::vector<Contour> flatten(const Matrix& m, float tolerance) const;

 private:
  enum class Verb : uint8_t { Move, Line, Quad, Cubic, Close };
  void ensureStarted();

  std::vector<Verb> verbs_;
  std::vector<Vec2> points_;
  bool open_ = false;  // a sub-path is in progress
  Vec2 start_{};
  Vec2 current_{};
};

}  // namespace ss::draw
