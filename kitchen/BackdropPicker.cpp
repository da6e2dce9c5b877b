#include "kitchen/BackdropPicker.h"

#include <nlohmann/json.hpp>

#include "savedata/StoreKeys.h"
#include "tournament/TournamentService.h"

namespace ss {

void BackdropPicker::start() {
  // The draw is taken in every mode, so the shared sequence stays aligned
  // whatever the backdrop ends up being.
  const std::vector<Material>& looks = settings.looks;
  const int n = TournamentService::of(engine()).sharedRandomInt(0, static_cast<int>(looks.size()));
  look_ = n < 1 ? n : 1;
  // A career level is played in the kitchen its level names.
  PrefsStore& store = engine().store();
  if (store.getString(keys::kGameMode) == keys::kModeCareer && store.hasKey(keys::kLevelLocation)) {
    const int stored = store.getInt(keys::kLevelLocation, 0);
    if (stored >= 0 && stored < static_cast<int>(looks.size())) look_ = stored;
  }
  if (look_ < 0 || look_ >= static_cast<int>(looks.size())) return;
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->setMaterial(looks[static_cast<size_t>(look_)]);
}

void BackdropPicker::dump(nlohmann::json& out) const { out["envID"] = look_; }

}  // namespace ss
