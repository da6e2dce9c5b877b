// Range reduction to [-pi/4, pi/4] followed by Taylor polynomials accurate to ~1e-16 there (the first dropped term is below 1e-17).
#include "engine/draw/DetMath.h"

#include <cmath>

namespace ss::draw {
namespace {

double sinPoly(double x) {
  const double x2 = x * x;
  return x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 +
              x2 * (-1.0 / 39916800 + x2 * (1.0 / 6227020800.0 + x2 * (-1.0 / 1307674368000.0 +
              x2 * (1.0 / 355687428096000.0)))))))));
}

double cosPoly(double x) {
  const double x2 = x * x;
  return 1 + x2 * (-0.5 + x2 * (1.0 / 24 + x2 * (-1.0 / 720 + x2 * (1.0 / 40320 +
              x2 * (-1.0 / 3628800 + x2 * (1.0 / 479001600.0 + x2 * (-1.0 / 87178291200.0 +
              x2 * (1.0 / 20922789888000.0))))))));
}

// Returns the quadrant and writes the reduced angle.
int reduce(double x, double& r) {
  const double q = std::floor(x / (kPi / 2) + 0.5);
  r = x - q * (kPi / 2);
  const long long qi = static_cast<long long>(q);
  return static_cast<int>(((qi % 4) + 4) % 4);
}

}  // namespace

double detSin(double x) {
  double r = 0;
  switch (reduce(x, r)) {
    case 0: return sinPoly(r);
    case 1: return cosPoly(r);
    case 2: return -sinPoly(r);
    default: return -cosPoly(r);
  }
}

double detCos(double x) {
  double r = 0;
  switch (reduce(x, r)) {
    case 0: return cosPoly(r);
    case 1: return -sinPoly(r);
    case 2: return -cosPoly(r);
    default: return sinPoly(r);
  }
}

}  // namespace ss::draw
