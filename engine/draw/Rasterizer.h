// Polygon rasteriser computing exact per-pixel area coverage by signed-area accumulation:
// each edge deposits the area it sweeps into a cell buffer and one prefix sum per row turns
// that into coverage. Pure float arithmetic, so the same input gives the same bytes.
#pragma once

#include <span>

#include "engine/draw/Mask.h"
#include "engine/draw/Path.h"

namespace ss::draw {

// Every contour is treated as closed. Only pixels inside `limit` are produced. Where several
// edges cross one pixel the winding is resolved on the summed area, which is exact for
// ordinary outlines and at most slightly generous along overlapping edges.
Mask rasterize(std::span<const Contour> contours, FillRule rule, RectI limit);

}  // namespace ss::draw
