// Chooses the kitchen's backdrop look at the first frame: a career level's own
// kitchen ("levelLocation"), otherwise the match's shared random sequence, so
// every entrant of a tournament match sees the same. The draw is always taken.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class BackdropPicker : public ComponentT<BackdropPicker> {
 public:
  static constexpr const char* kTypeName = "EnvironmentManager";
  struct Settings {
    std::vector<Material> looks;  // by kitchen number: day, evening
  };
  Settings settings;

  void start() override;
  void dump(nlohmann::json& out) const override;
  // The kitchen number chosen at the first frame.
  int lookShown() const { return look_; }

 private:
  int look_ = 0;
};

}  // namespace ss
