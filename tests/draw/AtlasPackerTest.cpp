// Atlas packing: every image placed inside a page, no overlap (including borders), pixels and
// extruded edges copied.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/AtlasPacker.h"

namespace ss::draw {
namespace {

// Feeds images of chosen sizes to an AtlasPacker and checks the layout and pages it gives back.
// The order is fixed: add() the images, call pack(), then read placements() and pages(). Most of
// the geometry goes through expectValidLayout, which compares the placements with the input list
// by index, so inputs must be kept in the order they were added. The remaining tests cover an
// image too big for a page and packing the same set twice.
struct Size {
  int w, h;
};

// Distinct colour per image so copies can be checked.
Image solid(Size s, int id) {
  // The three remainders repeat together only after 7 * 5 * 3 = 105 ids, so the 20 images of the
  // first test all differ in colour, while ids 0 and 105 would match.
  return Image(s.w, s.h, Color{float(id % 7) / 7.0f, float(id % 5) / 5.0f, float(id % 3) / 3.0f, 1});
}

void expectValidLayout(const AtlasPacker& packer, const std::vector<Image>& inputs, const AtlasConfig& cfg) {
  const auto& placed = packer.placements();
  ASSERT_EQ(placed.size(), inputs.size());
  const int border = cfg.extrude;
  for (size_t i = 0; i < placed.size(); ++i) {
    const RectI r = placed[i].rect;
    // A fatal failure here returns from this helper only; the calling test carries on after it.
    ASSERT_GE(placed[i].page, 0) << i;
    ASSERT_LT(placed[i].page, packer.pageCount());
    EXPECT_EQ(r.w, inputs[i].width());
    EXPECT_EQ(r.h, inputs[i].height());
    EXPECT_GE(r.x - border, 0) << i;
    EXPECT_GE(r.y - border, 0) << i;
    EXPECT_LE(r.x + r.w + border, cfg.pageWidth) << i;
    EXPECT_LE(r.y + r.h + border, cfg.pageHeight) << i;
    for (size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[j].page != placed[i].page) continue;
      // Extruded cells must also be at least `padding` apart.
      const RectI s = placed[j].rect;
      // The rects exclude the extruded ring, so the gap between two of them holds both rings plus
      // the padding. With extrude 1 and padding 1 that is 3: an image at x = 1 that is 10 wide
      // ends at 11, and its neighbour may start at 14.
      const int g = cfg.padding + 2 * border;
      const bool apart = r.x + r.w + g <= s.x || s.x + s.w + g <= r.x || r.y + r.h + g <= s.y || s.y + s.h + g <= r.y;
      EXPECT_TRUE(apart) << "images " << i << " and " << j;
    }
  }
}

TEST(AtlasPacker, PlacesATableOfSizesWithoutOverlap) {
  const AtlasConfig cfg{.pageWidth = 512, .pageHeight = 512, .extrude = 1, .padding = 1};
  const std::vector<Size> sizes{{256, 256}, {128, 64}, {64, 128}, {200, 30}, {30, 200}, {1, 1},   {17, 33},
                                {96, 96},   {250, 40}, {40, 40},  {500, 10}, {10, 500}, {77, 13}, {13, 77},
                                {128, 128}, {64, 64},  {64, 64},  {3, 250},  {120, 90}, {90, 120}};
  AtlasPacker packer(cfg);
  std::vector<Image> inputs;
  for (size_t i = 0; i < sizes.size(); ++i) {
    inputs.push_back(solid(sizes[i], static_cast<int>(i)));
    // The returned index is the key for placement() later, so it has to follow the order of
    // adding.
    EXPECT_EQ(packer.add(inputs.back()), static_cast<int>(i));
  }
  ASSERT_TRUE(packer.pack());
  expectValidLayout(packer, inputs, cfg);
  EXPECT_GE(packer.pageCount(), 2);  // more area than one page

  const std::vector<Image> pages = packer.pages();
  ASSERT_EQ(static_cast<int>(pages.size()), packer.pageCount());
  for (size_t i = 0; i < inputs.size(); ++i) {
    const AtlasPlacement& pl = packer.placement(static_cast<int>(i));
    const Image& page = pages[static_cast<size_t>(pl.page)];
    EXPECT_EQ(page.sub(pl.rect.x, pl.rect.y, pl.rect.w, pl.rect.h), inputs[i]) << i;
    // The ring around the image repeats its edge pixels.
    EXPECT_EQ(page.at(pl.rect.x - 1, pl.rect.y - 1), inputs[i].at(0, 0));
    EXPECT_EQ(page.at(pl.rect.x + pl.rect.w, pl.rect.y + pl.rect.h - 1), inputs[i].at(pl.rect.w - 1, pl.rect.h - 1));
  }
}

TEST(AtlasPacker, ManySmallSpritesShareOnePage) {
  const AtlasConfig cfg{.pageWidth = 2048, .pageHeight = 2048, .extrude = 2, .padding = 2};
  AtlasPacker packer(cfg);
  std::vector<Image> inputs;
  for (int i = 0; i < 150; ++i) {
    // Neither 37 nor 53 shares a factor with 200, so no width and no height repeats within 150
    // images, and both stay between 32 and 231. Image 6 is 32 + 222 % 200 = 54 wide and 32 + 318 %
    // 200 = 150 high.
    inputs.push_back(solid({32 + (i * 37) % 200, 32 + (i * 53) % 200}, i));
    packer.add(inputs.back());
  }
  ASSERT_TRUE(packer.pack());
  EXPECT_EQ(packer.pageCount(), 1);
  expectValidLayout(packer, inputs, cfg);
}

TEST(AtlasPacker, ReportsImagesLargerThanAPage) {
  AtlasPacker packer(AtlasConfig{.pageWidth = 64, .pageHeight = 64, .extrude = 1, .padding = 1});
  // 62 + 2 * 1 is exactly 64, so this fits only if padding is not charged against the page edge.
  // The next image needs 63 + 2 = 65 and is one pixel too wide, although its height would fit.
  const int fits = packer.add(Image(62, 62));  // exactly fills the page with its border
  const int tooWide = packer.add(Image(63, 10));
  // A false result is not all or nothing: the image that fits still gets page 0, and page -1 marks
  // the one left out.
  EXPECT_FALSE(packer.pack());
  EXPECT_EQ(packer.placement(fits).page, 0);
  EXPECT_EQ(packer.placement(tooWide).page, -1);
  EXPECT_EQ(packer.pages().size(), 1u);
}

TEST(AtlasPacker, LayoutIsIndependentOfRepacking) {
  AtlasPacker packer(AtlasConfig{.pageWidth = 256, .pageHeight = 256});
  // % binds like *, so this is (i * 3) % 40: image 14 is 10 + 2 = 12 wide and 10 + 48 = 58 high.
  for (int i = 0; i < 30; ++i) packer.add(Image(10 + i * 3 % 40, 10 + i * 7 % 50));
  ASSERT_TRUE(packer.pack());
  // Plain auto makes this a separate copy, so the second pack() cannot alter the layout it is
  // compared with.
  const auto first = packer.placements();
  ASSERT_TRUE(packer.pack());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].page, packer.placements()[i].page);
    EXPECT_EQ(first[i].rect.x, packer.placements()[i].rect.x);
    EXPECT_EQ(first[i].rect.y, packer.placements()[i].rect.y);
  }
}

}  // namespace
}  // namespace ss::draw
