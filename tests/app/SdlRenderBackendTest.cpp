// The SDL backend on the software renderer, off screen: what lands on which
// pixels for rects, sprites (tint, flip, crop, scrolling offset), raw images
// and text, the atlas following the registry, and repeatable read-backs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/sdl/SdlRenderBackend.h"
#include "tests/app/SoftwareRendererTest.h"

namespace ss::sdl {
namespace {

constexpr int kSize = 64;
const draw::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// Gives each test a new 64 x 64 backend and an empty sprite registry. Tests add pictures after
// SetUp has handed the registry over, so the backend has to pick up later additions.
class SdlRenderBackendTest : public SoftwareRendererTest {
 protected:
  void SetUp() override {
    openRenderer(kSize, kSize);
    // A fatal assertion inside a helper leaves only that helper, so SetUp must check for it and
    // stop before it uses the renderer.
    if (HasFatalFailure()) return;
    backend = std::make_unique<SdlRenderBackend>(renderer.get(),
                                                 RenderConfig{.fontPath = SS_FONT_PATH, .width = kSize, .height = kSize});
    ASSERT_TRUE(backend->ok());
    backend->useSprites(sprites);
  }
  // The backend works through the inherited renderer, so it is released first, before the base
  // fixture is torn down.
  void TearDown() override { backend.reset(); }

  // A square picture: left half red, right half blue.
  SpriteId halves(int side = 4) {
    // The picture starts all red and the loop overwrites the columns from side / 2 on: with side
    // 4, columns 2 and 3 turn blue.
    draw::Image img(side, side, kRed);
    for (int y = 0; y < side; ++y)
      for (int x = side / 2; x < side; ++x) img.at(x, y) = draw::toRgba8(kBlue);
    return sprites.add("halves", std::move(img));
  }

  // Draws the items in list order, later ones on top, and reads the pixels back once the frame has
  // ended.
  draw::Image frame(const std::vector<DrawItem>& items, Color clear = {0, 0, 0, 1}) {
    backend->beginFrame(clear);
    for (const auto& it : items) backend->draw(it);
    backend->endFrame();
    return backend->readPixels();
  }

  static DrawItem sprite(SpriteId id) {
    DrawItem d;
    d.kind = DrawItem::Kind::Sprite;
    d.sprite = id;
    // The sprite fills the top left 32 x 32 pixels, so a picture with halves changes colour at x =
    // 16 and the rest of the 64 x 64 target stays free for checks.
    d.x = 0, d.y = 0, d.w = 32, d.h = 32;
    return d;
  }

  static draw::Rgba8 px(const draw::Image& img, int x, int y) { return img.at(x, y); }

