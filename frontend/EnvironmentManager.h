// Chooses the kitchen's backdrop look at the first frame from the match's
// shared random sequence, so every entrant of a tournament match sees the same.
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
  std::string envPrefsKey;  // kept for the scene; never read
  int envID = 0;
  void start() override;
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
