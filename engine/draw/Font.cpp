// Font loading, metrics, glyph-outline paths and styled label rendering.
#include "engine/draw/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/draw/FontCheck.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Utf8.h"

namespace ss::draw {

// The font's bytes and the stb_truetype state that points into them. They must live together, and
// the bytes must not change or be reallocated once info is set up.
struct Font::Data {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  int glyphs = 0;
  // The glyph of a code point; a character map naming a glyph the font does
  // not have gives the missing-character glyph.
  int glyph(char32_t cp) const {
    const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    return g >= 0 && g < glyphs ? g : 0;
  }
};

std::optional<Font> Font::load(const std::string& path) {
  std::string why;
  return load(path, why);
}

// Tests the path, then the size, then looks for a copy loaded earlier, and only then reads and
// checks the bytes. On failure it returns nothing and puts the reason in why.
std::optional<Font> Font::load(const std::string& path, std::string& why) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) {
    why = "no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    why = "it is not a regular file";
    return std::nullopt;
  }
  // Read in one go (its size first): a character at a time costs millions of
  // instructions at every start. The size is checked before anything is read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    why = "it cannot be read";
    return std::nullopt;
  }
  // The file was opened at its end, so the position is the size. A failed tellg gives -1 and is
  // caught by the same test as an empty file.
  const std::streamoff size = in.tellg();
  if (size <= 0) {
    why = "it is empty";
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(size) > kMaxFontBytes) {
    why = "it is larger than a font can be (" + std::to_string(kMaxFontBytes >> 20) + " MB)";
    return std::nullopt;
  }
  // The same file asked for again (the art's lettering and the labels use one
  // font) is the font already loaded and checked: its checks cost millions of
  // instructions at every start.
  const auto stamp = std::filesystem::last_write_time(path, ec);
  // A font is reused only if path, size and write time all match, so a changed file is loaded
  // anew. Paths are compared as text: two spellings of one file are two entries.
  struct Loaded {
    std::string path;
    std::streamoff size;
    std::filesystem::file_time_type stamp;
    Font font;
  };
  // Guards the list alone and is not held while reading. Two threads asking for the same new file
  // may both load it; later calls get the first entry.
  static std::mutex guard;
  static std::vector<Loaded> loaded;
  {
    const std::lock_guard<std::mutex> lock(guard);
    for (const Loaded& l : loaded)
      if (!ec && l.path == path && l.size == size && l.stamp == stamp) return l.font;
  }
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    why = "it cannot be read";
    return std::nullopt;
  }
  std::optional<Font> font = fromBytes(std::move(bytes), why);
  // Without a write time a later change could go unnoticed, so such a font is returned but not
  // kept.
  if (font && !ec) {
    const std::lock_guard<std::mutex> lock(guard);
    loaded.push_back({path, size, stamp, *font});
  }
  return font;
}

std::optional<Font> Font::fromBytes(std::vector<unsigned char> bytes) {
  std::string why;
  return fromBytes(std::move(bytes), why);
}

std::optional<Font> Font::fromBytes(std::vector<unsigned char> bytes, std::string& why) {
  // Runs before stb_truetype sees the bytes, because that library does not check the offsets it
  // follows in a font.
  if (auto bad = checkTrueType(bytes.data(), bytes.size())) {
    why = *bad;
    return std::nullopt;
  }
  auto data = std::make_shared<Data>();
  // Moved to their final place before stbtt_InitFont, which stores a pointer to them.
  data->bytes = std::move(bytes);
  const int offset = stbtt_GetFontOffsetForIndex(data->bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(&data->info, data->bytes.data(), offset) == 0) {
    why = "it is not a font this game can draw";
    return std::nullopt;
  }
  data->glyphs = data->info.numGlyphs;
  return Font(std::move(data));
}

// Adds advances and kerning in whole font units and scales once at the end, the same layout
// textPath uses. With ascent 1600, descent -400 and a pixel height of 40 the scale is 0.02, giving
// 32 above the baseline, 8 below and a height of 40. Empty text has width 0 but keeps its height.
TextMetrics Font::measure(std::string_view utf8, float pixelHeight) const {
  const stbtt_fontinfo& info = data_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  TextMetrics m;
  m.ascent = float(ascent) * scale;
  // stb_truetype gives the descent as a negative number below the baseline; the metrics hold it as
  // a positive distance.
  m.descent = float(-descent) * scale;
  m.height = m.ascent + m.descent;
  m.lineGap = float(gap) * scale;
  int prev = 0;
  int units = 0;
  for (const char32_t cp : decodeUtf8(utf8)) {
    const int glyph = data_->glyph(cp);
    // 0 stands for no previous glyph, so the missing-character glyph, also 0, is not kerned with
    // the one after it.
    if (prev != 0) units += stbtt_GetGlyphKernAdvance(&info, prev, glyph);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    units += advance;
    prev = glyph;
  }
  m.width = float(units) * scale;
  return m;
}

