// Sample art for the drawing-kit demo: a burger stack, a character face and a button.
#pragma once

#include "engine/draw/Font.h"
#include "engine/draw/Image.h"

namespace ss::draw::demo {

Image paintSheet(const Font& font);

}  // namespace ss::draw::demo
