// The store keys that hand a chosen career level to the kitchen, in the order
// they are written: the mode, the level, its prize, goal and time, its
// products (count, then each), the candy rule and the kitchen look.
#pragma once

#include <string>
#include <vector>

#include "career/CareerLevels.h"
#include "engine/core/PrefsStore.h"

namespace ss::career {

struct LevelKey {
  std::string key;
  int number = 0;
  std::string text;  // set for the one string key, "gameMode"
  bool isText = false;
};

std::vector<LevelKey> levelKeys(int levelId, const Level& level);
void writeLevelKeys(PrefsStore& store, int levelId, const Level& level);

}  // namespace ss::career
