// Keeps a world object at a fixed place on the screen (in the interface's
// reference units from a screen corner), whatever the screen's shape.
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class ScreenAnchor : public ComponentT<ScreenAnchor> {
 public:
  static constexpr const char* kTypeName = "ScreenAnchor";
  struct Settings {
    Vec2 corner{0, 0};  // 0,0 top-left; 1,1 bottom-right
    Vec2 offset{0, 0};  // reference units (1080 across), right and down
  };
  Settings settings;
  void start() override { place(); }
  void lateUpdate() override { place(); }

 private:
  void place();
};

}  // namespace ss
