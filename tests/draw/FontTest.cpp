// TrueType loading, UTF-8 decoding, metrics and label rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/draw/Font.h"
#include "engine/draw/Utf8.h"

namespace ss::draw {
namespace {

// Checks text from bytes to pixels: UTF-8 decoding, loading a font, measuring a string and
// rendering it to an image. FontTest loads one font for the whole suite and its tests share it
// read-only. Rendered images are judged through inkOf, which reduces them to the box around pixels
// above an alpha threshold, so sizes can be compared with measure() without storing reference
// pictures.
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct InkBox {
  // Starts inside out, so the first inked pixel sets all four sides through min and max. The upper
  // limits are inclusive, which makes the width x1 - x0 + 1, and x1 stays -1 if nothing was found.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool empty() const { return x1 < 0; }
};

InkBox inkOf(const Image& img, int threshold = 0) {
  InkBox b;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.at(x, y).a <= threshold) continue;
      b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    }
  }
  return b;
}

class FontTest : public ::testing::Test {
 protected:
  // The optional is kept on the heap behind a static pointer so that the file is read once, and a
  // failed load can still be reported by SetUp.
  static void SetUpTestSuite() { font_ = new std::optional<Font>(Font::load(kFontPath)); }
  static void TearDownTestSuite() { delete font_; }
  // A fatal failure in SetUp makes gtest skip the test body, so font() is not reached with an
  // empty optional.
  void SetUp() override { ASSERT_TRUE(font_->has_value()) << "needs fonts-dejavu-core: " << kFontPath; }
  // The first star follows the pointer, the second opens the optional.
  const Font& font() { return **font_; }
  static std::optional<Font>* font_;
};
std::optional<Font>* FontTest::font_ = nullptr;

TEST(Utf8, DecodesAndReplacesMalformedInput) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  // One damaged sequence becomes one U+FFFD, even when it has two or three bytes, as in the
  // overlong and surrogate cases. Decoding resumes at the first byte that does not belong to it,
  // so the x after the cut dash survives.
  for (const Case& c : {
           Case{"$5", U"$5"},
           Case{"\xC3\x97", U"\u00D7"},               // multiplication sign
           Case{"\xE2\x80\x93", U"\u2013"},           // en dash
           Case{"caf\xC3\xA9!", U"caf\u00E9!"},
           Case{"\xF0\x9F\x8D\x94", U"\U0001F354"},   // four-byte sequence
           Case{"a\xFFz", U"a\uFFFDz"},               // invalid lead byte
           Case{"\xC3", U"\uFFFD"},                   // truncated at the end
           Case{"\xE2\x80x", U"\uFFFDx"},             // truncated before ASCII
           Case{"\xC0\xAF", U"\uFFFD"},               // overlong
           Case{"\xED\xA0\x80", U"\uFFFD"},           // surrogate
       }) {
    const std::vector<char32_t> got = decodeUtf8(c.text);
    EXPECT_EQ(std::u32string(got.begin(), got.end()), c.expected) << c.text;
  }
}

TEST_F(FontTest, LoadFailsCleanlyForMissingOrBogusFiles) {
  ASSERT_TRUE(font_->has_value());
  EXPECT_FALSE(Font::load("/nonexistent/font.ttf").has_value());
  EXPECT_FALSE(Font::fromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}).has_value());
  EXPECT_FALSE(Font::fromBytes({}).has_value());
}

