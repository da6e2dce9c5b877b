// Evaluates a Paint at device pixel centres as premultiplied colour.
#pragma once

#include <array>

#include "engine/draw/Blend.h"
#include "engine/draw/Paint.h"

namespace ss::draw {

class PaintSampler {
 public:
  PaintSampler(const Paint& paint, const Matrix& userToDevice);

  bool solid() const { return kind_ == Kind::Solid; }
  Premul solidColor() const { return solid_; }
  // Colours for pixels x0 .. x0+count-1 of row y.
  void sampleRow(int x0, int y, int count, Premul* out) const;

 private:
  enum class Kind { Solid, Linear, Radial, Image };
  static constexpr int kLutSize = 256;

  void buildLut(std::vector<GradientStop> stops);
  Premul lookup(float t) const;
  Premul texel(int x, int y) const;

  Kind kind_ = Kind::Solid;
  Premul solid_{};
  Matrix inverse_;
  std::array<Premul, kLutSize> lut_{};
  // Linear: t = dot(p - from, dir) * invLen2.
  Vec2 from_{}, dir_{};
  float invLen2_ = 0;
  // Radial.
  Vec2 center_{}, focal_{};
  float radius_ = 1;
  // Image.
  const Image* image_ = nullptr;
  Vec2 origin_{};
};

}  // namespace ss::draw
