// Anti-aliased coverage of the basic shapes, fill rules, strokes, transforms and clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/draw/Painter.h"

namespace ss::draw {
namespace {

const Color kWhite{1, 1, 1, 1};

double totalAlpha(const Image& img) {
  double sum = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) sum += img.at(x, y).a / 255.0;
  }
  return sum;
}

float overlap(float a0, float a1, float b0, float b1) { return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0)); }

TEST(Coverage, RectMatchesExactAreaEveryPixel) {
  // Coverage is the exact pixel area, including rects partly off the image and thinner than a pixel.
  struct Case {
    float x, y, w, h;
  };
  for (const Case c : {Case{2.25f, 3.5f, 4.5f, 3.0f}, Case{0.1f, 0.3f, 9.3f, 0.9f}, Case{-3, -2.7f, 8.6f, 6.3f},
                       Case{5.5f, 5.5f, 0.25f, 0.25f}, Case{1.7f, 2.2f, 7.9f, 7.1f}, Case{4, 4, 20, 20}}) {
    Image img(12, 10);
    Painter p(img);
    p.rect(c.x, c.y, c.w, c.h, kWhite);
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const float area = overlap(c.x, c.x + c.w, float(x), float(x + 1)) * overlap(c.y, c.y + c.h, float(y), float(y + 1));
        const int expected = static_cast<int>(std::floor(area * 255 + 0.5f));
        ASSERT_NEAR(img.at(x, y).a, expected, 1) << "rect " << c.x << "," << c.y << " pixel " << x << "," << y;
        if (expected == 255) {
          ASSERT_EQ(img.at(x, y), (Rgba8{255, 255, 255, 255}));
        }
      }
    }
  }
}

TEST(Coverage, RoundedRectCornersAreCutAndAreaMatches) {
  Image img(40, 30);
  Painter p(img);
  const float r = 10;
  p.roundedRect(0, 0, 40, 30, r, kWhite);
  for (const auto& [x, y] : {std::pair{0, 0}, {39, 0}, {0, 29}, {39, 29}, {1, 1}}) EXPECT_EQ(img.at(x, y).a, 0);
  for (const auto& [x, y] : {std::pair{20, 0}, {0, 15}, {39, 15}, {20, 29}, {5, 5}}) EXPECT_EQ(img.at(x, y).a, 255);
  const double expected = 40.0 * 30.0 - (4.0 - 3.14159265) * r * r;
  EXPECT_NEAR(totalAlpha(img), expected, expected * 0.002);

  Image mixed(40, 30);
  Painter q(mixed);
  q.roundedRect(0, 0, 40, 30, CornerRadii{.topLeft = 0, .topRight = 12, .bottomRight = 0, .bottomLeft = 12}, kWhite);
  EXPECT_EQ(mixed.at(0, 0).a, 255);
  EXPECT_EQ(mixed.at(39, 0).a, 0);
  EXPECT_EQ(mixed.at(39, 29).a, 255);
  EXPECT_EQ(mixed.at(0, 29).a, 0);
}

TEST(Coverage, CircleIsRoundSymmetricAndHasPiRSquaredArea) {
  Image img(64, 64);
  Painter p(img);
  p.circle(32, 32, 20, kWhite);
  EXPECT_NEAR(totalAlpha(img), 3.14159265 * 400, 3.14159265 * 400 * 0.002);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      ASSERT_NEAR(img.at(x, y).a, img.at(63 - x, y).a, 2);
      ASSERT_NEAR(img.at(x, y).a, img.at(y, x).a, 2);
    }
  }
  // Edge pixels are partial: anti-aliased, not stair-stepped.
  int partial = 0;
  for (int x = 0; x < 64; ++x) partial += (img.at(x, 14).a > 0 && img.at(x, 14).a < 255);
  EXPECT_GT(partial, 4);
}

TEST(Coverage, FillRulesAndHoles) {
  // Two overlapping squares wound the same way: non-zero fills the overlap, even-odd leaves it empty.
  Path both = Path::rect(0, 0, 20, 20);
  both.addPath(Path::rect(10, 10, 20, 20));
  for (const auto& [rule, overlapAlpha] : {std::pair{FillRule::NonZero, 255}, {FillRule::EvenOdd, 0}}) {
    Image img(32, 32);
    Painter p(img);
    p.fill(both, kWhite, rule);
    EXPECT_EQ(img.at(15, 15).a, overlapAlpha);
    EXPECT_EQ(img.at(5, 5).a, 255);
    EXPECT_EQ(img.at(25, 25).a, 255);
    EXPECT_EQ(img.at(25, 5).a, 0);
  }
  // A ring's hole is empty under either rule; a star's core is filled.
  for (const FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
    Image img(64, 64);
    Painter p(img);
    p.fill(Path::ring(32, 32, 30, 15), kWhite, rule);
    EXPECT_EQ(img.at(32, 32).a, 0);
    EXPECT_EQ(img.at(32, 9).a, 255);
    Image star(64, 64);
    Painter s(star);
    s.fill(Path::star(32, 32, 5, 30, 12), kWhite, rule);
    EXPECT_EQ(star.at(32, 32).a, 255);
    EXPECT_EQ(star.at(32, 10).a, 255);  // top arm
    EXPECT_EQ(star.at(2, 2).a, 0);
  }
}

