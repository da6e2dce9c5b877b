// Drawing the painted pictures fast without changing a pixel: the disk cache of
// painted pictures (byte for byte, and nothing damaged or foreign is used), the
// kitchen drawn with the shortcuts (opaque pictures copied, hidden ones skipped)
// against the plain way, pictures repainted before they are shown larger and
// once a smaller size has settled, and
// frames that show nothing new skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/draw/Painter.h"
#include "engine/render/DrawList.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "tests/app/SoftwareRendererTest.h"
#include "tests/support/GameHarness.h"

namespace ss::sdl {
namespace {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
  const fs::path p = fs::temp_directory_path() / ("ss-picture-test-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(p);
  return p;
}

draw::Image gradient(int w, int h) {
  draw::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.at(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 90, static_cast<uint8_t>(x + y)};
  return img;
}

TEST(PictureCacheTest, KeepsAPictureByteForByteAndUsesNothingDamagedOrForeign) {
  const fs::path dir = scratch("cache");
  const PictureCache cache(dir);
  const PictureCache::Key key{"kitchen/wall", 77, 31, 17};
  const draw::Image img = gradient(31, 17);
  EXPECT_FALSE(cache.load(key));
  ASSERT_TRUE(cache.store(key, img));
  ASSERT_TRUE(cache.load(key));
  EXPECT_TRUE(*cache.load(key) == img);

  // Another build's painting, another size or another picture never reads this file.
  for (const PictureCache::Key& other : {PictureCache::Key{"kitchen/wall", 78, 31, 17}, PictureCache::Key{"kitchen/wall", 77, 32, 17},
                                         PictureCache::Key{"kitchen/floor", 77, 31, 17}})
    EXPECT_FALSE(cache.load(other)) << other.name << " " << other.artVersion << " " << other.width;

  // Damage of every kind is refused; storing again makes the file good.
  const fs::path file = cache.pathFor(key);
  const auto whole = fs::file_size(file);
  auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto write = [&](const std::string& b) { std::ofstream(file, std::ios::binary | std::ios::trunc) << b; };
  const std::string good = bytes();
  struct Damage {
    const char* what;
    std::string file;
  };
  std::string flipped = good;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
  for (const Damage& d : {Damage{"cut short", good.substr(0, good.size() - 1)}, Damage{"overlong", good + "x"},
                          Damage{"one pixel byte flipped", flipped}, Damage{"a stranger's file", "a stranger's file"},
                          Damage{"empty", ""}}) {
    write(d.file);
    EXPECT_FALSE(cache.load(key)) << d.what;
  }
  ASSERT_TRUE(cache.store(key, img));
  EXPECT_TRUE(*cache.load(key) == img);
  EXPECT_EQ(fs::file_size(file), whole);
  EXPECT_FALSE(PictureCache({}).enabled());
  fs::remove_all(dir);
}

TEST(PictureCacheTest, PrunesFilesLongUnusedThenTheLeastRecentlyUsedButNothingThisRunUses) {
  const fs::path dir = scratch("prune");
  const draw::Image img = gradient(31, 17);
  auto key = [](const std::string& name) { return PictureCache::Key{name, 5, 31, 17}; };
  uintmax_t fileBytes = 0;
  {
    // A previous run's pictures, used a long time ago, lately and yesterday.
    const PictureCache before(dir);
    for (const char* name : {"old", "lately", "yesterday"}) ASSERT_TRUE(before.store(key(name), img));
    fileBytes = fs::file_size(before.pathFor(key("old")));
    const auto now = fs::file_time_type::clock::now();
    using days = std::chrono::hours;
    fs::last_write_time(before.pathFor(key("old")), now - days(24 * 40));
    fs::last_write_time(before.pathFor(key("lately")), now - days(24 * 2));
    fs::last_write_time(before.pathFor(key("yesterday")), now - days(24));
    std::ofstream(dir / "0123.pic.tmp-99-0") << "half a picture";  // a write cut short
    fs::last_write_time(dir / "0123.pic.tmp-99-0", now - days(2));
  }
  // Room for three files, pruned to two and a quarter; a month's age limit.
  const PictureCache cache(dir, {.maxBytes = 3 * fileBytes, .maxAgeSeconds = 30 * 24 * 3600});
  ASSERT_TRUE(cache.load(key("yesterday")));  // in use in this run
  ASSERT_TRUE(cache.store(key("new-1"), img));
  EXPECT_FALSE(fs::exists(cache.pathFor(key("old"))));       // unused for over a month
  EXPECT_FALSE(fs::exists(dir / "0123.pic.tmp-99-0"));       // a leftover
  EXPECT_FALSE(fs::exists(cache.pathFor(key("lately"))));    // the least recently used, for room
  EXPECT_TRUE(fs::exists(cache.pathFor(key("yesterday"))));  // used in this run
  EXPECT_EQ(cache.pruned(), 3u);
  // Over the limit with only this run's pictures: none of them goes.
  for (const char* name : {"new-2", "new-3"}) ASSERT_TRUE(cache.store(key(name), img));
  for (const char* name : {"yesterday", "new-1", "new-2", "new-3"})
    EXPECT_TRUE(cache.load(key(name))) << name;
  EXPECT_EQ(cache.pruned(), 3u);
  fs::remove_all(dir);
}

class KitchenDrawingTest : public SoftwareRendererTest {
 protected:
  static constexpr int kW = 540, kH = 960;
  void SetUp() override { openRenderer(kW, kH); }
  std::unique_ptr<SdlRenderBackend> backend(bool shortcuts, const fs::path& cache = {}) {
    auto b = std::make_unique<SdlRenderBackend>(renderer.get(), RenderConfig{.fontPath = SS_FONT_PATH, .width = kW, .height = kH,
                                                                          .pictureCache = cache.string(), .shortcuts = shortcuts});
    EXPECT_TRUE(b->ok());
    return b;
  }
  static draw::Image drawn(SdlRenderBackend& b, Color clear, const std::vector<DrawItem>& items) {
    EXPECT_TRUE(b.drawFrame(clear, items));
    return b.readPixels();
  }

};

TEST_F(KitchenDrawingTest, ShortcutsAndTheCacheDrawTheKitchenExactlyAsThePlainWayDoes) {
  const fs::path dir = scratch("kitchen");
  auto fast = backend(true, dir);
  test::GameHarness game(5, kW, kH);
  game.engine().setRenderBackend(fast.get());
  game.store().setString("gameMode", "CHALLENGE");
  game.load("Game");
  game.seconds(5);
  std::vector<DrawItem> items;
  const Color clear = collectDrawItems(game.engine(), items);
  ASSERT_GT(items.size(), 30u);

  const draw::Image quick = drawn(*fast, clear, items);
  EXPECT_GT(fast->itemsHidden(), 0u);  // the floor, behind the wall, the counter and the stations
  EXPECT_GT(fast->pictures().stats().painted, 0u);
  auto plain = backend(false);
  plain->useSprites(game.engine().sprites());
  // Byte for byte: a copy of an opaque picture at its own size is what blending it gives.
  const draw::Image slow = drawn(*plain, clear, items);
  ASSERT_EQ(slow.width(), quick.width());
  int worst = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const draw::Rgba8 a = slow.at(x, y), b = quick.at(x, y);
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      worst = std::max(worst, d);
    }
  EXPECT_EQ(worst, 0);
  EXPECT_EQ(plain->itemsHidden(), 0u);