  SpriteRegistry sprites;
  std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlRenderBackendTest, RectsFillTheirPixelsAndBlendByAlpha) {
  DrawItem r;
  r.kind = DrawItem::Kind::Rect;
  r.x = 8, r.y = 8, r.w = 16, r.h = 16;
  r.color = {0, 1, 0, 1};
  DrawItem half = r;
  half.x = 40, half.color = {1, 1, 1, 0.5f};
  draw::Image img = frame({r, half}, {0, 0, 1, 1});
  EXPECT_EQ(px(img, 10, 10), (draw::Rgba8{0, 255, 0, 255}));
  // The first rect covers 8 to 23 both ways and the second x from 40 to 55, so (30, 30) belongs to
  // neither.
  EXPECT_EQ(px(img, 30, 30), (draw::Rgba8{0, 0, 255, 255}));  // the clear colour
  const draw::Rgba8 mixed = px(img, 44, 12);
  // Half white over blue gives red 0.5 x 255, about 128, while blue stays at 255; the tolerance
  // leaves room for rounding in the blend.
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 255, 1);
}

TEST_F(SdlRenderBackendTest, SpritesAreTintedFlippedCroppedAndScrolled) {
  const SpriteId id = halves();
  // A variation of the same sprite, with the colours expected well inside its left and right
  // halves, at x = 4 and x = 28, away from the seam at 16 where filtering could mix them.
  struct Case {
    const char* what;
    DrawItem item;
    draw::Rgba8 left, right;
  };
  DrawItem plain = sprite(id);
  DrawItem flipped = plain;
  flipped.flipX = true;
  DrawItem tinted = plain;
  // The tint multiplies each channel, so without red the red half turns black and the blue half
  // stays as it is.
  tinted.color = {0, 1, 1, 1};
  DrawItem cropped = plain;  // a fill amount of one half: only the red half, stretched
  // Only the left half of the picture is used but the drawn size stays 32, so both sample points
  // read red.
  cropped.u1 = 0.5f;
  DrawItem scrolled = plain;  // half a period along: the halves swap places
  scrolled.offset = {0.5f, 0};
  const draw::Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
  const Case cases[] = {
      {"plain", plain, red, blue},     {"flipped", flipped, blue, red},    {"tinted", tinted, black, blue},
      {"cropped", cropped, red, red},  {"scrolled", scrolled, blue, red},
  };
  for (const Case& c : cases) {
    draw::Image img = frame({c.item});
    EXPECT_EQ(px(img, 4, 16), c.left) << c.what;
    EXPECT_EQ(px(img, 28, 16), c.right) << c.what;
    EXPECT_EQ(px(img, 48, 48), black) << c.what;  // nothing outside the sprite
  }
}

TEST_F(SdlRenderBackendTest, APicturePaintedForAFractionalPlaceLandsPixelForPixelAtTheNearestWholeOne) {
  // Every column its own colour; painted at the size it is shown at (21 x 9
  // pixels for 20.6 x 8.6), and it must land unstretched from (11, 5) on: the
  // software renderer alone would truncate the size to 20 x 8 and resample.
  auto columns = [](int w, int h) {
    draw::Image img(w, h, kRed);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.at(x, y) = {static_cast<uint8_t>(10 * x), static_cast<uint8_t>(20 * y), 200, 255};
    return img;
  };
  DrawItem d = sprite(sprites.define("columns", 4, 4, columns));
  // Rounded to the nearest whole numbers, the place is (11, 5) and the size 21 x 9, so the picture
  // covers x 11 to 31 and y 5 to 13.
  d.x = 10.6f, d.y = 4.6f, d.w = 20.6f, d.h = 8.6f;
  DrawItem behind;  // hidden by the picture's exact place, not by its fractional one
  behind.kind = DrawItem::Kind::Rect;
  // The green strip stands in column 31, the last one the picture covers. If the picture came out
  // a column short, green would show there.
  behind.x = 31, behind.y = 5, behind.w = 1, behind.h = 9;
  behind.color = {0, 1, 0, 1};
  const draw::Image want = columns(21, 9);
  // The picture must be the same with shortcuts on and off, so each setting gets its own backend.
  for (bool shortcuts : {true, false}) {
    backend = std::make_unique<SdlRenderBackend>(
        renderer.get(), RenderConfig{.fontPath = SS_FONT_PATH, .width = kSize, .height = kSize, .shortcuts = shortcuts});
    backend->useSprites(sprites);
    // The whole list is handed over in one call here, not item by item as in frame().
    backend->drawFrame({0, 0, 0, 1}, {behind, d});
    const draw::Image img = backend->readPixels();
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 21; ++x) ASSERT_EQ(px(img, 11 + x, 5 + y), want.at(x, y)) << x << "," << y << " " << shortcuts;
    EXPECT_EQ(px(img, 10, 7), (draw::Rgba8{0, 0, 0, 255})) << "nothing left of it";
    EXPECT_EQ(px(img, 32, 7), (draw::Rgba8{0, 0, 0, 255})) << "nothing right of it";
    EXPECT_EQ(px(img, 20, 14), (draw::Rgba8{0, 0, 0, 255})) << "nothing below it";
  }
}

TEST_F(SdlRenderBackendTest, AMirroredScrolledSpriteMirrorsTheWrappedPieces) {
  // An eighth along, the 32-pixel sprite reads red 12, blue 16, red 4; mirrored, red 4, blue 16, red 12.
  DrawItem d = sprite(halves(64));
  // An eighth of 32 pixels is 4: the first 4 red columns leave on the left and come back on the
  // right.
  d.offset = {0.125f, 0};
  const draw::Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
  draw::Image img = frame({d});
  EXPECT_EQ(px(img, 8, 16), red);
  EXPECT_EQ(px(img, 20, 16), blue);
  EXPECT_EQ(px(img, 30, 16), red);
  d.flipX = true;
  img = frame({d});
  // The order is now red 0 to 3, blue 4 to 19, red 20 to 31. Flipping each piece without swapping
  // their places would leave blue at x = 26.
  EXPECT_EQ(px(img, 2, 16), red);
  EXPECT_EQ(px(img, 12, 16), blue);
  EXPECT_EQ(px(img, 26, 16), red);
}

TEST_F(SdlRenderBackendTest, TheAtlasFollowsTheRegistry) {
  const SpriteId id = halves();
  EXPECT_EQ(px(frame({sprite(id)}), 4, 16), (draw::Rgba8{255, 0, 0, 255}));
  // Replacing the picture under the same name changes what the sprite draws.
  sprites.add("halves", draw::Image(4, 4, draw::Color{0, 1, 0, 1}));
  // The id from before the replacement is still used: adding under a known name keeps the id and
  // changes the picture behind it.
  EXPECT_EQ(px(frame({sprite(id)}), 4, 16), (draw::Rgba8{0, 255, 0, 255}));
  // A picture too wide for an atlas page must still be drawn, in its own colour.
  const SpriteId big = sprites.add("bigger than a page", draw::Image(2100, 8, kBlue));
  DrawItem d = sprite(big);
  EXPECT_EQ(px(frame({d}), 4, 16), (draw::Rgba8{0, 0, 255, 255}));
}

