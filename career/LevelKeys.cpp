/*
 * Turns a chosen level into an ordered list of key and value entries, then copies that list into
 * the preferences store. Both steps share the one list, so the keys and their order are decided in
 * a single place.
 */
#include "career/LevelKeys.h"

#include "savedata/StoreKeys.h"

namespace ss::career {

std::vector<LevelKey> levelKeys(int levelId, const Level& level) {
  std::vector<LevelKey> out;
  out.push_back({.key = std::string(keys::kGameMode), .text = std::string(keys::kModeCareer), .isText = true});
  auto number = [&out](std::string key, int value) { out.push_back({.key = std::move(key), .number = value}); };
  number(std::string(keys::kCareerLevelId), levelId);
  number(std::string(keys::kCareerPrize), level.prize);
  number(std::string(keys::kCareerGoal), level.goal);
  number(std::string(keys::kCareerTime), level.seconds);
  number(std::string(keys::kAvailableProducts), static_cast<int>(level.products.size()));
  // Indices stop at the count pushed just before: three products give 0, 1 and 2, and an empty
  // list gives a count of 0 and no product entries.
  for (size_t i = 0; i < level.products.size(); ++i) number(keys::careerProduct(static_cast<int>(i)), level.products[i]);
  number(std::string(keys::kCanUseCandy), level.candy ? 1 : 0);
  number(std::string(keys::kLevelLocation), static_cast<int>(level.location));
  return out;
}

void writeLevelKeys(PrefsStore& store, int levelId, const Level& level) {
  for (const LevelKey& k : levelKeys(levelId, level)) {
    // The flag picks the setter, so a text entry's number, left at 0, is never stored.
    if (k.isText) store.setString(k.key, k.text);
    else store.setInt(k.key, k.number);
  }
}

}  // namespace ss::career
