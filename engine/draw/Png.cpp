// Thin wrapper over stb_image_write.
#include "engine/draw/Png.h"

#include <stb/stb_image_write.h>

namespace ss::draw {

bool writePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  return stbi_write_png(path.c_str(), image.width(), image.height(), 4, image.data(), image.pitch()) != 0;
}

}  // namespace ss::draw
