// A career level's stored winning time ("Level-N"), kept at its best: a replay
// won more slowly must not take away the stars the player already earned.
#pragma once

#include <cmath>
#include <string>

#include "savedata/StoreKeys.h"

namespace ss::keys {

inline void recordLevelTime(PrefsStore& store, int level, float seconds) {
  const std::string key = levelTime(level);
  const float best = store.getFloat(key, -1.f);
  // A missing, unusable or slower record is replaced.
  if (!std::isfinite(best) || best <= 0 || seconds < best) store.setFloat(key, seconds);
}

}  // namespace ss::keys
