// Coverage masks: per-pixel 0..1 values over a device-space box. Fills, clips, shadows and
// highlights are all built by rasterising into a mask and combining masks.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/Geometry.h"

namespace ss::draw {

struct Mask {
  RectI box;                  // device pixels the values cover; everything outside is 0
  std::vector<float> values;  // box.w * box.h, row-major

  bool empty() const { return box.w <= 0 || box.h <= 0; }
  float at(int x, int y) const {
    const int lx = x - box.x, ly = y - box.y;
    if (lx < 0 || ly < 0 || lx >= box.w || ly >= box.h) return 0.0f;
    return values[static_cast<std::size_t>(ly) * box.w + lx];
  }
  float* row(int y) { return values.data() + static_cast<std::size_t>(y - box.y) * box.w; }
  const float* row(int y) const { return values.data() + static_cast<std::size_t>(y - box.y) * box.w; }
};

RectI intersect(RectI a, RectI b);
RectI expand(RectI r, int by);

// Approximate Gaussian blur (three box passes each way) with standard deviation `sigma` in
// pixels. The result's box grows so that nothing is cut off.
Mask blurred(const Mask& m, float sigma);
// The same, letting go of `m` as soon as it is no longer needed.
Mask blurred(Mask&& m, float sigma);
// The blur of a mask read a row at a time: the same values as blurred(), without
// holding the whole blurred mask at device resolution (a card-sized shadow's is
// megabytes). Takes `m` and lets it go as soon as it can.
class BlurredRows {
 public:
  BlurredRows(Mask&& m, float sigma);
  const RectI& box() const { return box_; }
  // Row y (box().y <= y < box().y + box().h): box().w values, good until the next call.
  const float* row(int y);

 private:
  RectI box_;
  Mask whole_;  // the blurred mask itself, when it was blurred at full resolution
  Mask low_;    // else its blur at half resolution, doubled a row at a time
  std::vector<float> mixed_, row_;
};

// Moves the mask by whole pixels.
Mask shifted(Mask m, int dx, int dy);
// a * b, over their common box.
Mask multiplied(const Mask& a, const Mask& b);
// max(a, b), over the box enclosing both.
Mask united(const Mask& a, const Mask& b);

}  // namespace ss::draw
