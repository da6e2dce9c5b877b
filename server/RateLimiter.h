// How often one key (a player's token, a client's address) may write: a
// bucket per key that holds up to `perMinute` requests and refills at
// `perMinute` a minute, so a burst of a minute's worth passes and then one
// request every 60/perMinute seconds. Full buckets are forgotten, so the
// table holds only the keys that wrote lately. Per process: behind a balancer
// of N API processes a key may reach up to N times the rate.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ss::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RateLimiter(double perMinute) : perMinute_(perMinute) {}

  // 0 when the request may go ahead (and is counted); otherwise the whole
  // seconds until it would (for Retry-After). A rate of 0 or less never limits.
  int take(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double left;
    Clock::time_point at;
  };
  void forgetFull(Clock::time_point now);

  double perMinute_;
  std::mutex m_;
  std::unordered_map<std::string, Bucket> buckets_;
  std::size_t sinceSweep_ = 0;
};

}  // namespace ss::server
