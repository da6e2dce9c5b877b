// Immediate-mode vector painter over an Image: transform stack, clipping, anti-aliased fills
// and strokes with solid/gradient/image paint, plus the soft shadow, inner shade and gloss
// effects the cartoon art is built from.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/draw/Blend.h"
#include "engine/draw/Image.h"
#include "engine/draw/Mask.h"
#include "engine/draw/Paint.h"
#include "engine/draw/Path.h"
#include "engine/draw/Stroker.h"

namespace ss::draw {

class Font;

// Offset and blur are in user units (they scale with the transform).
struct Shadow {
  Color color{0, 0, 0, 0.35f};
  float blur = 4.0f;  // roughly the Gaussian standard deviation
  float dx = 0.0f;
  float dy = 3.0f;
};

// A soft white sheen over the top of a shape, clipped to it. Fractions are of the shape's bounds.
struct Gloss {
  float strength = 0.55f;  // alpha at the top edge of the sheen
  float height = 0.5f;     // how far down the sheen reaches
  float inset = 0.1f;      // side margin of the sheen
  Color tint{1, 1, 1, 1};
};

class Painter {
 public:
  explicit Painter(Image& target);

  Image& target() { return *target_; }

  // State (transform, clip, opacity) is saved and restored as a stack.
  void save();
  void restore();
  void translate(float dx, float dy);
  void scale(float sx, float sy);
  void scale(float s) { scale(s, s); }
  // Radians, clockwise on screen.
  void rotate(float radians);
  // Applies `m` before the current transform.
  void concat(const Matrix& m);
  void setTransform(const Matrix& m);
  const Matrix& transform() const { return state_.ctm; }
  // Multiplies every later draw's alpha.
  void setOpacity(float alpha);
  float opacity() const { return state_.opacity; }
  // Intersects the clip with the path's coverage (anti-aliased).
  void clip(const Path& path, FillRule rule = FillRule::NonZero);

  void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
  void stroke(const Path& path, const Paint& paint, const StrokeStyle& style);
  void stroke(const Path& path, const Paint& paint, float width) { stroke(path, paint, StrokeStyle{.width = width}); }
  // Fill, then a centred outline on top: the usual cartoon ink line.
  void fillOutlined(const Path& path, const Paint& fillPaint, const Paint& outline, float outlineWidth);

  void rect(float x, float y, float w, float h, const Paint& paint);
  void roundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
  void roundedRect(float x, float y, float w, float h, CornerRadii radii, const Paint& paint);
  void ellipse(float cx, float cy, float rx, float ry, const Paint& paint);
  void circle(float cx, float cy, float r, const Paint& paint);
  void polygon(std::span<const Vec2> points, const Paint& paint);
  void polygon(std::initializer_list<Vec2> points, const Paint& paint) { fill(Path::polygon(points), paint); }
  void star(float cx, float cy, int points, float rOuter, float rInner, const Paint& paint);
  void ring(float cx, float cy, float rOuter, float rInner, const Paint& paint);
  // Round-capped line.
  void line(float x0, float y0, float x1, float y1, float width, const Paint& paint);

  // Blurred, tinted, offset copy of the shape's coverage; draw it before the shape.
  void shadow(const Path& path, const Shadow& shadow = {});
  // Shade inside the shape along the edges facing away from (dx, dy); draw it after the fill.
  void innerShadow(const Path& path, const Shadow& shadow);
  void gloss(const Path& path, const Gloss& gloss = {});

  // Places the image's top-left at (x, y) in user space (bilinear when transformed).
  void drawImage(const Image& image, float x, float y);
  // One line of text with its baseline starting at (x, baselineY).
  void text(const Font& font, std::string_view utf8, float x, float baselineY, float pixelHeight,
            const Paint& paint);

  // Device-space coverage, for effects built from masks.
  Mask coverage(const Path& path, FillRule rule = FillRule::NonZero) const;
  Mask strokeCoverage(const Path& path, const StrokeStyle& style) const;
  // Composites paint through a mask (and the current clip and opacity).
  void fillMask(const Mask& mask, const Paint& paint);

 private:
  struct State {
    Matrix ctm;
    std::shared_ptr<const Mask> clip;  // null: unclipped
    float opacity = 1.0f;
  };

  RectI limit(int margin = 0) const;
  Mask coverageWith(const Path& path, const Matrix& m, FillRule rule, RectI lim) const;

  Image* target_;
  State state_;
  std::vector<State> stack_;
  std::vector<Premul> rowScratch_;
};

}  // namespace ss::draw
