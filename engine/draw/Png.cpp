// Thin wrapper over stb_image_write.
#include "engine/draw/Png.h"

#include <stb/stb_image_write.h>

namespace ss::draw {

// Passing the pitch lets stb step over rows by their real byte length. An empty image fails before
// a file is opened.
bool writePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  return stbi_write_png(path.c_str(), image.width(), image.height(), 4, image.data(), image.pitch()) != 0;
}

bool encodePng(const Image& image, std::string& out) {
  out.clear();
  if (image.empty()) return false;
  // A captureless lambda converts to the plain function pointer stb expects, so the output string
  // travels through context.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  return stbi_write_png_to_func(append, &out, image.width(), image.height(), 4, image.data(), image.pitch()) != 0 &&
         !out.empty();
}

}  // namespace ss::draw
