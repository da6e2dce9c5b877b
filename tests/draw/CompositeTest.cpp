// Straight-alpha source-over: partial coverage and translucency must never darken colours.
#include <gtest/gtest.h>

#include "engine/draw/Painter.h"

namespace ss::draw {
namespace {

// Checks blending on single pixels whose results can be worked out by hand. Colours go in as
// floats and are read back as 8-bit values with the colour not multiplied by alpha. The same
// source-over result is expected through several routes: partly covered shapes, translucent fills,
// Painter opacity, Image::blit and drawImage. Image::sub is the contrast, since it copies pixels
// without blending.
const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

// Inputs are quantised to 8 bits before blending, so allow one step of rounding.
void expectNear(Rgba8 got, Rgba8 want) {
  EXPECT_NEAR(got.r, want.r, 1);
  EXPECT_NEAR(got.g, want.g, 1);
  EXPECT_NEAR(got.b, want.b, 1);
  EXPECT_NEAR(got.a, want.a, 1);
}

TEST(Composite, HalfCoveredWhiteOnRedIsPinkNotGrey) {
  Image img(4, 1, kRed);
  Painter p(img);
  // The right edge cuts pixel 2 in half, so green and blue there become 255 * 0.5, rounded to 128,
  // while red is 255 in both colours and must stay 255.
  p.rect(0, 0, 2.5f, 1, kWhite);
  EXPECT_EQ(img.at(1, 0), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(img.at(2, 0), (Rgba8{255, 128, 128, 255}));
  EXPECT_EQ(img.at(3, 0), (Rgba8{255, 0, 0, 255}));
}

TEST(Composite, EdgesOnTransparentKeepTheirColour) {
  // Premultiplied thinking leaking into straight storage would give grey edge pixels here.
  Image img(8, 8);
  Painter p(img);
  p.circle(4, 4, 3.3f, Color{1, 0.5f, 0, 1});
  int partial = 0;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const Rgba8 px = img.at(x, y);
      // An untouched pixel has no meaningful colour, so only pixels the circle reached are
      // compared.
      if (px.a == 0) continue;
      partial += px.a < 255;
      EXPECT_EQ(px.r, 255);
      EXPECT_NEAR(px.g, 128, 1);
      EXPECT_EQ(px.b, 0);
    }
  }
  // Without partly covered pixels the colour checks above would prove nothing about edges.
  EXPECT_GT(partial, 0);
}

TEST(Composite, TranslucentLayersCombineLikeSourceOver) {
  struct Case {
    Color under;
    Color over;
    Rgba8 expected;
  };
  // In the second case alpha is 0.5 + 0.5 * 0.5 = 0.75, or 191. Red is 0.5 / 0.75, or 170, and
  // blue is 0.25 / 0.75, or 85. Dividing by the resulting alpha is what keeps the colours from
  // darkening.
  for (const Case c : {
           Case{kRed, Color{1, 1, 1, 0.5f}, Rgba8{255, 128, 128, 255}},
           Case{Color{0, 0, 1, 0.5f}, Color{1, 0, 0, 0.5f}, Rgba8{170, 0, 85, 191}},  // a = .75
           Case{Color{0, 0, 0, 0}, Color{0.2f, 0.4f, 0.6f, 0.25f}, Rgba8{51, 102, 153, 64}},
           Case{Color{0, 1, 0, 1}, Color{1, 0, 0, 0}, Rgba8{0, 255, 0, 255}},
       }) {
    Image img(2, 2, c.under);
    Painter p(img);
    p.rect(0, 0, 2, 2, c.over);
    expectNear(img.at(1, 1), c.expected);

    Image layer(2, 2, c.over);
    Image base(2, 2, c.under);
    base.blit(layer, 0, 0);
    expectNear(base.at(1, 1), c.expected);
  }
}

TEST(Composite, OpacityScalesEveryDraw) {
  Image img(2, 2, kRed);
  Painter p(img);
  p.setOpacity(0.5f);
  p.rect(0, 0, 2, 2, kWhite);
  EXPECT_EQ(img.at(0, 0), (Rgba8{255, 128, 128, 255}));
}

TEST(Composite, ImageHelpersClipAndCopy) {
  Image src(3, 2, Color{0, 0, 1, 1});
  src.at(2, 1) = {9, 8, 7, 6};
  Image dst(4, 4);
  dst.blit(src, 2, 3);  // only the top-left 2x1 lands inside
  EXPECT_EQ(dst.at(2, 3), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(dst.at(3, 3), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(dst.at(1, 3).a, 0);

  // The window spans source columns 1 to 3 and rows 1 to 2, but the source ends at column 2 and
  // row 1. Only the first two pixels of the top row are filled, and (1, 0) is source pixel (2, 1).
  const Image part = src.sub(1, 1, 3, 2);
  EXPECT_EQ(part.at(1, 0), (Rgba8{9, 8, 7, 6}));  // copied exactly, not blended
  EXPECT_EQ(part.at(2, 0).a, 0);                  // outside the source
  EXPECT_EQ(part.at(0, 1).a, 0);
  // Three pixels of four bytes make 12, with no row padding; byte 2 of a pixel is its blue.
  EXPECT_EQ(src.pitch(), 12);
  EXPECT_EQ(src.data()[0 * 4 + 2], 255);
}

TEST(Composite, DrawImageAtWholePixelsIsExact) {
  Image sprite(3, 3);
  sprite.at(0, 0) = {10, 20, 30, 255};
  sprite.at(1, 1) = {200, 100, 50, 128};
  // Such a low alpha exposes a premultiplied detour: 3 * 4 / 255 rounds to 0 and the colour could
  // not be recovered.
  sprite.at(2, 2) = {1, 2, 3, 4};
  Image img(8, 8);
  Painter p(img);
  p.drawImage(sprite, 2, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(img.at(x + 2, y + 3), sprite.at(x, y)) << x << "," << y;
  }
  EXPECT_EQ(img.at(1, 3).a, 0);
}

}  // namespace
}  // namespace ss::draw
