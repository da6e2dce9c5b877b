/*
 * Clamps integers read from the store to a range and credits coins up to a ceiling.
 */
#include "savedata/StoreKeys.h"

#include <algorithm>

namespace ss::keys {

int32_t readInRange(const PrefsStore& store, std::string_view key, int32_t lo, int32_t hi, Report report,
                    int32_t def) {
  // The default passes the same check, so one outside the range is clamped and reported too.
  const int32_t v = store.getInt(key, def);
  if (v >= lo && v <= hi) return v;
  const int32_t used = std::clamp(v, lo, hi);
  if (report)
    report("store: \"" + std::string(key) + "\" holds " + std::to_string(v) + ", outside " + std::to_string(lo) +
           ".." + std::to_string(hi) + "; using " + std::to_string(used));
  return used;
}

void creditCoins(PrefsStore& store, int64_t amount, Report report) {
  // Summed in 64 bits: 2147483647 plus 10 is then stored as 2147483647.
  const int64_t sum = static_cast<int64_t>(readCount(store, kPlayerMoney, report)) + std::max<int64_t>(amount, 0);
  store.setInt(kPlayerMoney, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
}

}  // namespace ss::keys
