// Signed-area scan conversion. Edges are first clipped against the box sides: the part left
// of the box still matters (it covers every pixel to its right), the part right of it does not.
#include "engine/draw/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ss::draw {
namespace {

class Accumulator {
 public:
  Accumulator(int w, int h) : w_(w), h_(h), stride_(w + 2), cells_(static_cast<size_t>(stride_) * h, 0.0f) {}

  // Edge in box-local coordinates, any x.
  void edge(Vec2 a, Vec2 b) {
    if (a.y == b.y) return;
    const float fw = float(w_);
    // Split where the edge crosses x = 0 or x = w, then clamp each piece into [0, w].
    float ts[2];
    int n = 0;
    for (const float bound : {0.0f, fw}) {
      if ((a.x - bound) * (b.x - bound) < 0) ts[n++] = (bound - a.x) / (b.x - a.x);
    }
    if (n == 2 && ts[0] > ts[1]) std::swap(ts[0], ts[1]);
    Vec2 from = a;
    for (int i = 0; i <= n; ++i) {
      const Vec2 to = (i < n) ? Vec2{a.x + (b.x - a.x) * ts[i], a.y + (b.y - a.y) * ts[i]} : b;
      const float mid = (from.x + to.x) * 0.5f;
      if (mid < fw) {
        if (mid <= 0) {
          line({0, from.y}, {0, to.y});
        } else {
          line({std::clamp(from.x, 0.0f, fw), from.y}, {std::clamp(to.x, 0.0f, fw), to.y});
        }
      }
      from = to;
    }
  }

  // Coverage for one row from the accumulated cells.
  void resolve(int y, FillRule rule, float* out) const {
    const float* row = cells_.data() + static_cast<size_t>(y) * stride_;
    float sum = 0;
    for (int x = 0; x < w_; ++x) {
      sum += row[x];
      float c = std::fabs(sum);
      if (rule == FillRule::EvenOdd) {
        c = std::fmod(c, 2.0f);
        if (c > 1.0f) c = 2.0f - c;
      }
      // Snap float drift so interiors are exactly 1 and the outside exactly 0.
      out[x] = c < 1e-5f ? 0.0f : (c > 1.0f - 1e-5f ? 1.0f : c);
    }
  }

 private:
  // Both x within [0, w].
  void line(Vec2 p0, Vec2 p1) {
    if (p0.y == p1.y) return;
    float dir = 1.0f;
    if (p0.y > p1.y) {
      std::swap(p0, p1);
      dir = -1.0f;
    }
    const float top = std::max(p0.y, 0.0f), bottom = std::min(p1.y, float(h_));
    if (top >= bottom) return;
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    float x = p0.x + (top - p0.y) * dxdy;
    const int yEnd = static_cast<int>(std::ceil(bottom));
    for (int y = static_cast<int>(top); y < yEnd; ++y) {
      const float dy = std::min(float(y + 1), bottom) - std::max(float(y), top);
      const float xnext = std::clamp(x + dxdy * dy, 0.0f, float(w_));
      const float d = dy * dir;
      float* row = cells_.data() + static_cast<size_t>(y) * stride_;
      const float x0 = std::min(x, xnext), x1 = std::max(x, xnext);
      const float x0floor = std::floor(x0);
      const int x0i = static_cast<int>(x0floor);
      const float x1ceil = std::ceil(x1);
      const int x1i = static_cast<int>(x1ceil);
      if (x1i <= x0i + 1) {
        // Within one pixel column: split by the mean x.
        const float xmf = 0.5f * (x + xnext) - x0floor;
        row[x0i] += d - d * xmf;
        row[x0i + 1] += d * xmf;
      } else {
        const float s = 1.0f / (x1 - x0);
        const float x0f = x0 - x0floor;
        const float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
        const float x1f = x1 - x1ceil + 1.0f;
        const float am = 0.5f * s * x1f * x1f;
        row[x0i] += d * a0;
        if (x1i == x0i + 2) {
          row[x0i + 1] += d * (1.0f - a0 - am);
        } else {
          const float a1 = s * (1.5f - x0f);
          row[x0i + 1] += d * (a1 - a0);
          for (int xi = x0i + 2; xi < x1i - 1; ++xi) row[xi] += d * s;
          const float a2 = a1 + float(x1i - x0i - 3) * s;
          row[x1i - 1] += d * (1.0f - a2 - am);
        }
        row[x1i] += d * am;
      }
      x = xnext;
    }
  }

  int w_, h_, stride_;
  std::vector<float> cells_;
};

}  // namespace

Mask rasterize(std::span<const Contour> contours, FillRule rule, RectI limit) {
  Mask out;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool any = false;
  for (const Contour& c : contours) {
    if (c.points.size() < 2) continue;
    for (const Vec2 p : c.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) return out;
      if (!any) {
        minX = maxX = p.x, minY = maxY = p.y;
        any = true;
      }
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  if (!any || minY == maxY) return out;
  // Keep the integer box maths in range for absurd coordinates; the limit clips anyway.
  constexpr float kFar = 1 << 24;
  minX = std::clamp(minX, -kFar, kFar), maxX = std::clamp(maxX, -kFar, kFar);
  minY = std::clamp(minY, -kFar, kFar), maxY = std::clamp(maxY, -kFar, kFar);
  const int bx = static_cast<int>(std::floor(minX)), by = static_cast<int>(std::floor(minY));
  const RectI box = intersect({bx, by, static_cast<int>(std::ceil(maxX)) - bx + 1, static_cast<int>(std::ceil(maxY)) - by + 1},
                              limit);
  if (box.w <= 0 || box.h <= 0) return out;

  Accumulator acc(box.w, box.h);
  const Vec2 origin{float(box.x), float(box.y)};
  for (const Contour& c : contours) {
    const size_t n = c.points.size();
    if (n < 2) continue;
    for (size_t i = 0; i < n; ++i) acc.edge(c.points[i] - origin, c.points[(i + 1) % n] - origin);
  }
  out.box = box;
  out.values.resize(static_cast<size_t>(box.w) * box.h);
  for (int y = 0; y < box.h; ++y) acc.resolve(y, rule, out.values.data() + static_cast<size_t>(y) * box.w);
  return out;
}

}  // namespace ss::draw