TEST(Coverage, StrokeWidthCapsAndJoins) {
  struct Case {
    LineCap cap;
    int alphaPastEnd;  // the pixel just past the line's end, on its axis
  };
  for (const Case c : {Case{LineCap::Butt, 0}, Case{LineCap::Round, 255}, Case{LineCap::Square, 255}}) {
    Image img(40, 20);
    Painter p(img);
    p.stroke(Path::line(10, 10, 30, 10), kWhite, StrokeStyle{.width = 4, .cap = c.cap});
    for (int y = 8; y < 12; ++y) EXPECT_EQ(img.at(20, y).a, 255) << y;
    EXPECT_EQ(img.at(20, 7).a, 0);
    EXPECT_EQ(img.at(20, 12).a, 0);
    EXPECT_EQ(img.at(30, 10).a, c.alphaPastEnd);
  }
  // A stroked closed square: the outline is hollow inside and a miter join fills the corner.
  Image sq(40, 40);
  Painter p(sq);
  p.stroke(Path::rect(10, 10, 20, 20), kWhite, StrokeStyle{.width = 4, .join = LineJoin::Miter});
  EXPECT_EQ(sq.at(20, 20).a, 0);
  EXPECT_EQ(sq.at(8, 8).a, 255);
  EXPECT_EQ(sq.at(20, 9).a, 255);
  // The outline of self-overlapping pieces must not show seams: every pixel of the band is solid.
  Image ring(64, 64);
  Painter r(ring);
  r.stroke(Path::circle(32, 32, 20), kWhite, 6);
  for (int i = 0; i < 64; ++i) {
    const double t = 6.2831853 * i / 64;
    const int x = static_cast<int>(std::floor(32 + 20 * std::cos(t))), y = static_cast<int>(std::floor(32 + 20 * std::sin(t)));
    EXPECT_EQ(ring.at(x, y).a, 255) << x << "," << y;
  }
}

TEST(Coverage, TransformsMatchDirectDrawing) {
  Image direct(48, 48), moved(48, 48);
  Painter a(direct), b(moved);
  a.roundedRect(8, 12, 30, 20, 6, kWhite);
  b.translate(8, 12);
  b.scale(2);
  b.roundedRect(0, 0, 15, 10, 3, kWhite);
  int worst = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) worst = std::max(worst, std::abs(direct.at(x, y).a - moved.at(x, y).a));
  }
  EXPECT_LE(worst, 1);

  // A quarter turn of a bar about its own centre swaps its extents.
  Image turned(48, 48);
  Painter c(turned);
  c.save();
  c.translate(24, 24);
  c.rotate(3.14159265f / 2);
  c.rect(-16, -4, 32, 8, kWhite);
  c.restore();
  c.rect(0, 0, 1, 1, kWhite);  // restore brought back the identity transform
  EXPECT_EQ(turned.at(0, 0).a, 255);
  EXPECT_EQ(turned.at(24, 10).a, 255);
  EXPECT_EQ(turned.at(10, 24).a, 0);
}

TEST(Coverage, ClipLimitsDrawingAndIsRestored) {
  Image img(32, 32);
  Painter p(img);
  p.save();
  p.clip(Path::rect(0, 0, 16, 32));
  p.rect(0, 0, 32, 32, kWhite);
  p.restore();
  EXPECT_EQ(img.at(15, 5).a, 255);
  EXPECT_EQ(img.at(16, 5).a, 0);
  p.rect(20, 0, 4, 4, kWhite);
  EXPECT_EQ(img.at(21, 1).a, 255);
  // Nested clips intersect.
  Image nested(32, 32);
  Painter q(nested);
  q.clip(Path::rect(0, 0, 20, 32));
  q.clip(Path::rect(10, 0, 22, 32));
  q.rect(0, 0, 32, 32, kWhite);
  EXPECT_EQ(nested.at(5, 5).a, 0);
  EXPECT_EQ(nested.at(15, 5).a, 255);
  EXPECT_EQ(nested.at(25, 5).a, 0);
}

TEST(Coverage, PolygonTriangleHalvesItsSquare) {
  Image img(20, 20);
  Painter p(img);
  p.polygon({{0, 0}, {20, 0}, {0, 20}}, kWhite);
  EXPECT_NEAR(totalAlpha(img), 200.0, 0.05);
  // Pixels cut by the diagonal are exactly half covered.
  for (int i = 0; i < 20; ++i) EXPECT_NEAR(img.at(i, 19 - i).a, 128, 1) << i;
  EXPECT_EQ(img.at(2, 2).a, 255);
  EXPECT_EQ(img.at(18, 18).a, 0);
}

TEST(Coverage, DegenerateInputsDrawNothing) {
  Image img(16, 16);
  Painter p(img);
  p.fill(Path{}, kWhite);
  p.rect(4, 4, 0, 5, kWhite);
  p.circle(8, 8, 0, kWhite);
  p.fill(Path::rect(100, 100, 10, 10), kWhite);
  p.stroke(Path::line(2, 2, 9, 9), kWhite, 0);
  p.scale(0);
  p.rect(0, 0, 16, 16, kWhite);
  EXPECT_EQ(img, Image(16, 16));
}

}  // namespace
}  // namespace ss::draw
