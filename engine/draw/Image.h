// RGBA8 straight-alpha pixel buffer, row-major with the origin at the top-left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/draw/Color.h"

namespace ss::draw {

class Image {
 public:
  Image() = default;
  // Starts fully transparent.
  Image(int width, int height);
  Image(int width, int height, Color fill);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Bytes per row.
  int pitch() const { return width_ * 4; }

  Rgba8& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Rgba8& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }

  void fill(Color c);
  // Source-over of `src` with its top-left at (x, y); parts outside are dropped.
  void blit(const Image& src, int x, int y);
  // Replaces pixels instead of blending.
  void copy(const Image& src, int x, int y);
  // A copy of the region; parts outside this image come back transparent.
  Image sub(int x, int y, int w, int h) const;

  friend bool operator==(const Image&, const Image&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace ss::draw
