// Turns polylines into fillable outlines of a given width. The outline is a union of
// same-winding pieces (segment quads, joins, caps) that the non-zero fill merges seamlessly.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/Path.h"

namespace ss::draw {

enum class LineCap : uint8_t { Butt, Round, Square };
enum class LineJoin : uint8_t { Round, Miter, Bevel };

struct StrokeStyle {
  float width = 1.0f;
  LineCap cap = LineCap::Round;
  LineJoin join = LineJoin::Round;
  float miterLimit = 4.0f;
};

// `tolerance` bounds how far round parts may deviate from true circles.
std::vector<Contour> strokeOutline(const std::vector<Contour>& lines, const StrokeStyle& style, float tolerance);

}  // namespace ss::draw
