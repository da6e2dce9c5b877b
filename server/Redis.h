// The few Redis commands the leaderboards need, over hiredis, one connection
// per caller, authenticated with a password where Redis wants one (hiredis
// 0.14, Debian 12's, has no TLS: reach a remote Redis through a TLS tunnel). Every call reports failure instead of throwing: Redis is a cache
// here, and the boards are rebuilt from PostgreSQL when it loses them.
#pragma once

#include <hiredis/hiredis.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ss::server {

class RedisClient {
 public:
  // password: sent with AUTH on each connection when not empty (never logged).
  RedisClient(std::string host, int port, std::string password = {})
      : host_(std::move(host)), port_(port), password_(std::move(password)) {}
  ~RedisClient();
  RedisClient(const RedisClient&) = delete;
  RedisClient& operator=(const RedisClient&) = delete;

  bool exists(const std::string& key, bool& out);
  // The value, or empty when the key is absent.
  bool get(const std::string& key, std::string& out);
  // The run id of the Redis process this client last reached (each start of
  // Redis has a new one); empty while it cannot be reached.
  const std::string& runId() const { return runId_; }
  bool set(const std::string& key, const std::string& value);
  bool del(const std::string& key);
  // SET key 1 NX EX seconds: true when this caller set it.
  bool claim(const std::string& key, int seconds);
  // ZADD key GT score member for each pair: a board's scores only ever rise.
  bool addHigher(const std::string& key, const std::vector<std::pair<std::int64_t, std::string>>& members);
  // Highest first: (member, score).
  bool top(const std::string& key, int count, std::vector<std::pair<std::string, std::int64_t>>& out);
  // 0-based rank from the top and the score; nullopt when the member is absent.
  bool rankOf(const std::string& key, const std::string& member, std::optional<std::pair<std::int64_t, std::int64_t>>& out);
  bool size(const std::string& key, std::int64_t& out);
  bool flushAll();  // tests only

 private:
  redisReply* command(const std::vector<std::string>& args);
  bool connect();

  std::string host_;
  int port_;
  std::string password_;
  redisContext* ctx_ = nullptr;
  std::string runId_;
};

}  // namespace ss::server
