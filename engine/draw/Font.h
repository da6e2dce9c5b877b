// TrueType text: glyph outlines from stb_truetype become paths, so text gets the same
// anti-aliasing, outlines and shadows as every other shape.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Color.h"
#include "engine/draw/Image.h"
#include "engine/draw/Path.h"

namespace ss::draw {

// Line-box metrics in pixels; descent is positive (distance below the baseline).
struct TextMetrics {
  float width = 0;  // advance width including kerning
  float height = 0;  // ascent + descent
  float ascent = 0;
  float descent = 0;
  float lineGap = 0;
};

struct TextStyle {
  float outlineWidth = 0;  // drawn outside the glyphs
  Color outlineColor{0, 0, 0, 1};
  float shadowBlur = 0;  // 0 with zero offset: no shadow
  float shadowDx = 0;
  float shadowDy = 0;
  Color shadowColor{0, 0, 0, 0.45f};
};

class Font {
 public:
  // Nothing (with why, in a few words) for anything but a regular, readable
  // TrueType file whose structures all lie within its bytes.
  static std::optional<Font> load(const std::string& path);
  static std::optional<Font> load(const std::string& path, std::string& why);
  static std::optional<Font> fromBytes(std::vector<unsigned char> bytes);
  static std::optional<Font> fromBytes(std::vector<unsigned char> bytes, std::string& why);

  TextMetrics measure(std::string_view utf8, float pixelHeight) const;
  // Glyph outlines for one line of text, pen starting at (x, baselineY).
  Path textPath(std::string_view utf8, float pixelHeight, float x, float baselineY) const;

  // The line box plus padding(style) on every side; the baseline sits at row
  // padding(style) + measure().ascent, the pen starts at column padding(style).
  Image render(std::string_view utf8, float pixelHeight, Color color, const TextStyle& style = {}) const;
  Image render(std::string_view utf8, float pixelHeight, Color color, float outlineWidth,
               Color outlineColor) const;
  static int padding(const TextStyle& style);

 private:
  struct Data;
  explicit Font(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
  std::shared_ptr<const Data> data_;
};

}  // namespace ss::draw
