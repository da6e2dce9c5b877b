// Painter: turns paths into masks, masks into pixels.
#include "engine/draw/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Font.h"
#include "engine/draw/PaintSampler.h"
#include "engine/draw/Rasterizer.h"

namespace ss::draw {
namespace {

// Maximum distance in device pixels between a curve and its polyline. Chords sit inside
// convex curves, so this also bounds how much round shapes shrink.
constexpr float kTolerance = 0.03f;

}  // namespace

// Draws by turning each path into a coverage mask in device space and compositing a paint through
// it. The shape helpers build a path and go to fill or stroke, which meet in fillMask; that is
// where clip, opacity and blending are applied. Shadows and gloss are made from the same steps
// with blurred masks or a temporary clip. Transform, clip and opacity live in one state that save
// and restore push and pop. The target is held by pointer and must outlive the painter.
Painter::Painter(Image& target) : target_(&target) {}

void Painter::save() { stack_.push_back(state_); }

void Painter::restore() {
  // An unmatched restore leaves the current state as it is.
  if (stack_.empty()) return;
  state_ = std::move(stack_.back());
  stack_.pop_back();
}

void Painter::translate(float dx, float dy) { concat(Matrix::translation(dx, dy)); }
void Painter::scale(float sx, float sy) { concat(Matrix::scaling(sx, sy)); }
void Painter::rotate(float radians) { concat(Matrix::rotation(radians)); }
// The newest transform acts on points first: after translate(10, 0) and scale(2), user x = 3
// becomes 6 and then 16.
void Painter::concat(const Matrix& m) { state_.ctm = m.then(state_.ctm); }
void Painter::setTransform(const Matrix& m) { state_.ctm = m; }
// Replaces the previous opacity: setting 0.5 twice leaves 0.5, not 0.25.
void Painter::setOpacity(float alpha) { state_.opacity = std::clamp(alpha, 0.0f, 1.0f); }

// Bounds how much gets rasterised. The margin widens both the target and the clip box, so a blur
// can still draw on coverage just outside the visible area.
RectI Painter::limit(int margin) const {
  RectI lim = expand({0, 0, target_->width(), target_->height()}, margin);
  if (state_.clip) lim = intersect(lim, expand(state_.clip->box, margin));
  return lim;
}

Mask Painter::coverageWith(const Path& path, const Matrix& m, FillRule rule, RectI lim) const {
  if (m.scaleFactor() <= 0) return {};
  const std::vector<Contour> contours = path.flatten(m, kTolerance);
  return rasterize(contours, rule, lim);
}

Mask Painter::coverage(const Path& path, FillRule rule) const {
  return coverageWith(path, state_.ctm, rule, limit());
}

Mask Painter::strokeCoverage(const Path& path, const StrokeStyle& style) const {
  const float s = state_.ctm.scaleFactor();
  // Also protects the division by s below.
  if (s <= 0) return {};
  // Stroke in user space so the width follows the transform, then map the outline.
  const float tol = kTolerance / s;
  // The outline is scaled after flattening, hence the divided tolerance: at scale 2, 0.015 user
  // units become 0.03 device pixels.
  std::vector<Contour> outline = strokeOutline(path.flatten({}, tol), style, tol);
  for (Contour& c : outline) {
    for (Vec2& p : c.points) p = state_.ctm.apply(p);
  }
  return rasterize(outline, FillRule::NonZero, limit());
}

void Painter::fillMask(const Mask& mask, const Paint& paint) {
  // limit() keeps the box inside both the target and the clip's box, which the unchecked row and
  // pixel pointers below rely on.
  const RectI box = intersect(mask.box, limit());
  if (box.w <= 0 || box.h <= 0 || state_.opacity <= 0) return;
  const PaintSampler sampler(paint, state_.ctm);
  const bool solid = sampler.solid();
  const Premul sc = sampler.solidColor();
  if (solid && sc.a <= 0) return;
  // Kept between calls to save allocations, and indexed from box.x like the other row pointers.
  rowScratch_.resize(static_cast<size_t>(box.w));
  const Mask* clip = state_.clip.get();
  const float opacity = state_.opacity;
  // Solid paint: straight colour known up front, so common cases need no division.
  const Color straight = solid && sc.a > 0 ? Color{sc.r / sc.a, sc.g / sc.a, sc.b / sc.a, sc.a} : Color{};
  const Rgba8 opaque8 = toRgba8(withAlpha(straight, 1.0f));
  const bool opaqueSolid = solid && sc.a >= 1.0f;
  for (int y = box.y; y < box.y + box.h; ++y) {
    // Each row pointer is shifted to start at box.x, so a single index i addresses coverage, clip,
    // scratch and target alike.
    const float* cov = mask.row(y) + (box.x - mask.box.x);
    const float* clipRow = clip ? clip->row(y) + (box.x - clip->box.x) : nullptr;
    // Trimming uncovered ends spares the sampler work on pixels that would be skipped anyway.
    int first = 0, last = box.w;
    while (first < last && cov[first] <= 0) ++first;
    while (last > first && cov[last - 1] <= 0) --last;
    if (first == last) continue;
    if (!solid) sampler.sampleRow(box.x + first, y, last - first, rowScratch_.data() + first);
    Rgba8* dst = &target_->at(box.x, y);
    for (int i = first; i < last; ++i) {
      // Coverage, opacity and clip multiply: 0.5 for each gives 0.125.
      float k = cov[i] * opacity;
      if (clipRow) k *= clipRow[i];
      if (k <= 0) continue;
      if (!solid) {
        const Premul s = rowScratch_[i];
        blendOver(dst[i], {s.r * k, s.g * k, s.b * k, s.a * k});
      } else if (opaqueSolid && k >= 1.0f) {
        dst[i] = opaque8;
      } else if (dst[i].a == 0) {
        // Over a fully transparent pixel the result is just the source colour with scaled alpha,
        // so no blend is needed.
        dst[i] = {opaque8.r, opaque8.g, opaque8.b, unitToByte(sc.a * k)};
      } else {
        blendOver(dst[i], {sc.r * k, sc.g * k, sc.b * k, sc.a * k});
      }
    }
  }
}

void Painter::clip(const Path& path, FillRule rule) {
  Mask m = coverage(path, rule);
  // Multiplying means a nested clip can only shrink the area; two edges of 0.5 leave 0.25.
  if (state_.clip) m = multiplied(m, *state_.clip);
  // An empty clip has to stay a non-null mask, because null means unclipped. Its zero box makes
  // limit() empty, so later fills draw nothing.
  if (m.empty()) m.box = {0, 0, 0, 0};
  // A new mask is made rather than the old one edited, since saved states may share the old one.
  state_.clip = std::make_shared<const Mask>(std::move(m));
}

void Painter::fill(const Path& path, const Paint& paint, FillRule rule) { fillMask(coverage(path, rule), paint); }

void Painter::stroke(const Path& path, const Paint& paint, const StrokeStyle& style) {
  fillMask(strokeCoverage(path, style), paint);
}

void Painter::fillOutlined(const Path& path, const Paint& fillPaint, const Paint& outline, float outlineWidth) {
  fill(path, fillPaint);
  stroke(path, outline, outlineWidth);
}

void Painter::rect(float x, float y, float w, float h, const Paint& paint) { fill(Path::rect(x, y, w, h), paint); }

void Painter::roundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
  fill(Path::roundedRect(x, y, w, h, radius), paint);
}

