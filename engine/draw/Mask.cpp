// Mask arithmetic and the box-blur used for soft shadows.
#include "engine/draw/Mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace ss::draw {
namespace {

// Box radii whose three successive passes approximate a Gaussian of the given sigma.
std::array<int, 3> boxRadii(float sigma) {
  constexpr int n = 3;
  const float ideal = std::sqrt(12.0f * sigma * sigma / n + 1.0f);
  int lower = static_cast<int>(std::floor(ideal));
  if (lower % 2 == 0) --lower;
  lower = std::max(lower, 1);
  const int upper = lower + 2;
  const float mIdeal = (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0f * lower - 4);
  const int m = static_cast<int>(std::lround(mIdeal));
  std::array<int, 3> r{};
  for (int i = 0; i < n; ++i) r[i] = ((i < m ? lower : upper) - 1) / 2;
  return r;
}

// Blur works in 16.16 fixed point: integer running sums are exact (no drift, no order
// effects) and the row-at-a-time loops vectorise.
using Fixed = int32_t;
constexpr float kOne = 65536.0f;

// Vertical box pass: one running sum per column, rows read in memory order.
void boxPassColumns(std::vector<Fixed>& data, int w, int h, int radius, std::vector<Fixed>& src,
                    std::vector<Fixed>& sums) {
  src = data;
  sums.assign(static_cast<size_t>(w), 0);
  const auto row = [&](int y) { return src.data() + static_cast<size_t>(y) * w; };
  for (int y = 0; y < std::min(radius, h); ++y) {
    const Fixed* r = row(y);
    for (int x = 0; x < w; ++x) sums[x] += r[x];
  }
  const float inv = 1.0f / float(2 * radius + 1);
  for (int y = 0; y < h; ++y) {
    const int add = y + radius, drop = y - radius - 1;
    if (add < h) {
      const Fixed* r = row(add);
      for (int x = 0; x < w; ++x) sums[x] += r[x];
    }
    if (drop >= 0) {
      const Fixed* r = row(drop);
      for (int x = 0; x < w; ++x) sums[x] -= r[x];
    }
    Fixed* out = data.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) out[x] = static_cast<Fixed>(float(sums[x]) * inv + 0.5f);
  }
}

void transpose(const std::vector<Fixed>& in, int w, int h, std::vector<Fixed>& out) {
  out.resize(in.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out[static_cast<size_t>(x) * h + y] = in[static_cast<size_t>(y) * w + x];
  }
}

}  // namespace

