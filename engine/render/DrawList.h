// Builds a frame's draw list: world sprites and 3D texts back to front by
// depth, then each interface canvas in hierarchy order.
#pragma once

#include <vector>

#include "engine/render/RenderBackend.h"

namespace ss {
class Engine;
// Returns the clear colour (the main camera's background).
Color collectDrawItems(Engine& engine, std::vector<DrawItem>& out);
}  // namespace ss
