/*
 * Sends single Redis commands through hiredis and turns each reply into a bool, with an out value
 * where there is one to return. The calls that reach Redis go through command(), which connects on
 * demand and tries a second time when no reply comes; connect() also authenticates and reads the
 * run id. A false result covers both a lost connection and a reply of an unexpected type, such as
 * an error.
 */
#include "server/Redis.h"

#include <sys/time.h>

namespace ss::server {
namespace {

struct ReplyDeleter {
  void operator()(redisReply* r) const {
    if (r) freeReplyObject(r);
  }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

}  // namespace

RedisClient::~RedisClient() {
  if (ctx_) redisFree(ctx_);
}

bool RedisClient::connect() {
  if (ctx_ && ctx_->err == 0) return true;
  if (ctx_) redisFree(ctx_);
  const timeval timeout{1, 0};
  // Cleared first, so a failed attempt leaves the id empty instead of naming an earlier run.
  runId_.clear();
  ctx_ = redisConnectWithTimeout(host_.c_str(), port_, timeout);
  if (!ctx_ || ctx_->err) return false;
  redisSetTimeout(ctx_, timeout);
  if (!password_.empty()) {
    const char* argv[] = {"AUTH", password_.data()};
    const size_t lens[] = {4, password_.size()};
    Reply r(static_cast<redisReply*>(redisCommandArgv(ctx_, 2, argv, lens)));
    if (!r || r->type != REDIS_REPLY_STATUS) {
      redisFree(ctx_);
      ctx_ = nullptr;
      return false;
    }
  }
  // Which start of Redis this is: a board copy made in another is not trusted.
  Reply info(static_cast<redisReply*>(redisCommand(ctx_, "INFO server")));
  if (info && info->type == REDIS_REPLY_STRING) {
    const std::string text(info->str, info->len);
    const auto at = text.find("run_id:");
    // Skips the 7 characters of the label and stops at the line end: with the label at 100 and the
    // line end at 111, the id is 111 - 100 - 7 = 4 characters long.
    if (at != std::string::npos) runId_ = text.substr(at + 7, text.find_first_of("\r\n", at) - at - 7);
  }
  // Without a run id no board copy could be marked, so the connection counts as failed.
  if (runId_.empty()) {
    redisFree(ctx_);
    ctx_ = nullptr;
    return false;
  }
  return true;
}

redisReply* RedisClient::command(const std::vector<std::string>& args) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!connect()) return nullptr;
    std::vector<const char*> argv;
    std::vector<size_t> lens;
    for (const auto& a : args) {
      argv.push_back(a.data());
      lens.push_back(a.size());
    }
    auto* r = static_cast<redisReply*>(redisCommandArgv(ctx_, static_cast<int>(argv.size()), argv.data(), lens.data()));
    // An error reply is not null either: it is returned without a retry, and the caller checks its
    // type.
    if (r) return r;
    // A dropped connection: reconnect once (a restarted Redis is a normal event).
  }
  return nullptr;
}

bool RedisClient::exists(const std::string& key, bool& out) {
  Reply r(command({"EXISTS", key}));
  if (!r || r->type != REDIS_REPLY_INTEGER) return false;
  out = r->integer > 0;
  return true;
}

bool RedisClient::get(const std::string& key, std::string& out) {
  Reply r(command({"GET", key}));
  if (!r) return false;
  if (r->type == REDIS_REPLY_NIL) {
    out.clear();
    return true;
  }
  if (r->type != REDIS_REPLY_STRING) return false;
  out.assign(r->str, r->len);
  return true;
}

bool RedisClient::set(const std::string& key, const std::string& value) {
  Reply r(command({"SET", key, value}));
  return r && r->type == REDIS_REPLY_STATUS;
}

bool RedisClient::claim(const std::string& key, int seconds) {
  Reply r(command({"SET", key, "1", "NX", "EX", std::to_string(seconds)}));
  // NX on a taken key answers nil, so false means either already claimed or failed.
  return r && r->type == REDIS_REPLY_STATUS;
}

bool RedisClient::del(const std::string& key) {
  Reply r(command({"DEL", key}));
  return r && r->type == REDIS_REPLY_INTEGER;
}

bool RedisClient::addHigher(const std::string& key, const std::vector<std::pair<std::int64_t, std::string>>& members) {
  if (members.empty()) return true;
  // GT keeps the higher score of a known member and still adds new ones. The reply counts
  // additions, so 0 is a success too.
  std::vector<std::string> args{"ZADD", key, "GT"};
  for (const auto& [score, member] : members) {
    args.push_back(std::to_string(score));
    args.push_back(member);
  }
  Reply r(command(args));
  return r && r->type == REDIS_REPLY_INTEGER;
}

bool RedisClient::top(const std::string& key, int count, std::vector<std::pair<std::string, std::int64_t>>& out) {
  out.clear();
  // With 0 the end index below would be -1, which means the last element, and the whole set would
  // come back.
  if (count <= 0) return true;
  Reply r(command({"ZRANGE", key, "0", std::to_string(count - 1), "REV", "WITHSCORES"}));
  if (!r || r->type != REDIS_REPLY_ARRAY) return false;
  for (size_t i = 0; i + 1 < r->elements; i += 2)
    out.emplace_back(std::string(r->element[i]->str, r->element[i]->len), std::stoll(r->element[i + 1]->str));
  return true;
}

bool RedisClient::rankOf(const std::string& key, const std::string& member,
                         std::optional<std::pair<std::int64_t, std::int64_t>>& out) {
  out.reset();
  Reply rank(command({"ZREVRANK", key, member}));
  if (!rank) return false;
  if (rank->type == REDIS_REPLY_NIL) return true;
  if (rank->type != REDIS_REPLY_INTEGER) return false;
  // A second command: if the member vanishes in between, nil comes back and the call fails.
  Reply score(command({"ZSCORE", key, member}));
  if (!score || score->type != REDIS_REPLY_STRING) return false;
  out = std::pair{static_cast<std::int64_t>(rank->integer), std::stoll(score->str)};
  return true;
}

bool RedisClient::size(const std::string& key, std::int64_t& out) {
  Reply r(command({"ZCARD", key}));
  if (!r || r->type != REDIS_REPLY_INTEGER) return false;
  out = r->integer;
  return true;
}

bool RedisClient::flushAll() {
  // Empties every database of this Redis, not just the boards.
  Reply r(command({"FLUSHALL"}));
  return r && r->type == REDIS_REPLY_STATUS;
}

}  // namespace ss::server
