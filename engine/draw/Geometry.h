// Small 2D value types shared by the drawing kit: points, rectangles and affine transforms.
#pragma once

namespace ss::draw {

struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct RectF {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

struct RectI {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// Row-vector affine map: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // The map that applies this transform first and `outer` after it.
  Matrix then(const Matrix& outer) const;
  Matrix inverted() const;
  // Geometric-mean scale factor; used to pick curve flattening tolerances.
  float scaleFactor() const;

  static Matrix translation(float tx, float ty) { return {1, 0, 0, 1, tx, ty}; }
  static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(float radians);
};

}  // namespace ss::draw
