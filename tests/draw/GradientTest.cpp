// Linear and radial gradients: end colours, stop interpolation, transparency without grey.
#include <gtest/gtest.h>

#include "engine/draw/Painter.h"

namespace ss::draw {
namespace {

void expectColor(Rgba8 got, Color want, int tolerance) {
  const Rgba8 w = toRgba8(want);
  EXPECT_NEAR(got.r, w.r, tolerance);
  EXPECT_NEAR(got.g, w.g, tolerance);
  EXPECT_NEAR(got.b, w.b, tolerance);
  EXPECT_NEAR(got.a, w.a, tolerance);
}

TEST(Gradient, LinearHitsItsEndColoursAndStops) {
  const Color a = Color::rgb(0x2040E0), b = Color::rgb(0xF0C010), mid = Color::rgb(0x10FF10);
  Image img(256, 4);
  Painter p(img);
  p.rect(0, 0, 256, 4, Paint::linear({0, 0}, {256, 0}, {{0.0f, a}, {0.5f, mid}, {1.0f, b}}));
  expectColor(img.at(0, 1), a, 3);
  expectColor(img.at(255, 1), b, 3);
  expectColor(img.at(128, 1), mid, 3);
  expectColor(img.at(64, 1), mix(a, mid, 0.5f), 3);
  // Beyond the end points the end colours are held.
  Image pad(40, 1);
  Painter q(pad);
  q.rect(0, 0, 40, 1, Paint::linear(10, 0, 30, 0, a, b));
  EXPECT_EQ(pad.at(0, 0), toRgba8(a));
  EXPECT_EQ(pad.at(39, 0), toRgba8(b));
}

TEST(Gradient, FollowsTheTransform) {
  // A vertical gradient drawn under a quarter turn runs horizontally on screen.
  Image img(64, 64);
  Painter p(img);
  p.translate(64, 0);
  p.rotate(3.14159265f / 2);
  p.rect(0, 0, 64, 64, Paint::linear(0, 0, 64, 0, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}));
  EXPECT_LT(img.at(32, 1).r, 10);
  EXPECT_GT(img.at(32, 62).r, 245);
  EXPECT_NEAR(img.at(1, 32).r, img.at(62, 32).r, 1);
}

TEST(Gradient, FadeToTransparentStaysTheSameColour) {
  // Interpolating straight colour towards transparent black would pass through grey.
  Image img(100, 1, Color{1, 0, 0, 1});
  Painter p(img);
  p.rect(0, 0, 100, 1, Paint::linear(0, 0, 100, 0, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}));
  int lastG = 256;
  for (int x = 0; x < 100; ++x) {
    EXPECT_EQ(img.at(x, 0).r, 255) << x;
    EXPECT_EQ(img.at(x, 0).g, img.at(x, 0).b);
    EXPECT_LE(img.at(x, 0).g, lastG);
    lastG = img.at(x, 0).g;
  }
  EXPECT_LT(lastG, 5);
}

TEST(Gradient, RadialCentreEdgeAndFocalPoint) {
  const Color inner{1, 1, 0, 1}, outer{0, 0, 1, 1};
  Image img(64, 64);
  Painter p(img);
  p.rect(0, 0, 64, 64, Paint::radial(32, 32, 30, inner, outer));
  expectColor(img.at(32, 32), inner, 8);  // pixel centre is 0.7 px off the centre
  expectColor(img.at(32, 63), outer, 0);  // outside the radius: padded
  expectColor(img.at(2, 32), outer, 12);
  EXPECT_NEAR(img.at(17, 32).r, img.at(46, 32).r, 2);

  // With the focal point moved up-left the brightest pixel follows it.
  Image lit(64, 64);
  Painter q(lit);
  q.rect(0, 0, 64, 64, Paint::radialFocal({32, 32}, 30, {22, 22}, {{0, inner}, {1, outer}}));
  expectColor(lit.at(22, 22), inner, 8);
  EXPECT_GT(lit.at(26, 26).r, lit.at(38, 38).r);
  expectColor(lit.at(32, 62), outer, 12);
}

}  // namespace
}  // namespace ss::draw
