// Owning handles for SQLite connections and statements, so every exit path
// of the open sequence releases what it made.
#pragma once

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace ss::sqlite {

struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStmt {
    void operator()(sqlite3_stmt* stmt) const;
};

using Db = std::unique_ptr<sqlite3, CloseDb>;
using Stmt = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// rc receives SQLite's result code; the statement is null unless it is SQLITE_OK.
Stmt prepare(sqlite3* db, const char* sql, int& rc);

} // namespace ss::sqlite
