// Owning handles for SQLite connections and statements.
#include "platform/store/SqliteHandles.h"

#include <sqlite3.h>

namespace ss::sqlite {

// close_v2 rather than close: it never fails on statements still pending.
void CloseDb::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void FinalizeStmt::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

Stmt prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Stmt stmt(raw);
    if (rc != SQLITE_OK) stmt.reset();
    return stmt;
}

} // namespace ss::sqlite
