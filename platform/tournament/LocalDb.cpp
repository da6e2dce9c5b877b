/*
 * Opens a SQLite file for writing and runs prepared statements on it. A Query prepares its SQL
 * when built, takes values through bind, then is stepped row by row or run to the end. The first
 * failure clears ok_ and turns later binds and steps into no-ops, so a caller can chain them and
 * check once.
 */
#include "platform/tournament/LocalDb.h"

namespace ss::tournament {

std::optional<LocalDb> LocalDb::open(const std::string& path, std::string& error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually gives back a handle even when opening fails, so it is wrapped before rc is
  // looked at.
  sqlite::Db db(raw);
  if (rc != SQLITE_OK) {
    error = "cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory");
    return std::nullopt;
  }
  sqlite3_busy_timeout(raw, 2000);
  LocalDb out(std::move(db));
  if (!out.exec("PRAGMA journal_mode=WAL") || !out.exec("PRAGMA synchronous=FULL")) {
    error = "cannot set up " + path;
    return std::nullopt;
  }
  return out;
}

bool LocalDb::exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

LocalDb::Query::Query(sqlite3* db, const char* sql) {
  int rc = 0;
  stmt_ = sqlite::prepare(db, sql, rc);
  ok_ = rc == SQLITE_OK && stmt_;
}

LocalDb::Query& LocalDb::Query::bind(int i, std::int64_t v) {
  if (ok_) ok_ = sqlite3_bind_int64(stmt_.get(), i, v) == SQLITE_OK;
  return *this;
}

LocalDb::Query& LocalDb::Query::bind(int i, const std::string& v) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so v may be a temporary.
  if (ok_) ok_ = sqlite3_bind_text(stmt_.get(), i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT) == SQLITE_OK;
  return *this;
}

LocalDb::Query& LocalDb::Query::bindNull(int i) {
  if (ok_) ok_ = sqlite3_bind_null(stmt_.get(), i) == SQLITE_OK;
  return *this;
}

bool LocalDb::Query::step() {
  if (!ok_) return false;
  const int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  // The end of the rows and an error both return false; ok() tells them apart.
  if (rc != SQLITE_DONE) ok_ = false;
  return false;
}

bool LocalDb::Query::run() {
  while (step()) {
  }
  return ok_;
}

std::string LocalDb::Query::text(int col) const {
  const auto* p = sqlite3_column_text(stmt_.get(), col);
  // SQL NULL reads as an empty string; the byte count keeps embedded zero bytes.
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(stmt_.get(), col)))
           : std::string();
}

}  // namespace ss::tournament
