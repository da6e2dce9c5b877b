// Chooses the kitchen's backdrop look at the first frame: a career level's own
// kitchen ("levelLocation"), otherwise the match's shared random sequence, so
// every entrant of a tournament match sees the same. The draw is always taken.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class EnvironmentManager : public ComponentT<EnvironmentManager> {
 public:
  static constexpr const char* kTypeName = "EnvironmentManager";
  std::vector<Material> availableEnvironments;
  std::string envPrefsKey = "levelLocation";  // a career level's kitchen
  int envID = 0;
  void start() override;
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