void Painter::roundedRect(float x, float y, float w, float h, CornerRadii radii, const Paint& paint) {
  fill(Path::roundedRect(x, y, w, h, radii), paint);
}

void Painter::ellipse(float cx, float cy, float rx, float ry, const Paint& paint) {
  fill(Path::ellipse(cx, cy, rx, ry), paint);
}

void Painter::circle(float cx, float cy, float r, const Paint& paint) { fill(Path::circle(cx, cy, r), paint); }

void Painter::polygon(std::span<const Vec2> points, const Paint& paint) { fill(Path::polygon(points), paint); }

void Painter::star(float cx, float cy, int points, float rOuter, float rInner, const Paint& paint) {
  fill(Path::star(cx, cy, points, rOuter, rInner), paint);
}

void Painter::ring(float cx, float cy, float rOuter, float rInner, const Paint& paint) {
  fill(Path::ring(cx, cy, rOuter, rInner), paint);
}

void Painter::line(float x0, float y0, float x1, float y1, float width, const Paint& paint) {
  stroke(Path::line(x0, y0, x1, y1), paint, StrokeStyle{.width = width, .cap = LineCap::Round});
}

void Painter::shadow(const Path& path, const Shadow& sh) {
  const float sigma = sh.blur * state_.ctm.scaleFactor();
  // Coverage up to about three sigma outside the visible area can still bleed into it. A sigma of
  // 4 gives a margin of 14.
  const int margin = static_cast<int>(std::ceil(3 * sigma)) + 2;
  // The offset is applied before the transform, so it scales and rotates with the shape.
  const Matrix m = Matrix::translation(sh.dx, sh.dy).then(state_.ctm);
  fillMask(blurred(coverageWith(path, m, FillRule::NonZero, limit(margin)), sigma), sh.color);
}

