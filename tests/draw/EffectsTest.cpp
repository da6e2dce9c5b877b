// Soft shadows, inner shade and gloss: where they land and how they fall off.
#include <gtest/gtest.h>

#include "engine/draw/Mask.h"
#include "engine/draw/Painter.h"

namespace ss::draw {
namespace {

TEST(Effects, ShadowIsSoftOffsetAndConservesItsWeight) {
  Image img(80, 80);
  Painter p(img);
  const Path box = Path::rect(20, 20, 30, 30);
  p.shadow(box, Shadow{.color = {0, 0, 0, 1}, .blur = 4, .dx = 6, .dy = 6});
  // Deep inside the shifted box it is fully dark; far away it is clear.
  EXPECT_GE(img.at(41, 41).a, 250);
  EXPECT_EQ(img.at(2, 2).a, 0);
  // Falls off gradually (no hard edge) across the shifted edge at x = 56.
  int previous = 256, steps = 0;
  for (int x = 48; x < 70; ++x) {
    const int a = img.at(x, 41).a;
    EXPECT_LE(a, previous);
    steps += (a > 0 && a < 255);
    previous = a;
  }
  EXPECT_GE(steps, 8);
  // Blurring spreads coverage out but keeps its total.
  double sum = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 80; ++x) sum += img.at(x, y).a / 255.0;
  }
  EXPECT_NEAR(sum, 900.0, 9.0);
}

TEST(Effects, InnerShadowStaysInsideAndShadesTheFarEdge) {
  Image img(60, 60);
  Painter p(img);
  const Path disc = Path::circle(30, 30, 20);
  p.innerShadow(disc, Shadow{.color = {0, 0, 0, 1}, .blur = 2, .dx = 0, .dy = -6});
  EXPECT_EQ(img.at(30, 5).a, 0);    // outside
  EXPECT_EQ(img.at(30, 55).a, 0);   // outside
  EXPECT_LT(img.at(30, 30).a, 10);  // centre stays lit
  EXPECT_GT(img.at(30, 47).a, 150);  // bottom rim is shaded (the lit copy moved up)
  EXPECT_LT(img.at(30, 13).a, 10);   // top rim is not
}

// The inner shade reads its blurred light a row at a time: every row is the
// one the whole blurred mask holds, at full and at half resolution.
TEST(Effects, BlurredRowsGiveTheWholeBlurRowForRow) {
  Mask m;
  m.box = {-3, 5, 37, 29};
  m.values.resize(static_cast<size_t>(m.box.w) * m.box.h);
  for (size_t i = 0; i < m.values.size(); ++i) m.values[i] = static_cast<float>((i * 7919u) % 101u) / 100.0f;
  for (const float sigma : {0.0f, 1.2f, 2.0f, 6.5f, 250.0f}) {
    SCOPED_TRACE(sigma);
    const Mask whole = blurred(m, sigma);
    BlurredRows rows(Mask(m), sigma);
    ASSERT_EQ(rows.box().x, whole.box.x);
    ASSERT_EQ(rows.box().y, whole.box.y);
    ASSERT_EQ(rows.box().w, whole.box.w);
    ASSERT_EQ(rows.box().h, whole.box.h);
    for (int y = whole.box.y; y < whole.box.y + whole.box.h; ++y) {
      const float* got = rows.row(y);
      const float* want = whole.row(y);
      for (int x = 0; x < whole.box.w; ++x) ASSERT_EQ(got[x], want[x]) << "at " << x << ", " << y;
    }
  }
}

TEST(Effects, GlossLightensOnlyTheUpperPartOfTheShape) {
  const Color base = Color::rgb(0x3366CC);
  Image img(80, 60, Color{0, 0, 0, 0});
  Painter p(img);
  const Path pill = Path::roundedRect(10, 10, 60, 40, 12);
  p.fill(pill, base);
  const Image before = img;
  p.gloss(pill, Gloss{.strength = 0.6f, .height = 0.5f});
  EXPECT_GT(img.at(40, 14).r, before.at(40, 14).r + 40);
  EXPECT_EQ(img.at(40, 45), before.at(40, 45));
  // Nothing leaks outside the shape.
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) {
      if (before.at(x, y).a == 0) {
        ASSERT_EQ(img.at(x, y).a, 0) << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace ss::draw
