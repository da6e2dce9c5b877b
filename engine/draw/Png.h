// PNG export, for inspecting generated art and atlas pages.
#pragma once

#include <string>

#include "engine/draw/Image.h"

namespace ss::draw {

bool writePng(const Image& image, const std::string& path);

}  // namespace ss::draw
