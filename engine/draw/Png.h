// PNG export, for inspecting generated art and atlas pages.
#pragma once

#include <string>

#include "engine/draw/Image.h"

namespace ss::draw {

bool writePng(const Image& image, const std::string& path);
// The PNG file's bytes, for a caller that writes them itself; false for an empty image.
bool encodePng(const Image& image, std::string& out);

}  // namespace ss::draw
