/*
 * Turns font metrics into label sizes: each measurement rounds the style to a whole-pixel raster,
 * adds outline or padding there, then divides by the raster scale to return to screen pixels.
 */
#include "engine/render/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace ss {

LabelRaster labelRaster(const TextStyle& style) {
  const float wanted = std::max(1.f, style.pixelHeight);
  LabelRaster r;
  // The slack keeps a height such as 32.0004 at 32 instead of 33; 30.5 becomes 31, with a scale of
  // about 1.016.
  r.px = static_cast<int>(std::ceil(wanted - 1e-3f));
  r.scale = static_cast<float>(r.px) / wanted;
  r.outlineQuarters = style.outlineWidth > 0 ? static_cast<int>(std::lround(style.outlineWidth * r.scale * 4.f)) : 0;
  return r;
}

namespace {
int rasterPadding(const LabelRaster& r) { return draw::Font::padding(draw::TextStyle{.outlineWidth = r.outline()}); }
}  // namespace

Vec2 labelSize(const draw::Font& font, std::string_view text, const TextStyle& style) {
  if (text.empty()) return {0, 0};
  const LabelRaster r = labelRaster(style);
  const draw::TextMetrics m = font.measure(text, static_cast<float>(r.px));
  const int pad = rasterPadding(r);
  const float w = std::ceil(m.width) + static_cast<float>(2 * pad), h = std::ceil(m.height) + static_cast<float>(2 * pad);
  return {w / r.scale, h / r.scale};
}

Vec2 labelInk(const draw::Font& font, std::string_view text, const TextStyle& style) {
  if (text.empty()) return {0, 0};
  const LabelRaster r = labelRaster(style);
  const draw::TextMetrics m = font.measure(text, static_cast<float>(r.px));
  // Ink stays unrounded, unlike labelSize(), whose raster needs whole pixels.
  return {(m.width + 2 * r.outline()) / r.scale, (m.height + 2 * r.outline()) / r.scale};
}

float labelMargin(const TextStyle& style) {
  const LabelRaster r = labelRaster(style);
  return (static_cast<float>(rasterPadding(r)) - r.outline()) / r.scale;
}

}  // namespace ss