TEST_F(FontTest, RenderedLabelMatchesItsMeasuredBox) {
  struct Case {
    std::string text;
    float px;
    TextStyle style;
  };
  // The literal is split after \x97 because a hex escape takes as many hex digits as follow and
  // would swallow the 3.
  for (const Case& c : {Case{"Serve $12", 32, {}}, Case{"\xC3\x97" "3 \xE2\x80\x93 Go", 24, {}},
                        Case{"Combo!", 40, TextStyle{.outlineWidth = 3}},
                        Case{"Tip", 28, TextStyle{.outlineWidth = 2, .shadowBlur = 2, .shadowDx = 0, .shadowDy = 3}}}) {
    const TextMetrics m = font().measure(c.text, c.px);
    // The requested size is the full line height, ascent plus descent, not the height of a
    // capital.
    EXPECT_NEAR(m.height, c.px, 0.5f);
    EXPECT_NEAR(m.ascent + m.descent, m.height, 1e-3f);
    const Image img = font().render(c.text, c.px, Color{1, 1, 1, 1}, c.style);
    // Padding makes room for outline and shadow and is added on both sides, hence twice in the
    // sizes below.
    const int pad = Font::padding(c.style);
    EXPECT_EQ(img.width(), static_cast<int>(std::ceil(m.width)) + 2 * pad) << c.text;
    EXPECT_EQ(img.height(), static_cast<int>(std::ceil(m.height)) + 2 * pad) << c.text;
    // The threshold of 40 leaves out faint shadow and edge pixels that would widen the box.
    const InkBox ink = inkOf(img, 40);
    ASSERT_FALSE(ink.empty()) << c.text;
    // The ink spans (nearly) the advance width: side bearings are a few pixels at most.
    EXPECT_NEAR(ink.x1 - ink.x0 + 1, m.width + 2 * c.style.outlineWidth, c.px * 0.2f) << c.text;
    EXPECT_GE(ink.x0, 0);
    EXPECT_LT(ink.x1, img.width());
    // Capitals and digits rest on the baseline.
    const float baseline = float(pad) + m.ascent;
    // For "Tip" the outline of 2 and shadow shift of 3 put the expected bottom 5 pixels below the
    // baseline. The slack of 28 * 0.3 = 8.4 also has to absorb the tail of the p.
    EXPECT_NEAR(float(ink.y1), baseline + c.style.outlineWidth + (c.style.shadowDy > 0 ? c.style.shadowDy : 0),
                c.px * 0.3f);
  }
}

TEST_F(FontTest, SpecialCharactersHaveRealGlyphs) {
  // A missing glyph would render as the same notdef box for each of these.
  const Image times = font().render("\xC3\x97", 32, Color{1, 1, 1, 1});
  const Image dash = font().render("\xE2\x80\x93", 32, Color{1, 1, 1, 1});
  const Image dollar = font().render("$", 32, Color{1, 1, 1, 1});
  EXPECT_FALSE(inkOf(times).empty());
  EXPECT_FALSE(inkOf(dash).empty());
  // Two missing characters would draw the same placeholder, so differing images show that separate
  // glyphs were found.
  EXPECT_NE(times, dash);
  EXPECT_NE(times, dollar);
  const InkBox d = inkOf(dash, 100);
  EXPECT_GT(d.x1 - d.x0, 3 * (d.y1 - d.y0));  // a wide, flat bar
}

TEST_F(FontTest, KerningAndOutlineAffectLayout) {
  const float px = 48;
  const float pair = font().measure("AV", px).width;
  const float apart = font().measure("A", px).width + font().measure("V", px).width;
  // Kerning tucks the V under the slope of the A, so the pair must be more than a pixel narrower
  // than the two letters measured alone.
  EXPECT_LT(pair, apart - 1.0f);
  EXPECT_FLOAT_EQ(font().measure("", px).width, 0.0f);

  const Image plain = font().render("O", px, Color{1, 1, 1, 1});
  const Image outlined = font().render("O", px, Color{1, 1, 1, 1}, 3.0f, Color{0, 0, 0, 1});
  // Same glyph centre; the outline ring is dark around a white core.
  const int cx = outlined.width() / 2;
  const InkBox ob = inkOf(outlined, 128);
  // The outline is 3 pixels thick, so one row below the top is still in the dark ring, while six
  // rows down is past it and inside the white top stroke of the O.
  EXPECT_EQ(outlined.at(cx, ob.y0 + 1).r, 0);
  EXPECT_EQ(outlined.at(cx, ob.y0 + 6).r, 255);
  // Three more pixels above and below add about 6 to the height; asking for more than 4 leaves
  // room for rounding at the edges.
  EXPECT_GT(ob.y1 - ob.y0, inkOf(plain, 128).y1 - inkOf(plain, 128).y0 + 4);
}

}  // namespace
}  // namespace ss::draw
