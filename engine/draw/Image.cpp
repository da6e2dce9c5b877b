// Pixel buffer operations: fill, blending blit, plain copy and sub-image extraction.
#include "engine/draw/Image.h"

#include <algorithm>

#include "engine/draw/Blend.h"

namespace ss::draw {

// Keeps pixels in one row-major vector sized by the constructor, with negative dimensions turned
// into 0. Drawing one image onto another first clips the source rectangle to the destination. at()
// does no range check, so blit and copy depend on that clipping for the indices they form, and sub
// reuses copy.
Image::Image(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<size_t>(width_) * height_) {}

Image::Image(int width, int height, Color fillColor) : Image(width, height) { fill(fillColor); }

void Image::fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), toRgba8(c)); }

void Image::blit(const Image& src, int x, int y) {
  constexpr float k255 = 1.0f / 255.0f;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width()), y1 = std::min(height_, y + src.height());
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const Rgba8 s = src.at(px - x, py - y);
      if (s.a == 0) continue;
      if (s.a == 255) {
        at(px, py) = s;
        continue;
      }
      // blendOver is given colour already multiplied by alpha, while the stored bytes are
      // straight.
      const float a = s.a * k255;
      blendOver(at(px, py), {s.r * k255 * a, s.g * k255 * a, s.b * k255 * a, a});
    }
  }
}

void Image::copy(const Image& src, int x, int y) {
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(width_, x + src.width()), y1 = std::min(height_, y + src.height());
  // A source wholly off to one side would otherwise give std::copy a reversed range.
  if (x0 >= x1) return;
  for (int py = y0; py < y1; ++py) {
    const Rgba8* from = &src.at(x0 - x, py - y);
    std::copy(from, from + (x1 - x0), &at(x0, py));
  }
}

Image Image::sub(int x, int y, int w, int h) const {
  Image out(w, h);
  // The negated offset makes out's pixel (0, 0) read this image's (x, y).
  out.copy(*this, -x, -y);
  return out;
}

}  // namespace ss::draw