TEST_F(SdlRenderBackendTest, RawTexturesReuploadWhenTheirVersionChanges) {
  auto raw = std::make_shared<RawTexture>();
  raw->image = draw::Image(2, 1, kRed);
  DrawItem d;
  d.kind = DrawItem::Kind::Raw;
  d.raw = raw;
  d.w = 32, d.h = 32;
  EXPECT_EQ(px(frame({d}), 16, 16), (draw::Rgba8{255, 0, 0, 255}));
  raw->image = draw::Image(2, 1, kBlue);
  // The version tells the backend that the pixels have changed; code that alters the image has to
  // raise it along with the change.
  ++raw->version;
  EXPECT_EQ(px(frame({d}), 16, 16), (draw::Rgba8{0, 0, 255, 255}));
}

TEST_F(SdlRenderBackendTest, TextIsDrawnInItsColourInsideItsMeasuredBox) {
  ASSERT_TRUE(backend->hasFont());
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.text = "HH";
  t.textStyle.pixelHeight = 24;
  const Vec2 size = backend->measureText(t.text, t.textStyle);
  ASSERT_GT(size.x, 10);
  ASSERT_GT(size.y, 20);
  // The item's box is exactly the measured size, so any glyph pixel beyond it means that measuring
  // and drawing disagree.
  t.x = 4, t.y = 4, t.w = size.x, t.h = size.y;
  t.color = {1, 1, 0, 1};
  draw::Image img = frame({t});
  int yellow = 0, outside = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const draw::Rgba8 p = img.at(x, y);
      const bool inBox = x >= 4 && x < 4 + size.x && y >= 4 && y < 4 + size.y;
      // Only nearly full yellow counts, which leaves out the soft edges of the glyphs; the outside
      // check below takes any pixel that is not black.
      if (p.r > 200 && p.g > 200 && p.b < 30) ++yellow;
      if (!inBox && (p.r | p.g | p.b)) ++outside;
    }
  EXPECT_GT(yellow, 40);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(backend->cachedTexts(), 1u);
  // The same label at another colour reuses its texture.
  t.color = {0, 1, 1, 1};
  frame({t});
  // The cache does not depend on colour, so a label that only changes colour adds no entry.
  EXPECT_EQ(backend->cachedTexts(), 1u);
}

TEST_F(SdlRenderBackendTest, TheSameFrameReadsBackTheSameBytesAndSavesAsPng) {
  const SpriteId id = halves();
  DrawItem s = sprite(id);
  // Fractional places and sizes, a rotation and outlined text at a fractional height bring in
  // filtering and rounding, where two runs would be most likely to differ.
  s.x = 3.3f, s.y = 7.7f, s.w = 40.5f, s.h = 20.25f, s.angleDegrees = 17;
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.text = "Stack";
  t.textStyle = {.pixelHeight = 18.5f, .outlineWidth = 2};
  t.x = 2, t.y = 30, t.w = 50, t.h = 24;
  draw::Image a = frame({s, t}, {0.2f, 0.3f, 0.4f, 1});
  draw::Image b = frame({s, t}, {0.2f, 0.3f, 0.4f, 1});
  EXPECT_TRUE(a == b);
  const auto path = std::filesystem::temp_directory_path() / "ss_backend_test.png";
  ASSERT_TRUE(backend->saveScreenshot(path.string()));
  // Only a rough check that a real file was written; its content is not decoded.
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
}

TEST_F(SdlRenderBackendTest, AResizeKeepsTheLastPictureUntilTheNextFrame) {
  DrawItem r;
  r.kind = DrawItem::Kind::Rect;
  r.w = 32, r.h = kSize;
  r.color = {1, 0, 0, 1};
  frame({r}, {0, 1, 0, 1});
  // The 64 x 64 picture is scaled to 32 x 16, so the border between red and green moves from x =
  // 32 to x = 16, and no new frame is drawn before the read-back.
  backend->resize(32, 16);
  draw::Image img = backend->readPixels();
  ASSERT_EQ(img.width(), 32);
  ASSERT_EQ(img.height(), 16);
  EXPECT_EQ(px(img, 4, 8), (draw::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(px(img, 28, 8), (draw::Rgba8{0, 255, 0, 255}));
}

TEST_F(SdlRenderBackendTest, AMissingFontDrawsNoTextButEverythingElse) {
  // A second backend on the same renderer, whose font path leads nowhere; it must still be usable.
  SdlRenderBackend noFont(renderer.get(), {.fontPath = "/nonexistent/font.ttf", .width = kSize, .height = kSize});
  EXPECT_FALSE(noFont.hasFont());
  // Without a font text measures zero, so a caller laying out by this size gets an empty box and
  // no error.
  EXPECT_EQ(noFont.measureText("Hi", {}), (Vec2{0, 0}));
  DrawItem t;
  t.kind = DrawItem::Kind::Text;
  t.text = "Hi";
  noFont.beginFrame({0, 0, 0, 1});
  noFont.draw(t);
  noFont.endFrame();
  // The text item is accepted but leaves the clear colour in place.
  EXPECT_EQ(noFont.readPixels().at(1, 1), (draw::Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace ss::sdl
