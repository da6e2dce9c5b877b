// The same drawing must produce the same bytes every time (the atlas is built at start-up on
// every platform and compared across runs).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/draw/Font.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Png.h"

namespace ss::draw {
namespace {

// Paints one fixed scene twice with the same font and requires both images to match byte for byte,
// then checks that a PNG file can be written. The scene mixes gradients, blurs, strokes, rotation
// and both ways of drawing text, so a varying result in one of them shows up in the comparison.
Image paintScene(const Font& font) {
  Image img(160, 120, Color::rgb(0xFFF0D0));
  Painter p(img);
  const Path bun = Path::roundedRect(20, 30, 120, 50, CornerRadii{30, 30, 10, 10});
  p.shadow(bun, Shadow{.blur = 5, .dx = 2, .dy = 5});
  p.fill(bun, Paint::linear(0, 30, 0, 80, Color::rgb(0xF5B050), Color::rgb(0xC07020)));
  p.innerShadow(bun, Shadow{.color = {0.3f, 0.1f, 0, 0.5f}, .blur = 3, .dy = -4});
  p.gloss(bun);
  p.stroke(bun, Color::rgb(0x5A3010), 3);
  p.save();
  p.translate(80, 95);
  p.rotate(0.3f);
  p.star(0, 0, 5, 18, 8, Paint::radial(0, 0, 18, Color::rgb(0xFFF080), Color::rgb(0xFFA000)));
  p.restore();
  p.text(font, "$9 \xC3\x97 2", 30, 112, 20, Color::rgb(0x203040));
  p.line(10, 10, 150, 20, 4.5f, Color::rgb(0x40A0FF, 0.7f));
  img.blit(font.render("OK", 18, Color{1, 1, 1, 1}, TextStyle{.outlineWidth = 2, .shadowBlur = 1.5f, .shadowDy = 2}),
           110, 5);
  return img;
}

TEST(Determinism, SameDrawingGivesIdenticalBytes) {
  const auto font = Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  // Must stop the test here, because the optional is dereferenced on the next line.
  ASSERT_TRUE(font.has_value());
  const Image a = paintScene(*font);
  const Image b = paintScene(*font);
  ASSERT_EQ(a.width(), b.width());
  // Pitch is bytes per row, so this compares the whole pixel buffer, not just visible differences.
  EXPECT_EQ(0, std::memcmp(a.data(), b.data(), static_cast<size_t>(a.pitch()) * a.height()));
  EXPECT_NE(a, Image(160, 120, Color::rgb(0xFFF0D0)));  // and it did draw something
}

TEST(Png, WritesAReadableFile) {
  const std::string path = ::testing::TempDir() + "ss_draw_png_test.png";
  Image img(5, 3, Color::rgb(0x336699, 0.5f));
  ASSERT_TRUE(writePng(img, path));
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 8u);
  // A PNG signature is eight bytes long and begins with one non-text byte, so the letters start at
  // index 1.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  std::remove(path.c_str());
  EXPECT_FALSE(writePng(Image(), path));
}

}  // namespace
}  // namespace ss::draw