void Painter::innerShadow(const Path& path, const Shadow& sh) {
  const float sigma = sh.blur * state_.ctm.scaleFactor();
  const int margin = static_cast<int>(std::ceil(3 * sigma)) + 2;
  Mask inside = coverage(path);
  if (inside.empty()) return;
  // The shape moved by the offset and blurred: where it no longer covers, light is blocked.
  const Matrix m = Matrix::translation(sh.dx, sh.dy).then(state_.ctm);
  // Only the linear part of the transform is used, because an offset is a direction and must not
  // pick up the translation.
  const Vec2 offset{state_.ctm.a * sh.dx + state_.ctm.c * sh.dy, state_.ctm.b * sh.dx + state_.ctm.d * sh.dy};
  // The moved shape must be rasterised far enough out to light the inside box correctly. With
  // sigma 4 and an offset 3 pixels long, reach is 14 + 3 = 17.
  const int reach = margin + static_cast<int>(std::ceil(std::sqrt(dot(offset, offset))));
  const RectI lim = expand(inside.box, reach);
  // Read a row at a time: the blurred light of a card-sized shape is megabytes.
  BlurredRows lit(coverageWith(path, m, FillRule::NonZero, lim), sigma);
  // lit.row is valid only within its own box, so light is read just where the two boxes overlap;
  // elsewhere the coverage stays as full shade.
  const RectI both = intersect(inside.box, lit.box());
  for (int y = inside.box.y; y < inside.box.y + inside.box.h; ++y) {
    float* row = inside.row(y);
    if (y < both.y || y >= both.y + both.h) continue;  // no light reaches: fully shaded
    const float* light = lit.row(y) + (both.x - lit.box().x);
    float* shade = row + (both.x - inside.box.x);
    // Full coverage under light 0.25 keeps 0.75 of the shade, and coverage under full light drops
    // to 0.
    for (int x = 0; x < both.w; ++x) shade[x] *= 1.0f - light[x];
  }
  fillMask(inside, sh.color);
}

void Painter::gloss(const Path& path, const Gloss& g) {
  const RectF b = path.bounds();
  // Returns before save(), so the state stack stays balanced.
  if (b.w <= 0 || b.h <= 0) return;
  save();
  // Keeps the sheen inside the shape; the restore at the end removes this clip again.
  clip(path);
  const float x0 = b.x + b.w * g.inset, x1 = b.x + b.w * (1 - g.inset);
  const float top = b.y + b.h * g.inset * 0.5f;
  const float bottom = b.y + b.h * g.height;
  // ry is the sheen's full height and is halved where the ellipse is built. For a 100 by 100 shape
  // at the origin with default settings, rx is 40 and the sheen runs from y = 5 to y = 50.
  const float rx = (x1 - x0) * 0.5f, ry = (bottom - top);
  // An ellipse whose lower half is the sheen: flat-ish top following the shape, curved lower edge.
  Path sheen = Path::ellipse(b.x + b.w * 0.5f, top + ry * 0.5f, rx, ry * 0.5f);
  fill(sheen, Paint::linear({0, top}, {0, bottom},
                            {{0.0f, withAlpha(g.tint, g.strength)},
                             {0.55f, withAlpha(g.tint, g.strength * 0.45f)},
                             {1.0f, withAlpha(g.tint, g.strength * 0.1f)}}));
  restore();
}

void Painter::drawImage(const Image& image, float x, float y) {
  if (image.empty()) return;
  // The rectangle and the pattern share one origin in user space, so the image follows the
  // transform, clip and opacity like other fills.
  fill(Path::rect(x, y, float(image.width()), float(image.height())), Paint::image(image, x, y));
}

void Painter::text(const Font& font, std::string_view utf8, float x, float baselineY, float pixelHeight,
                   const Paint& paint) {
  // Text is filled as an ordinary path in user space, so pixelHeight scales with the current
  // transform.
  fill(font.textPath(utf8, pixelHeight, x, baselineY), paint);
}

}  // namespace ss::draw
