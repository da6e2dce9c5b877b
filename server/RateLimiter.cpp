/*
 * Keeps a token bucket per key, topped up from the time passed whenever the key is used.
 */
#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace ss::server {

int RateLimiter::take(const std::string& key, Clock::time_point now) {
  if (perMinute_ <= 0) return 0;
  const double perSecond = perMinute_ / 60.0;
  std::lock_guard lock(m_);
  // Sweeps before the lookup, since erasing could remove the bucket found.
  if (++sinceSweep_ >= 4096) forgetFull(now);
  auto [it, fresh] = buckets_.try_emplace(key, Bucket{perMinute_, now});
  Bucket& b = it->second;
  if (!fresh) {
    const double elapsed = std::chrono::duration<double>(now - b.at).count();
    b.left = std::min(perMinute_, b.left + std::max(0.0, elapsed) * perSecond);
    b.at = now;
  }
  if (b.left >= 1.0) {
    b.left -= 1.0;
    return 0;
  }
  // At 30 a minute with 0.25 left, 0.75 / 0.5 gives 1.5, so wait 2 seconds.
  return std::max(1, static_cast<int>(std::ceil((1.0 - b.left) / perSecond)));
}

void RateLimiter::forgetFull(Clock::time_point now) {
  sinceSweep_ = 0;
  const double perSecond = perMinute_ / 60.0;
  for (auto it = buckets_.begin(); it != buckets_.end();) {
    const double elapsed = std::chrono::duration<double>(now - it->second.at).count();
    // A full bucket equals a new one, so dropping it loses nothing.
    if (it->second.left + elapsed * perSecond >= perMinute_) it = buckets_.erase(it);
    else ++it;
  }
}

}  // namespace ss::server
