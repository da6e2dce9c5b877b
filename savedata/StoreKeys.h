// Every persistent key the game reads or writes, by its exact stored name, and
// the small typed readers that give each its default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/PrefsStore.h"

namespace ss::keys {

inline constexpr std::string_view kInited = "Inited";
inline constexpr std::string_view kSoundState = "SoundState";
inline constexpr std::string_view kMusicState = "MusicState";
inline constexpr std::string_view kVibrationState = "VibrationState";
inline constexpr std::string_view kPlayerMoney = "PlayerMoney";
inline constexpr std::string_view kAvailableCandy = "AvailableCandy";
inline constexpr std::string_view kShopItemPrefix = "shopItem-";
inline constexpr std::string_view kGameMode = "gameMode";
inline constexpr std::string_view kIsTutorial = "IsTutorial";
inline constexpr std::string_view kTrainingCompleted = "TraningCompleted";
inline constexpr std::string_view kUserLevelAdvance = "userLevelAdvance";
inline constexpr std::string_view kCareerLevelId = "careerLevelID";
inline constexpr std::string_view kCareerPrize = "careerPrize";
inline constexpr std::string_view kCareerGoal = "careerGoalBallance";
inline constexpr std::string_view kCareerTime = "careerAvailableTime";
inline constexpr std::string_view kAvailableProducts = "availableProducts";
inline constexpr std::string_view kCareerProductPrefix = "careerProduct_";
inline constexpr std::string_view kCanUseCandy = "canUseCandy";
inline constexpr std::string_view kLevelLocation = "levelLocation";
inline constexpr std::string_view kLevelTimePrefix = "Level-";
// Player settings of our own (int, 0 or 1, default 0).
// 1: a tap on a dispenser puts its piece where a drag would (the plate last used, the grill for a raw piece).
inline constexpr std::string_view kTapAssist = "TapAssist";
// 1: the kitchen's stations are mirrored left to right for a left-handed player
// (read when a kitchen is built, so it holds from the next match on).
inline constexpr std::string_view kLeftHanded = "LeftHanded";
// The language the player chose on the settings card (string, a language
// code: "en", "pt_BR"; absent: the system's language when the game speaks it).
inline constexpr std::string_view kLanguage = "Language";

// The keys that shape a tournament match: its mode and the player's two
// kitchen settings. A run file carries these and no other key, so a run shared
// for watching holds none of the player's coins, progress or purchases, and a
// re-run never takes anything else from the file (the match is the standard
// kitchen for every entrant).
inline bool shapesTournamentMatch(std::string_view key) {
  return key == kGameMode || key == kIsTutorial || key == kTapAssist || key == kLeftHanded;
}

// The three modes "gameMode" may hold.
inline constexpr std::string_view kModeChallenge = "CHALLENGE";
inline constexpr std::string_view kModeFreeplay = "FREEPLAY";
inline constexpr std::string_view kModeCareer = "CAREER";

// Numbered keys: the number in decimal without leading zeros ("shopItem-1").
inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }
inline std::string shopItem(int n) { return numbered(kShopItemPrefix, n); }
inline std::string careerProduct(int n) { return numbered(kCareerProductPrefix, n); }
inline std::string levelTime(int n) { return numbered(kLevelTimePrefix, n); }

// A stored boolean is true only when it equals 1.
inline bool flag(const PrefsStore& store, std::string_view key) { return store.getInt(key, 0) == 1; }

// Where a value found outside its domain is reported (the game passes its
// debug log's warning, e.g. log::warn).
using Report = void (*)(std::string_view line);

// Reads an int key whose value feeds coins, times or counts. A value outside
// [lo, hi] (a damaged or hand-edited store) is read as the nearest end of the
// range, with one line to report naming the key; the stored value is left as it is.
int32_t readInRange(const PrefsStore& store, std::string_view key, int32_t lo, int32_t hi, Report report,
                    int32_t def = 0);
// Coins, prizes, level numbers and counts: 0 or more.
inline int32_t readCount(const PrefsStore& store, std::string_view key, Report report) {
  return readInRange(store, key, 0, INT32_MAX, report);
}

// Credits coins to "PlayerMoney": a balance stored below 0 counts as 0, a
// negative amount adds nothing, and the sum stops at the top of the range.
void creditCoins(PrefsStore& store, int64_t amount, Report report);

// Adds to an int key without ever wrapping around.
inline void addInt(PrefsStore& store, std::string_view key, int amount) {
  long long v = static_cast<long long>(store.getInt(key, 0)) + amount;
  if (v > INT32_MAX) v = INT32_MAX;
  if (v < INT32_MIN) v = INT32_MIN;
  store.setInt(key, static_cast<int32_t>(v));
}

}  // namespace ss::keys
