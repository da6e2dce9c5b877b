// Trigonometry built only from IEEE basic operations, so that shapes rasterise to the same
// bytes on every platform (libm sin/cos differ in the last bit between C libraries).
#pragma once

namespace ss::draw {

inline constexpr double kPi = 3.14159265358979323846;

double detSin(double radians);
double detCos(double radians);

}  // namespace ss::draw
