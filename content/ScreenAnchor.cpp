/*
 * Pins an object to a fraction of the screen plus an offset, keeping its depth.
 */
#include "content/ScreenAnchor.h"

#include "engine/render/Camera.h"

namespace ss {

void ScreenAnchor::place() {
  Camera* cam = engine().scene().mainCamera();
  if (!cam) return;
  const float w = static_cast<float>(engine().screenWidth()), h = static_cast<float>(engine().screenHeight());
  // Offsets are in 1080ths of the width on both axes: 100 becomes 50 pixels on a 540-pixel screen.
  const float unit = w / 1080.f;
  const Vec2 px{corner.x * w + offset.x * unit, corner.y * h + offset.y * unit};
  Vec3 p = cam->screenToWorld(px);
  p.z = transform().position().z;
  transform().setPosition(p);
}

}  // namespace ss
