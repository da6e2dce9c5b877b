// A small SQLite helper for the tournament back ends' own file: statements
// are always prepared and their values bound, never pasted into SQL.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/store/SqliteHandles.h"

namespace ss::tournament {

class LocalDb {
 public:
  // Opens (creating) the file with WAL and synchronous=FULL: a score is on
  // disk when the call that stored it returns. Nullopt with the reason.
  static std::optional<LocalDb> open(const std::string& path, std::string& error);

  class Query {
   public:
    Query(sqlite3* db, const char* sql);
    Query& bind(int i, std::int64_t v);
    Query& bind(int i, const std::string& v);
    Query& bindNull(int i);
    bool step();  // true while there is a row
    bool run();   // steps to the end; false on an error
    std::int64_t integer(int col) const { return sqlite3_column_int64(stmt_.get(), col); }
    bool isNull(int col) const { return sqlite3_column_type(stmt_.get(), col) == SQLITE_NULL; }
    std::string text(int col) const;
    bool ok() const { return ok_; }

   private:
    sqlite::Stmt stmt_;
    bool ok_ = true;
  };

  Query query(const char* sql) { return Query(db_.get(), sql); }
  bool exec(const char* sql);  // schema only: no values
  std::int64_t lastRowId() const { return sqlite3_last_insert_rowid(db_.get()); }
  int changes() const { return sqlite3_changes(db_.get()); }

 private:
  explicit LocalDb(sqlite::Db db) : db_(std::move(db)) {}
  sqlite::Db db_;
};

}  // namespace ss::tournament
