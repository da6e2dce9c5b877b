// Affine transform arithmetic for the painter's transform stack.
#include "engine/draw/Geometry.h"

#include <cmath>

#include "engine/draw/DetMath.h"

namespace ss::draw {

// Order matters: scaling by 2 then translating by 5 takes x = 3 to 11, while the reverse gives 16.
Matrix Matrix::then(const Matrix& o) const {
  return {
      a * o.a + b * o.c,       a * o.b + b * o.d,       c * o.a + d * o.c,
      c * o.b + d * o.d,       e * o.a + f * o.c + o.e, e * o.b + f * o.d + o.f,
  };
}

Matrix Matrix::inverted() const {
  const double det = double(a) * d - double(b) * c;
  // A singular matrix yields all zeros, sending every point to the origin instead of dividing by
  // zero.
  if (det == 0.0) return {0, 0, 0, 0, 0, 0};
  const double id = 1.0 / det;
  const double na = d * id, nb = -b * id, nc = -c * id, nd = a * id;
  return {float(na), float(nb), float(nc), float(nd), float(-(e * na + f * nc)), float(-(e * nb + f * nd))};
}

// The absolute value makes mirroring count as positive; scaling(2, 8) gives 4.
float Matrix::scaleFactor() const {
  const float det = std::fabs(a * d - b * c);
  return det > 0 ? std::sqrt(det) : 0.0f;
}

Matrix Matrix::rotation(float radians) {
  const float s = float(detSin(radians));
  const float co = float(detCos(radians));
  return {co, s, -s, co, 0, 0};
}

}  // namespace ss::draw
