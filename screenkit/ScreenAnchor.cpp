/*
 * Turns a corner fraction plus an offset into a screen pixel and moves the object to the world
 * point under it, keeping the object's own z.
 */
#include "screenkit/ScreenAnchor.h"

#include "engine/render/Camera.h"

namespace ss {

void ScreenAnchor::place() {
  Camera* cam = engine().scene().mainCamera();
  if (!cam) return;
  const float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
  // On a screen 540 wide unit is 0.5, so an offset of 100 becomes 50 pixels, down as well as
  // across.
  const float unit = w / 1080.f;
  const Vec2 px{settings.corner.x * w + settings.offset.x * unit, settings.corner.y * h + settings.offset.y * unit};
  Vec3 p = cam->screenToWorld(px);
  p.z = transform().position().z;
  transform().setPosition(p);
}

}  // namespace ss
