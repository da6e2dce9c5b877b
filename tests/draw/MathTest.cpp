// The platform-independent trigonometry must agree with the C library to near machine precision.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/DetMath.h"
#include "engine/draw/Geometry.h"

namespace ss::draw {
namespace {

TEST(DetMath, MatchesLibmOverManyTurns) {
  for (int i = -2000; i <= 2000; ++i) {
    const double x = i * 0.0137;
    ASSERT_NEAR(detSin(x), std::sin(x), 1e-13) << x;
    ASSERT_NEAR(detCos(x), std::cos(x), 1e-13) << x;
  }
  EXPECT_EQ(detSin(0.0), 0.0);
  EXPECT_EQ(detCos(0.0), 1.0);
}

TEST(Matrix, ComposesAndInverts) {
  const Matrix m = Matrix::scaling(2, 3).then(Matrix::rotation(0.7f)).then(Matrix::translation(5, -4));
  const Vec2 p{1.5f, -2.0f};
  const Vec2 q = m.apply(p);
  const Vec2 back = m.inverted().apply(q);
  EXPECT_NEAR(back.x, p.x, 1e-5f);
  EXPECT_NEAR(back.y, p.y, 1e-5f);
  // Scale first, then translate: the translation is not scaled.
  const Vec2 t = Matrix::scaling(2, 2).then(Matrix::translation(10, 0)).apply({1, 1});
  EXPECT_FLOAT_EQ(t.x, 12);
  EXPECT_FLOAT_EQ(t.y, 2);
  EXPECT_NEAR(m.scaleFactor(), std::sqrt(6.0f), 1e-5f);
}

}  // namespace
}  // namespace ss::draw
