// Sizes a world camera so that a box of the given width and height is always
// in view, whatever the screen's shape: tall screens see more above and below,
// wide ones more at the sides.
#pragma once

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace ss {

class FitCamera : public ComponentT<FitCamera> {
 public:
  static constexpr const char* kTypeName = "FitCamera";
  // The box kept in view, in world units.
  struct Settings {
    float width = 10;
    float height = 14;
  };
  Settings settings;
  void awake() override { fit(); }
  void lateUpdate() override { fit(); }

 private:
  void fit() {
    if (auto* cam = gameObject().getComponent<Camera>()) cam->orthographicSize = std::max(settings.height * 0.5f, settings.width * 0.5f / cam->aspect());
  }
};

}  // namespace ss
