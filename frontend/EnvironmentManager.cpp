#include "frontend/EnvironmentManager.h"

#include <nlohmann/json.hpp>

#include "platform/tournament/TournamentService.h"
#include "state/StoreKeys.h"

namespace ss {

void EnvironmentManager::start() {
  // The draw is taken in every mode, so the shared sequence stays aligned
  // whatever the backdrop ends up being.
  const int n = TournamentService::of(engine()).sharedRandomInt(0, static_cast<int>(availableEnvironments.size()));
  envID = n < 1 ? n : 1;
  // A career level is played in the kitchen its level names.
  PrefsStore& store = engine().store();
  if (store.getString(keys::kGameMode) == keys::kModeCareer && store.hasKey(envPrefsKey)) {
    const int stored = store.getInt(envPrefsKey, 0);
    if (stored >= 0 && stored < static_cast<int>(availableEnvironments.size())) envID = stored;
  }
  if (envID < 0 || envID >= static_cast<int>(availableEnvironments.size())) return;
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->setMaterial(availableEnvironments[static_cast<size_t>(envID)]);
}

void EnvironmentManager::dump(nlohmann::json& out) const { out["envID"] = envID; }

}  // namespace ss