RectI intersect(RectI a, RectI b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

RectI expand(RectI r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

namespace {

Mask blurredFull(const Mask& m, float sigma) {
  const std::array<int, 3> radii = boxRadii(sigma);
  const int grow = radii[0] + radii[1] + radii[2];
  Mask out;
  out.box = expand(m.box, grow);
  const int w = out.box.w, h = out.box.h;
  std::vector<Fixed> a(static_cast<size_t>(w) * h, 0), b, src, sums;
  for (int y = 0; y < m.box.h; ++y) {
    const float* from = m.row(m.box.y + y);
    Fixed* to = a.data() + static_cast<size_t>(y + grow) * w + grow;
    for (int x = 0; x < m.box.w; ++x) to[x] = static_cast<Fixed>(from[x] * kOne + 0.5f);
  }
  for (const int r : radii) {
    if (r > 0) boxPassColumns(a, w, h, r, src, sums);
  }
  transpose(a, w, h, b);
  for (const int r : radii) {
    if (r > 0) boxPassColumns(b, h, w, r, src, sums);
  }
  transpose(b, h, w, a);
  out.values.resize(a.size());
  for (size_t i = 0; i < a.size(); ++i) out.values[i] = float(a[i]) * (1.0f / kOne);
  return out;
}

// Half-resolution copy; low-res pixel (i, j) averages device pixels 2i..2i+1, 2j..2j+1.
Mask halved(const Mask& m) {
  const auto floorHalf = [](int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); };
  const int x0 = floorHalf(m.box.x), y0 = floorHalf(m.box.y);
  const int x1 = floorHalf(m.box.x + m.box.w + 1), y1 = floorHalf(m.box.y + m.box.h + 1);
  Mask out;
  out.box = {x0, y0, x1 - x0, y1 - y0};
  out.values.assign(static_cast<size_t>(out.box.w) * out.box.h, 0.0f);
  for (int y = m.box.y; y < m.box.y + m.box.h; ++y) {
    const float* src = m.row(y);
    float* dst = out.row(floorHalf(y));
    for (int x = 0; x < m.box.w; ++x) dst[floorHalf(m.box.x + x) - x0] += src[x] * 0.25f;
  }
  return out;
}

// Back to device resolution with bilinear filtering between low-res pixel centres: device
// pixel 2i sits a quarter of a low-res pixel left of low-res centre i, 2i+1 a quarter right.
// Row y (counted from the top of the doubled box) into dst, 2 * low.box.w values; `mixed`
// is scratch of low.box.w values.
void doubledRow(const Mask& low, int y, float* mixed, float* dst) {
  const int lw = low.box.w, lh = low.box.h;
  const int ly = (y - 1) >> 1;
  const float fy = (y & 1) ? 0.25f : 0.75f;
  const float* r0 = low.values.data() + static_cast<size_t>(std::clamp(ly, 0, lh - 1)) * lw;
  const float* r1 = low.values.data() + static_cast<size_t>(std::clamp(ly + 1, 0, lh - 1)) * lw;
  for (int i = 0; i < lw; ++i) mixed[i] = r0[i] * (1 - fy) + r1[i] * fy;
  for (int i = 0; i < lw; ++i) {
    const float left = mixed[std::max(i - 1, 0)], mid = mixed[i], right = mixed[std::min(i + 1, lw - 1)];
    dst[2 * i] = left * 0.25f + mid * 0.75f;
    dst[2 * i + 1] = mid * 0.75f + right * 0.25f;
  }
}

RectI doubledBox(const Mask& low) { return {low.box.x * 2, low.box.y * 2, low.box.w * 2, low.box.h * 2}; }

Mask doubled(const Mask& low) {
  Mask out;
  out.box = doubledBox(low);
  out.values.resize(static_cast<size_t>(out.box.w) * out.box.h);
  std::vector<float> mixed(static_cast<size_t>(low.box.w));
  for (int y = 0; y < out.box.h; ++y) doubledRow(low, y, mixed.data(), out.values.data() + static_cast<size_t>(y) * out.box.w);
  return out;
}

}  // namespace

namespace {
// Keeps the fixed-point sums far from overflow; softer than this is invisible anyway.
float usableSigma(float sigma) { return std::min(sigma, 200.0f); }
// A wide blur leaves nothing a half-resolution grid cannot carry, at a quarter of the cost.
bool blursAtHalf(float sigma) { return sigma >= 2.0f; }
float halfSigma(float sigma) { return std::sqrt(std::max(0.25f, sigma * sigma * 0.25f - 0.25f)); }
}  // namespace

Mask blurred(const Mask& m, float sigma) {
  if (m.empty() || !(sigma > 0.0f)) return m;
  sigma = usableSigma(sigma);
  if (blursAtHalf(sigma)) return doubled(blurredFull(halved(m), halfSigma(sigma)));
  return blurredFull(m, sigma);
}

BlurredRows::BlurredRows(Mask&& m, float sigma) {
  if (m.empty() || !(sigma > 0.0f) || !blursAtHalf(usableSigma(sigma))) {
    whole_ = blurred(std::move(m), sigma);
    box_ = whole_.box;
    return;
  }
  Mask low = halved(m);
  m = Mask{};
  low_ = blurredFull(low, halfSigma(usableSigma(sigma)));
  box_ = doubledBox(low_);
  mixed_.resize(static_cast<size_t>(low_.box.w));
  row_.resize(static_cast<size_t>(box_.w));
}

const float* BlurredRows::row(int y) {
  if (low_.empty()) return whole_.row(y);
  doubledRow(low_, y - box_.y, mixed_.data(), row_.data());
  return row_.data();
}

Mask blurred(Mask&& m, float sigma) {
  if (m.empty() || !(sigma > 0.0f) || !blursAtHalf(usableSigma(sigma))) return blurred(std::as_const(m), sigma);
  sigma = usableSigma(sigma);
  Mask low = halved(m);
  // A big shape's coverage goes before the blur makes its own buffers: painting
  // a card-sized shadow needs one screen-sized mask fewer at its peak.
  m = Mask{};
  return doubled(blurredFull(low, halfSigma(sigma)));
}

Mask shifted(Mask m, int dx, int dy) {
  m.box.x += dx;
  m.box.y += dy;
  return m;
}

Mask multiplied(const Mask& a, const Mask& b) {
  Mask out;
  out.box = intersect(a.box, b.box);
  out.values.assign(static_cast<size_t>(std::max(0, out.box.w)) * std::max(0, out.box.h), 0.0f);
  for (int y = out.box.y; y < out.box.y + out.box.h; ++y) {
    const float* ra = a.row(y) + (out.box.x - a.box.x);
    const float* rb = b.row(y) + (out.box.x - b.box.x);
    float* ro = out.row(y);
    for (int x = 0; x < out.box.w; ++x) ro[x] = ra[x] * rb[x];
  }
  return out;
}

Mask united(const Mask& a, const Mask& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  Mask out;
  const int x0 = std::min(a.box.x, b.box.x), y0 = std::min(a.box.y, b.box.y);
  const int x1 = std::max(a.box.x + a.box.w, b.box.x + b.box.w);
  const int y1 = std::max(a.box.y + a.box.h, b.box.y + b.box.h);
  out.box = {x0, y0, x1 - x0, y1 - y0};
  out.values.assign(static_cast<size_t>(out.box.w) * out.box.h, 0.0f);
  for (const Mask* m : {&a, &b}) {
    for (int y = m->box.y; y < m->box.y + m->box.h; ++y) {
      const float* src = m->row(y);
      float* dst = out.row(y) + (m->box.x - x0);
      for (int x = 0; x < m->box.w; ++x) dst[x] = std::max(dst[x], src[x]);
    }
  }
  return out;
}

}  // namespace ss::draw
