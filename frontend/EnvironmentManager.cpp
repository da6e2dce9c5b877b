#include "frontend/EnvironmentManager.h"

#include <nlohmann/json.hpp>

#include "platform/tournament/TournamentService.h"

namespace ss {

void EnvironmentManager::start() {
  const int n = TournamentService::sharedRandomInt(0, static_cast<int>(availableEnvironments.size()));
  envID = n < 1 ? n : 1;
  if (envID < 0 || envID >= static_cast<int>(availableEnvironments.size())) return;
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->setMaterial(availableEnvironments[static_cast<size_t>(envID)]);
}

void EnvironmentManager::dump(nlohmann::json& out) const { out["envID"] = envID; }

}  // namespace ss
