// Gradients go through a premultiplied lookup table, so fading to transparent never passes
// through grey; images are sampled bilinearly in premultiplied space for the same reason.
#include "engine/draw/PaintSampler.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Image.h"

namespace ss::draw {

// Turns a paint into rows of premultiplied colour. The constructor inverts the transform and
// reduces the paint to one kind, with gradients baked into a 256-entry table. sampleRow then maps
// a device row back to user space and, by kind, repeats the solid colour, looks up a gradient
// offset or mixes four texels. After construction nothing changes, but an image paint still reads
// the caller's image.
PaintSampler::PaintSampler(const Paint& paint, const Matrix& userToDevice) : inverse_(userToDevice.inverted()) {
  if (const auto* c = std::get_if<Color>(&paint.source)) {
    kind_ = Kind::Solid;
    solid_ = premultiply(*c);
  } else if (const auto* lg = std::get_if<LinearGradient>(&paint.source)) {
    kind_ = Kind::Linear;
    from_ = lg->from;
    dir_ = lg->to - lg->from;
    const float len2 = dot(dir_, dir_);
    // A zero-length gradient gets t = 0 everywhere, so it paints the first table entry instead of
    // dividing by zero.
    invLen2_ = len2 > 0 ? 1.0f / len2 : 0.0f;
    buildLut(lg->stops);
  } else if (const auto* rg = std::get_if<RadialGradient>(&paint.source)) {
    kind_ = Kind::Radial;
    center_ = rg->center;
    focal_ = rg->focal;
    radius_ = std::max(rg->radius, 1e-6f);
    buildLut(rg->stops);
  } else if (const auto* ip = std::get_if<ImagePattern>(&paint.source)) {
    kind_ = Kind::Image;
    image_ = ip->image;
    origin_ = ip->origin;
    if (image_ == nullptr || image_->empty()) {
      // Falling back to a transparent solid keeps texel from ever dereferencing a null image.
      kind_ = Kind::Solid;
      solid_ = {};
    }
  }
}

void PaintSampler::buildLut(std::vector<GradientStop> stops) {
  if (stops.empty()) {
    lut_.fill({});
    return;
  }
  // Stability matters for stops sharing an offset: their given order decides which colour lies on
  // each side of the hard edge.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
  for (int i = 0; i < kLutSize; ++i) {
    const float t = float(i) / float(kLutSize - 1);
    // k becomes the number of leading stops at or before t. With offsets 0, 0.5 and 1, t = 0.2
    // gives k = 1 and f = 0.4 between the first two.
    size_t k = 0;
    while (k < stops.size() && stops[k].offset <= t) ++k;
    Premul c;
    if (k == 0) {
      c = premultiply(stops.front().color);
    } else if (k == stops.size()) {
      c = premultiply(stops.back().color);
    } else {
      const GradientStop& a = stops[k - 1];
      const GradientStop& b = stops[k];
      const float span = b.offset - a.offset;
      const float f = span > 0 ? (t - a.offset) / span : 1.0f;
      const Premul pa = premultiply(a.color), pb = premultiply(b.color);
      c = {pa.r + (pb.r - pa.r) * f, pa.g + (pb.g - pa.g) * f, pa.b + (pb.b - pa.b) * f, pa.a + (pb.a - pa.a) * f};
    }
    lut_[i] = c;
  }
}

Premul PaintSampler::lookup(float t) const {
  // The negated test also catches NaN, which must not reach the integer cast below.
  if (!(t > 0.0f)) return lut_.front();
  if (t >= 1.0f) return lut_.back();
  return lut_[static_cast<size_t>(t * float(kLutSize - 1) + 0.5f)];
}

Premul PaintSampler::texel(int x, int y) const {
  // Transparent neighbours make the image's border fade out under bilinear filtering instead of
  // smearing its edge pixels.
  if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return {};
  const Rgba8 p = image_->at(x, y);
  constexpr float k = 1.0f / 255.0f;
  const float a = p.a * k;
  return {p.r * k * a, p.g * k * a, p.b * k * a, a};
}

void PaintSampler::sampleRow(int x0, int y, int count, Premul* out) const {
  // User-space position is affine in the device x, so step it instead of mapping each pixel.
  const Vec2 start = inverse_.apply({float(x0) + 0.5f, float(y) + 0.5f});
  const Vec2 step{inverse_.a, inverse_.b};
  switch (kind_) {
    case Kind::Solid:
      for (int i = 0; i < count; ++i) out[i] = solid_;
      return;
    case Kind::Linear: {
      const float t0 = dot(start - from_, dir_) * invLen2_, dt = dot(step, dir_) * invLen2_;
      for (int i = 0; i < count; ++i) out[i] = lookup(t0 + dt * float(i));
      return;
    }
    case Kind::Radial: {
      const Vec2 e = focal_ - center_;
      // Negative while the focal point is inside the circle, which guarantees one positive root
      // for s.
      const float c = dot(e, e) - radius_ * radius_;
      for (int i = 0; i < count; ++i) {
        const Vec2 d = start + step * float(i) - focal_;
        const float a = dot(d, d);
        if (a <= 0) {
          // At the focal point itself there is no ray direction, and the division by 2 * a would
          // fail.
          out[i] = lookup(0);
          continue;
        }
        // Where the ray from the focal point through this pixel meets the circle.
        const float b = 2 * dot(d, e);
        // With the focal point outside the circle a ray can miss it; the clamp keeps the square
        // root real.
        const float disc = std::max(0.0f, b * b - 4 * a * c);
        const float s = (-b + std::sqrt(disc)) / (2 * a);
        // s is the distance to the circle in units of the pixel's distance, so its inverse is the
        // offset. Radius 10, a centred focal point and a pixel 5 away give s = 2 and offset 0.5.
        out[i] = lookup(s > 0 ? 1.0f / s : 1.0f);
      }
      return;
    }
    case Kind::Image:
      for (int i = 0; i < count; ++i) {
        const Vec2 p = start + step * float(i);
        // Texel centres lie at half units, so a point 0.5 right of the origin gives u = 0 and
        // takes texel column 0 alone.
        const float u = p.x - origin_.x - 0.5f, v = p.y - origin_.y - 0.5f;
        // A plain cast would round -0.25 to 0 and make the weight negative; floor gives -1 and a
        // weight of 0.75.
        const float fu = std::floor(u), fv = std::floor(v);
        const int ix = static_cast<int>(fu), iy = static_cast<int>(fv);
        const float tx = u - fu, ty = v - fv;
        const Premul a = texel(ix, iy), b = texel(ix + 1, iy), c = texel(ix, iy + 1), d = texel(ix + 1, iy + 1);
        const float wa = (1 - tx) * (1 - ty), wb = tx * (1 - ty), wc = (1 - tx) * ty, wd = tx * ty;
        out[i] = {a.r * wa + b.r * wb + c.r * wc + d.r * wd, a.g * wa + b.g * wb + c.g * wc + d.g * wd,
                  a.b * wa + b.b * wb + c.b * wc + d.b * wd, a.a * wa + b.a * wb + c.a * wc + d.a * wd};
      }
      return;
  }
}

}  // namespace ss::draw