Path Font::textPath(std::string_view utf8, float pixelHeight, float x, float baselineY) const {
  const stbtt_fontinfo& info = data_->info;
  const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
  Path path;
  int prev = 0;
  int penUnits = 0;  // whole font units so layout does not drift with float error
  for (const char32_t cp : decodeUtf8(utf8)) {
    const int glyph = data_->glyph(cp);
    if (prev != 0) penUnits += stbtt_GetGlyphKernAdvance(&info, prev, glyph);
    const float ox = x + float(penUnits) * scale;
    const auto px = [&](int vx) { return ox + float(vx) * scale; };
    // Font outlines have y pointing up and images have it pointing down, hence the subtraction.
    const auto py = [&](int vy) { return baselineY - float(vy) * scale; };
    stbtt_vertex* verts = nullptr;
    const int n = stbtt_GetGlyphShape(&info, glyph, &verts);
    bool open = false;
    for (int i = 0; i < n; ++i) {
      const stbtt_vertex& v = verts[i];
      switch (v.type) {
        case STBTT_vmove:
          // stb_truetype marks only where a contour starts, so each is closed when the next
          // begins, and the last one after the loop.
          if (open) path.close();
          path.moveTo(px(v.x), py(v.y));
          open = true;
          break;
        case STBTT_vline: path.lineTo(px(v.x), py(v.y)); break;
        case STBTT_vcurve: path.quadTo(px(v.cx), py(v.cy), px(v.x), py(v.y)); break;
        case STBTT_vcubic:
          path.cubicTo(px(v.cx), py(v.cy), px(v.cx1), py(v.cy1), px(v.x), py(v.y));
          break;
        default: break;
      }
    }
    if (open) path.close();
    // stb_truetype allocates the vertices for each glyph and leaves freeing them to the caller.
    stbtt_FreeShape(&info, verts);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    penUnits += advance;
    prev = glyph;
  }
  return path;
}

// Room on each side for outline and shadow. The shadow is cast by the outlined text, so the two
// add up: outline 3, offsets 2 and 4 and blur 2 give 3 + 4 + 6 = 13, plus 2 is 15.
int Font::padding(const TextStyle& style) {
  const float outline = std::max(0.0f, style.outlineWidth);
  const bool shadow = style.shadowBlur > 0 || style.shadowDx != 0 || style.shadowDy != 0;
  const float reach = shadow ? std::max(std::fabs(style.shadowDx), std::fabs(style.shadowDy)) +
                                   3.0f * std::max(0.0f, style.shadowBlur)
                             : 0.0f;
  // One extra pixel for anti-aliased edges and glyph parts that poke out of the line box.
  return static_cast<int>(std::ceil(outline + reach)) + 2;
}

// Paints from back to front: shadow, outline, letters. The baseline lies at the padding plus the
// ascent, so the line box sits inside the margin on all sides.
Image Font::render(std::string_view utf8, float pixelHeight, Color color, const TextStyle& style) const {
  const TextMetrics m = measure(utf8, pixelHeight);
  const int pad = padding(style);
  Image image(static_cast<int>(std::ceil(m.width)) + 2 * pad, static_cast<int>(std::ceil(m.height)) + 2 * pad);
  Painter painter(image);
  const Path glyphs = textPath(utf8, pixelHeight, float(pad), float(pad) + m.ascent);
  // A stroke is centred on the glyph's edge, so it is made twice as wide to show outlineWidth
  // outside; the fill painted last covers the inner half.
  const StrokeStyle outline{.width = 2 * style.outlineWidth, .cap = LineCap::Round, .join = LineJoin::Round};
  const bool hasShadow = style.shadowBlur > 0 || style.shadowDx != 0 || style.shadowDy != 0;
  if (hasShadow) {
    painter.save();
    painter.translate(style.shadowDx, style.shadowDy);
    Mask silhouette = painter.coverage(glyphs);
    // Joined into one mask before painting, so a translucent shadow is not laid down twice where
    // letters and outline overlap.
    if (style.outlineWidth > 0) silhouette = united(silhouette, painter.strokeCoverage(glyphs, outline));
    // The offset is already in the mask, so the translation is undone before the mask is painted.
    painter.restore();
    painter.fillMask(blurred(silhouette, style.shadowBlur), style.shadowColor);
  }
  if (style.outlineWidth > 0) painter.stroke(glyphs, style.outlineColor, outline);
  painter.fill(glyphs, color);
  return image;
}

Image Font::render(std::string_view utf8, float pixelHeight, Color color, float outlineWidth,
                   Color outlineColor) const {
  return render(utf8, pixelHeight, color, TextStyle{.outlineWidth = outlineWidth, .outlineColor = outlineColor});
}

}  // namespace ss::draw
