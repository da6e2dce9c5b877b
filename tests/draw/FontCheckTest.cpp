// Font files that are not whole TrueType fonts are refused with a reason
// before any glyph is read; every font the system ships loads and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/draw/FontCheck.h"

namespace ss::draw {
namespace {

// Tests which font data Font::load and Font::fromBytes accept. Installed fonts must load, measure
// and draw, while cut, oversized or damaged data must be refused. The damaged fonts start as
// copies of one real font, whose big-endian table directory is read to find the bytes to
// overwrite.
const char* const kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::vector<unsigned char> fontBytes() {
  std::ifstream in(kFontPath, std::ios::binary);
  // A file that cannot be opened yields an empty vector rather than an error, so callers check the
  // size before using the bytes.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FontCheck, EveryInstalledTrueTypeFontLoadsAndDraws) {
  int fonts = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator("/usr/share/fonts")) {
    // The match is exact, so files ending in .TTF, .otf or .ttc are passed over.
    if (e.path().extension() != ".ttf") continue;
    SCOPED_TRACE(e.path().string());
    std::string why;
    auto font = Font::load(e.path().string(), why);
    ASSERT_TRUE(font) << why;
    EXPECT_GT(font->measure("Stack & Serve $1200", 40).width, 0);
    EXPECT_GT(font->render("Order up!", 32, {0, 0, 0, 1}).width(), 0);
    ++fonts;
  }
  // With no matching file the loop would pass without testing anything.
  EXPECT_GT(fonts, 0);
}

TEST(FontCheck, ACutShortFontIsRefusedWithAReason) {
  const std::vector<unsigned char> whole = fontBytes();
  ASSERT_GT(whole.size(), 300000u);
  // The sizes cut at different depths. The file header is 12 bytes, so 11 ends inside it, 12
  // leaves no table records, and 200 ends partway through the twelfth 16-byte record. The size
  // check above keeps the largest cut within the data.
  for (std::size_t size : {0ul, 11ul, 12ul, 200ul, 1000ul, 5000ul, 30000ul, 300000ul}) {
    SCOPED_TRACE(size);
    std::string why;
    EXPECT_FALSE(Font::fromBytes({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)}, why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(FontCheck, OnlyARegularFileOfBoundedSizeIsRead) {
  // One directory, one device that never ends and one missing path: none is a regular file, and
  // reading the device to its end would not finish.
  for (const char* path : {"/usr/share/fonts", "/dev/zero", "/nonexistent/font.ttf"}) {
    SCOPED_TRACE(path);
    std::string why;
    EXPECT_FALSE(Font::load(path, why));
    EXPECT_FALSE(why.empty());
  }
  std::string why;
  std::vector<unsigned char> huge(kMaxFontBytes + 1, 0);
  EXPECT_FALSE(Font::fromBytes(std::move(huge), why));
}

// Hand-made faults at the places stb_truetype follows offsets from.
TEST(FontCheck, OffsetsPointingOutsideTheFileAreRefused) {
  const std::vector<unsigned char> whole = fontBytes();
  auto u16 = [&](const std::vector<unsigned char>& b, std::size_t at) { return b[at] << 8 | b[at + 1]; };
  auto u32 = [&](const std::vector<unsigned char>& b, std::size_t at) {
    // The cast comes before the shift because a high half of 0x8000 or more would not fit a signed
    // int once moved up 16 bits.
    return static_cast<std::uint32_t>(u16(b, at)) << 16 | static_cast<std::uint32_t>(u16(b, at + 2));
  };
  auto tableRecord = [&](const char* tag) -> std::size_t {
    // The table count is at byte 4 and the records follow from byte 12, 16 bytes each: a 4-byte
    // tag, checksum, offset at +8 and length at +12.
    for (int i = 0; i < u16(whole, 4); ++i)
      if (std::equal(tag, tag + 4, whole.begin() + 12 + 16 * i)) return 12 + 16 * static_cast<std::size_t>(i);
    return 0;
  };
  auto put16 = [](std::vector<unsigned char>& b, std::size_t at, int v) {
    b[at] = static_cast<unsigned char>(v >> 8);
    b[at + 1] = static_cast<unsigned char>(v);
  };
  struct Fault {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> make;
  };
  // Positions come from the untouched font and stay valid for its copies, since the faults
  // overwrite bytes without moving any.
  const std::size_t glyf = u32(whole, tableRecord("glyf") + 8), loca = u32(whole, tableRecord("loca") + 8);
  const std::size_t hhea = u32(whole, tableRecord("hhea") + 8), cmap = u32(whole, tableRecord("cmap") + 8);
  ASSERT_NE(glyf, 0u);
  const std::vector<Fault> faults = {
      {"table past the end", [&](auto& b) { put16(b, tableRecord("glyf") + 12, 0xffff), put16(b, tableRecord("glyf") + 14, 0xffff); }},
      {"no metrics", [&](auto& b) { put16(b, hhea + 34, 0); }},
      {"more metrics than glyphs", [&](auto& b) { put16(b, hhea + 34, 0xffff); }},
      {"character map subtable far away",
       [&](auto& b) {
         // Subtable records are 8 bytes each, starting 4 bytes into the table, with the offset at
         // +4. Writing 0x7fff to its upper half gives an offset of at least 0x7fff0000, close to 2
         // GiB.
         for (int i = 0; i < u16(b, cmap + 2); ++i) put16(b, cmap + 4 + 8 * static_cast<std::size_t>(i) + 4, 0x7fff);
       }},
      {"glyph index past the glyphs", [&](auto& b) { put16(b, loca + 2, 0xfff0); }},
      {"a compound glyph holding itself",
       [&](auto& b) {
         // The first non-empty glyph made a compound whose part is itself.
         const bool longLoca = u16(whole, u32(whole, tableRecord("head") + 8) + 50) == 1;
         // The loop has no bound of its own and relies on the font having a glyph of at least 16
         // bytes.
         for (std::size_t g = 0;; ++g) {
           // The short form of the table stores half the byte offset, so a stored 50 means byte
           // 100; the long form stores it whole.
           const std::size_t g1 = longLoca ? u32(b, loca + 4 * g) : 2u * u16(b, loca + 2 * g);
           const std::size_t g2 = longLoca ? u32(b, loca + 4 * g + 4) : 2u * u16(b, loca + 2 * g + 2);
           // A glyph ends where the next begins, so equal offsets mean an empty one. The edit
           // needs 14 bytes: a 10-byte header, 2 of flags and 2 of glyph index.
           if (g2 - g1 < 16) continue;
           // Read as signed, 0xffff is a contour count of -1, which marks a compound glyph.
           put16(b, glyf + g1, 0xffff);
           put16(b, glyf + g1 + 10, 2);  // ARGS_ARE_XY_VALUES, no more parts
           put16(b, glyf + g1 + 12, static_cast<int>(g));
           return;
         }
       }},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    // Each fault gets a fresh copy, so a refusal cannot be due to an earlier edit.
    std::vector<unsigned char> bytes = whole;
    f.make(bytes);
    std::string why;
    EXPECT_FALSE(Font::fromBytes(std::move(bytes), why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
}  // namespace ss::draw