  // A second start reads every picture back from the cache and paints nothing.
  auto warm = backend(true, dir);
  warm->useSprites(game.engine().sprites());
  EXPECT_TRUE(drawn(*warm, clear, items) == quick);
  EXPECT_EQ(warm->pictures().stats().painted, 0u);
  EXPECT_EQ(warm->pictures().stats().fromCache, fast->pictures().stats().painted);
  game.engine().setRenderBackend(nullptr);
  fs::remove_all(dir);
}

TEST_F(KitchenDrawingTest, APictureIsRepaintedBeforeItIsShownLargerOrOnceASmallerSizeSettles) {
  SpriteRegistry reg;
  int paints = 0;
  const SpriteId disc = reg.define("test/disc", 40, 40, [&paints](int w, int h) {
    ++paints;
    draw::Image img(w, h);
    draw::Painter p(img);
    p.scale(static_cast<float>(w) / 40.f, static_cast<float>(h) / 40.f);
    p.fill(draw::Path::circle(20, 20, 18), draw::Color{0.9f, 0.4f, 0.1f, 1});
    return img;
  });
  DrawItem d;
  d.sprite = disc;
  d.x = 10, d.y = 10, d.w = 64, d.h = 64;
  auto b = backend(true);
  b->useSprites(reg);
  const Color clear{0.1f, 0.2f, 0.3f, 1};
  drawn(*b, clear, {d});
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(b->drawFrame(clear, {d}));  // nothing new: neither drawn nor presented
  EXPECT_EQ(b->framesSkipped(), 1u);

  d.w = d.h = 100;  // grows: painted again before it is shown larger
  drawn(*b, clear, {d});
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(b->pictures().stats().repainted, 1u);

  d.w = d.h = 80;  // shrinks and stays there
  for (int i = 1; i < PictureTextures::kSettleFrames; ++i) drawn(*b, clear, {d});
  EXPECT_EQ(paints, 2);  // drawn shrunk meanwhile
  EXPECT_TRUE(b->pictures().settling());
  drawn(*b, clear, {d});  // settled: painted at 80 x 80 ...
  EXPECT_EQ(paints, 3);
  const draw::Image settled = drawn(*b, clear, {d});  // ... and drawn once more, although nothing else changed
  EXPECT_FALSE(b->drawFrame(clear, {d}));
  auto fresh = backend(true);
  fresh->useSprites(reg);
  EXPECT_TRUE(drawn(*fresh, clear, {d}) == settled);
}

TEST_F(KitchenDrawingTest, AFlatVeilIsPaintedAtItsDesignSizeAndDrawnManyScreensWideAsAtScreenSize) {
  SpriteRegistry reg;
  int paints = 0;
  const SpriteId veil = reg.define(
      "test/veil", 8, 8,
      [&paints](int w, int h) {
        ++paints;
        return draw::Image(w, h, draw::Color{0.12f, 0.05f, 0.02f, 0.55f});
      },
      SpriteRegistry::Painting::AtDesignSize);
  const SpriteId disc = reg.add("test/backdrop", gradient(kW, kH));
  auto b = backend(true);
  b->useSprites(reg);
  DrawItem back;
  back.sprite = disc;
  back.w = kW, back.h = kH;
  DrawItem screen;
  screen.sprite = veil;
  screen.w = kW, screen.h = kH;
  screen.color = {1, 1, 1, 0.8f};
  DrawItem huge = screen;  // the pause veil: sixty units of a world camera, far beyond the frame
  huge.x = -30.f * kW, huge.y = -30.f * kH, huge.w = 61.f * kW, huge.h = 61.f * kH;
  const Color clear{0, 0, 0, 1};
  const draw::Image atScreen = drawn(*b, clear, {back, screen});
  const draw::Image wide = drawn(*b, clear, {back, huge});
  EXPECT_TRUE(wide == atScreen);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(b->pictures().stats().repainted, 0u);
}

// A big picture no frame shows for a while is let go, but only while the disk
// cache holds it; shown again, it is read back at its size and gives the very
// same frame, without being painted again.
TEST_F(KitchenDrawingTest, ABigPictureLongUnshownIsLetGoAndComesBackTheSame) {
  for (const bool withCache : {true, false}) {
    SCOPED_TRACE(withCache ? "with a disk cache" : "without one");
    const fs::path dir = scratch("release");
    SpriteRegistry reg;
    int paints = 0;
    const SpriteId card = reg.define("test/card", 100, 100, [&paints](int w, int h) {
      ++paints;
      draw::Image img(w, h);
      draw::Painter p(img);
      p.scale(static_cast<float>(w) / 100.f, static_cast<float>(h) / 100.f);
      p.fill(draw::Path::circle(50, 50, 45), draw::Color{0.2f, 0.6f, 0.9f, 1});
      return img;
    });
    const SpriteId dot = reg.add("test/dot", gradient(8, 8));
    auto b = backend(true, withCache ? dir : fs::path());
    b->useSprites(reg);
    DrawItem big;
    big.sprite = card;
    big.x = 10, big.y = 20, big.w = big.h = 520;  // about a megabyte painted
    DrawItem small;
    small.sprite = dot;
    small.w = small.h = 8;
    const Color clear{0.3f, 0.3f, 0.3f, 1};
    const draw::Image first = drawn(*b, clear, {big, small});
    // Frames without the card, each a little different so that each is drawn.
    for (uint64_t i = 0; i <= PictureTextures::kReleaseFrames; ++i) {
      small.x = static_cast<float>(i % 50);
      drawn(*b, clear, {small});
    }
    EXPECT_EQ(b->pictures().stats().released, withCache ? 1u : 0u);
    EXPECT_EQ(b->pictures().textures(), withCache ? 1u : 2u);
    small.x = 0;
    EXPECT_TRUE(drawn(*b, clear, {big, small}) == first);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(b->pictures().stats().restored, withCache ? 1u : 0u);
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace ss::sdl

namespace ss::sdl {
namespace {

// Two backends on renderers of their own see the same frames: one redraws
// and presents only what changed (in the window's pixel layout), the other
// draws every frame whole off screen.
TEST_F(KitchenDrawingTest, DrawingOnlyTheChangedPartsGivesTheFrameAFullRedrawGives) {
  app::WindowPtr otherWindow(SDL_CreateWindow("test-full", 0, 0, kW, kH, SDL_WINDOW_HIDDEN));
  app::RendererPtr otherRenderer(SDL_CreateRenderer(otherWindow.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  ASSERT_TRUE(otherRenderer);
  SdlRenderBackend parts(renderer.get(), RenderConfig{.fontPath = SS_FONT_PATH, .width = kW, .height = kH, .presentToWindow = true});
  SdlRenderBackend whole(otherRenderer.get(), RenderConfig{.fontPath = SS_FONT_PATH, .width = kW, .height = kH, .changedPartsOnly = false});
  test::GameHarness game(11, kW, kH);
  game.engine().runOptions().autoplay = true;
  game.engine().setRenderBackend(&parts);
  whole.useSprites(game.engine().sprites());
  game.store().setString("gameMode", "CHALLENGE");
  game.load("Game");
  std::vector<DrawItem> items;
  int compared = 0;
  for (int frame = 1; frame <= 60 * 24; ++frame) {
    game.frame();
    if (frame == 60 * 14) game.input().focusLost();  // the pause panel pops in over the kitchen
    items.clear();
    const Color clear = collectDrawItems(game.engine(), items);
    parts.drawFrame(clear, items);
    whole.drawFrame(clear, items);
    if (frame % 10 != 0) continue;
    // The colours the window shows (a frame in the window's layout carries no alpha).
    const draw::Image a = parts.readPixels(), b = whole.readPixels();
    ASSERT_EQ(a.width(), b.width());
    int differ = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const draw::Rgba8 p = a.at(x, y), q = b.at(x, y);
        differ += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    ASSERT_EQ(differ, 0) << "pixels differ in frame " << frame;
    ++compared;
  }
  EXPECT_EQ(compared, 144);
  EXPECT_GT(parts.framesPartial(), 500u);  // most frames changed only in parts
  EXPECT_EQ(whole.framesPartial(), 0u);
  game.engine().setRenderBackend(nullptr);
}

}  // namespace
}  // namespace ss::sdl
