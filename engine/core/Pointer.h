// The pointer as the kitchen's stations read it, in one place for all of them:
// a pick frame, the pick test against the nearest hit, held and released, and
// the pointer's point in the world.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace ss {

class GameObject;

namespace Pointer {
// A pick frame: the first touch is moving, or else the primary pointer went
// down this frame. Sets the pointer point when true.
bool pickFrame(Vec2* point = nullptr);
// The pick test: in a pick frame the nearest hit is tagged `tag` and carries
// the same name as `self`.
bool pickTest(const GameObject& self, std::string_view tag);
bool held();
bool released();
// The pointer position in world coordinates (x, y; z of the camera).
Vec3 worldPoint();
}  // namespace Pointer

}  // namespace ss
