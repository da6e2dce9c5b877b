// How big a label is drawn, worked out from the font's metrics without
// drawing it. A label is rasterised at a whole pixel height (the wanted height
// rounded up, then scaled down on screen) with room around its glyphs for the
// outline and anti-aliased edges; the SDL backend's label textures have
// exactly this size, so layout code and tests can measure without a renderer.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/draw/Font.h"
#include "engine/render/RenderBackend.h"

namespace ss {

// A style as it is rasterised: the whole pixel height, the outline in quarter
// pixels, and the factor from raster pixels to screen pixels.
struct LabelRaster {
  int px = 1;
  int outlineQuarters = 0;
  float scale = 1;  // raster pixels per screen pixel
  float outline() const { return static_cast<float>(outlineQuarters) / 4.f; }
};
LabelRaster labelRaster(const TextStyle& style);

// The whole label (glyphs, outline and margin), in screen pixels.
Vec2 labelSize(const draw::Font& font, std::string_view text, const TextStyle& style);
// The glyphs with their outline: what a reader sees of the label.
Vec2 labelInk(const draw::Font& font, std::string_view text, const TextStyle& style);
// The empty margin on each side between the label's edge and its ink.
float labelMargin(const TextStyle& style);

}  // namespace ss
