// Keeps an interface panel between the top bar and the bottom of the screen:
// on a short canvas (a tablet held upright) it is shrunk to fit and moved
// down so that it never reaches under the bar.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class PanelFit : public ComponentT<PanelFit> {
 public:
  static constexpr const char* kTypeName = "PanelFit";
  struct Settings {
    float topReserved = 120;    // canvas units kept free at the top (the bar)
    float bottomReserved = 16;  // and at the bottom
    // How far the panel's content reaches above and below its pivot, in its own units.
    float contentTop = 0, contentBottom = 0;
  };
  Settings settings;

  void awake() override;
  void lateUpdate() override { fit(); }
  // Content added under the panel while it shows (the score screen's chart):
  // from now on the content reaches down to `bottom`, in the panel's units.
  void reachDownTo(float bottom) { addedBottom_ = std::min(addedBottom_, bottom); }

 private:
  void fit();
  float designY_ = 0;
  float addedBottom_ = std::numeric_limits<float>::infinity();  // none added yet
};

}  // namespace ss
