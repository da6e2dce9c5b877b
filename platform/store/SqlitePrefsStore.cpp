// Opening, validating and writing through the SQLite prefs file.
#include "platform/store/SqlitePrefsStore.h"

#include "platform/store/StoreFiles.h"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

namespace ss {
namespace {

// Marks the file as ours, so a foreign database at the path reads as damaged
// instead of being silently adopted.
constexpr int kApplicationId = 0x53537031; // "SSp1"
constexpr int kSchemaVersion = 1;

// Without a declared type the value column keeps exactly what was bound: a declared
// type would give it an affinity that turns strings such as "12" into numbers.
constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL CHECK(kind IN (0, 1, 2)),"
    "  value"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1397977137;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1397977137);

// Stored as the number of the kind, which is also MemoryPrefsStore::Value's index.
using Kind = PrefsStore::Entry::Kind;

struct Failure {
    bool damaged; // the file's content is bad, as opposed to the file being out of reach
    std::string why;
};

struct Opened {
    sqlite::Db db;
    sqlite::Stmt upsert;
    MemoryPrefsStore mirror;
};

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Failure sqlFailure(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {.damaged = isDamage(rc), .why = msg ? msg : sqlite3_errstr(rc)};
}

Failure damage(std::string why) { return {.damaged = true, .why = std::move(why)}; }

// Runs a single-row query and hands back its first column as an integer.
std::optional<Failure> queryInt(sqlite3* db, const char* sql, sqlite3_int64& out) {
    int rc = SQLITE_OK;
    sqlite::Stmt stmt = sqlite::prepare(db, sql, rc);
    if (!stmt) return sqlFailure(db, rc);
    rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) return sqlFailure(db, rc);
    out = sqlite3_column_int64(stmt.get(), 0);
    return std::nullopt;
}

std::string columnBytes(sqlite3_stmt* stmt, int col) {
    const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
    int n = sqlite3_column_bytes(stmt, col);
    return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// Only after the file has proved to be ours, so a file we end up setting aside
// is left as we found it. If WAL is refused (no shared memory on this file
// system) the rollback journal stays: with synchronous=FULL it is just as durable.
std::optional<Failure> makeDurable(sqlite3* db) {
    int rc = SQLITE_OK;
    sqlite::Stmt wal = sqlite::prepare(db, "PRAGMA journal_mode = WAL", rc);
    if (!wal) return sqlFailure(db, rc);
    rc = sqlite3_step(wal.get());
    if (rc != SQLITE_ROW) return sqlFailure(db, rc);
    wal.reset();

    rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqlFailure(db, rc);
    return std::nullopt;
}

std::optional<Failure> checkIntegrity(sqlite3* db) {
    int rc = SQLITE_OK;
    sqlite::Stmt check = sqlite::prepare(db, "PRAGMA quick_check", rc);
    if (!check) return sqlFailure(db, rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return sqlFailure(db, rc);
    std::string verdict = columnBytes(check.get(), 0);
    if (verdict != "ok") return damage("integrity check failed: " + verdict);
    return std::nullopt;
}

// fresh (if given) is set when the file holds nothing yet; the schema is then
// made, unless the caller only reads (fresh non-null).
std::optional<Failure> ensureSchema(sqlite3* db, bool* fresh = nullptr) {
    sqlite3_int64 objects = 0, appId = 0, version = 0;
    if (auto f = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) return f;
    if (auto f = queryInt(db, "PRAGMA application_id", appId)) return f;
    if (auto f = queryInt(db, "PRAGMA user_version", version)) return f;

    if (fresh) *fresh = objects == 0 && appId == 0 && version == 0;
    if (fresh && *fresh) return std::nullopt;
    if (objects == 0 && appId == 0 && version == 0) {
        int rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Failure f = sqlFailure(db, rc);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return f;
        }
        return std::nullopt;
    }
    if (appId != kApplicationId) return damage("it is not a prefs store (application id " + std::to_string(appId) + ")");
    if (version != kSchemaVersion) return damage("unknown schema version " + std::to_string(version));
    return std::nullopt;
}

std::optional<Failure> load(sqlite3* db, MemoryPrefsStore& mirror) {
    int rc = SQLITE_OK;
    sqlite::Stmt rows = sqlite::prepare(db, "SELECT key, kind, value FROM prefs", rc);
    // The version said ours but the table is not: the schema was tampered with.
    if (!rows) return damage("unexpected table layout: " + std::string(sqlite3_errmsg(db)));

    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* r = rows.get();
        if (sqlite3_column_type(r, 0) != SQLITE_TEXT) return damage("a key is not text");
        std::string key = columnBytes(r, 0);
        sqlite3_int64 kind = sqlite3_column_int64(r, 1);
        int type = sqlite3_column_type(r, 2);
        auto bad = [&] { return damage("malformed value for key \"" + key + "\""); };

        if (kind == static_cast<int>(Kind::Int)) {
            sqlite3_int64 v = sqlite3_column_int64(r, 2);
            if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
                v > std::numeric_limits<int32_t>::max())
                return bad();
            mirror.put(key, static_cast<int32_t>(v));
        } else if (kind == static_cast<int>(Kind::Float)) {
            // SQLite cannot hold NaN and stores it as NULL; see store().
            if (type == SQLITE_NULL) mirror.put(key, std::numeric_limits<float>::quiet_NaN());
            else if (type == SQLITE_FLOAT) mirror.put(key, static_cast<float>(sqlite3_column_double(r, 2)));
            else return bad();
        } else if (kind == static_cast<int>(Kind::String)) {
            if (type != SQLITE_TEXT) return bad();
            mirror.put(key, columnBytes(r, 2));
        } else {
            return bad();
        }
    }
    if (rc != SQLITE_DONE) return sqlFailure(db, rc);
    return std::nullopt;
}

// One attempt at opening the file at path as a healthy store.
std::optional<Failure> tryOpen(const std::string& path, Opened& out) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Db db(raw);
    if (rc != SQLITE_OK) return sqlFailure(db.get(), rc);

    sqlite3_extended_result_codes(db.get(), 1);
    // Until the file proves healthy, closing must not fold its journal into it or
    // delete the journal: a file we set aside should be exactly as we found it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another running copy of the game may hold the lock briefly; a locked file is not a damaged one.
    sqlite3_busy_timeout(db.get(), 2000);
    if (sqlite3_db_readonly(db.get(), "main") == 1) return Failure{.damaged = false, .why = "the file is read-only"};

    // The first read of the file: this is where a file of garbage is caught.
    if (auto f = checkIntegrity(db.get())) return f;
    if (auto f = ensureSchema(db.get())) return f;
    MemoryPrefsStore mirror;
    if (auto f = load(db.get(), mirror)) return f;
    if (auto f = makeDurable(db.get())) return f;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    sqlite::Stmt upsert =
        sqlite::prepare(db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", rc);
    if (!upsert) return sqlFailure(db.get(), rc);

    out = Opened{.db = std::move(db), .upsert = std::move(upsert), .mirror = std::move(mirror)};
    return std::nullopt;
}

// "file:" URI of a path, for SQLite's URI parameters.
std::string fileUri(const std::string& path, const char* params) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + params;
}

// Reads the whole store without writing to the file or next to it. A store in
// WAL mode on a read-only file system, closed cleanly, has no shared-memory
// file and none can be made; it is then read as immutable, which is what it is.
std::optional<Failure> readSnapshot(const std::string& path, MemoryPrefsStore& out) {
    std::optional<Failure> failure;
    for (const char* params : {"mode=ro", "mode=ro&immutable=1"}) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(fileUri(path, params).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite::Db db(raw);
        if (rc != SQLITE_OK) {
            failure = sqlFailure(db.get(), rc);
            continue;
        }
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), 2000);
        MemoryPrefsStore mirror;
        bool fresh = false;
        failure = checkIntegrity(db.get());
        if (!failure) failure = ensureSchema(db.get(), &fresh);
        if (!failure && !fresh) failure = load(db.get(), mirror);
        if (!failure) {
            out = std::move(mirror);
            return std::nullopt;
        }
        if (failure->damaged) return failure;
    }
    return failure;
}

constexpr const char* kMemoryOnly = "; using an in-memory store, nothing will be saved this session";
constexpr const char* kNotKept = ": playing with the saved data; changes will not be kept this session";

} // namespace

std::unique_ptr<PrefsStore> SqlitePrefsStore::open(const std::string& path, Log log) {
    auto say = [&](const std::string& line) {
        if (log) log(line);
    };

    std::string error;
    if (!storefiles::makeParentFolder(path, error)) {
        say("prefs store: cannot use " + path + " (" + error + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }

    // Plays with what the file holds, in memory, when this process cannot write it.
    auto snapshot = [&](const std::string& reason) -> std::unique_ptr<PrefsStore> {
        auto store = std::make_unique<MemoryPrefsStore>();
        if (std::optional<Failure> f = readSnapshot(path, *store)) {
            say("prefs store: " + path + " " + reason + " and cannot be read (" + f->why + ")" + kMemoryOnly);
            return std::make_unique<MemoryPrefsStore>();
        }
        say("prefs store: " + path + " " + reason + kNotKept);
        return store;
    };
    auto fileExists = [&] {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    };

    storefiles::StoreLock lock = storefiles::StoreLock::acquire(path);
    if (lock.state() == storefiles::StoreLock::State::Busy)
        return snapshot("is in use by another running copy of the game");
    if (lock.state() == storefiles::StoreLock::State::Unavailable) {
        if (fileExists()) return snapshot("cannot be written (" + lock.why() + ")");
        say("prefs store: cannot use " + path + " (" + lock.why() + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }

    Opened opened;
    std::optional<Failure> failure = tryOpen(path, opened);
    // Healthy but out of reach for writing (a read-only file or file system).
    if (failure && !failure->damaged && fileExists()) return snapshot("cannot be written (" + failure->why + ")");
    std::string moved;
    if (failure && failure->damaged) {
        std::optional<std::string> dest = storefiles::moveAside(path, error);
        if (!dest) {
            say("prefs store: " + path + " is damaged (" + failure->why + ") and could not be moved aside (" + error +
                ")" + kMemoryOnly);
            return std::make_unique<MemoryPrefsStore>();
        }
        moved = "prefs store: " + path + " is damaged (" + failure->why + "); moved it to " + *dest;
        failure = tryOpen(path, opened);
    }
    if (failure) {
        say((moved.empty() ? "prefs store: cannot use " + path : moved + " but cannot create a fresh store") + " (" +
            failure->why + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }
    if (!moved.empty()) say(moved + " and started a fresh empty store");

    return std::unique_ptr<PrefsStore>(new SqlitePrefsStore(path, std::move(log), std::move(lock), std::move(opened.db),
                                                            std::move(opened.upsert), std::move(opened.mirror)));
}

SqlitePrefsStore::SqlitePrefsStore(std::string path, Log log, storefiles::StoreLock lock, sqlite::Db db,
                                   sqlite::Stmt upsert, MemoryPrefsStore mirror)
    : path_(std::move(path)), log_(std::move(log)), lock_(std::move(lock)), db_(std::move(db)),
      upsert_(std::move(upsert)), mirror_(std::move(mirror)) {}

bool SqlitePrefsStore::hasKey(std::string_view key) const { return mirror_.hasKey(key); }
int32_t SqlitePrefsStore::getInt(std::string_view key, int32_t def) const { return mirror_.getInt(key, def); }
float SqlitePrefsStore::getFloat(std::string_view key, float def) const { return mirror_.getFloat(key, def); }
std::string SqlitePrefsStore::getString(std::string_view key, std::string_view def) const {
    return mirror_.getString(key, def);
}
std::vector<PrefsStore::Entry> SqlitePrefsStore::entries() const { return mirror_.entries(); }

void SqlitePrefsStore::setInt(std::string_view key, int32_t v) { store(key, v); }
void SqlitePrefsStore::setFloat(std::string_view key, float v) { store(key, v); }
void SqlitePrefsStore::setString(std::string_view key, std::string_view v) { store(key, std::string(v)); }

void SqlitePrefsStore::report(const std::string& line) const {
    if (log_) log_(line);
}

void SqlitePrefsStore::store(std::string_view key, MemoryPrefsStore::Value v) {
    // Settings screens re-send unchanged values; skipping them saves a disk sync each.
    if (mirror_.holds(key, v)) return;

    sqlite3_stmt* s = upsert_.get();
    // A default string_view has a null data pointer, which SQLite would bind as NULL.
    static constexpr char kEmpty[] = "";
    auto text = [&](int col, std::string_view t) {
        return sqlite3_bind_text64(s, col, t.empty() ? kEmpty : t.data(), t.size(), SQLITE_STATIC, SQLITE_UTF8);
    };
    int rc = text(1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, 2, static_cast<int>(v.index()));
    if (rc == SQLITE_OK) {
        if (const auto* i = std::get_if<int32_t>(&v)) rc = sqlite3_bind_int(s, 3, *i);
        else if (const auto* f = std::get_if<float>(&v))
            rc = std::isnan(*f) ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, *f);
        else rc = text(3, std::get<std::string>(v));
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);

    bool ok = rc == SQLITE_DONE;
    // One line per run of failures, not one per write.
    if (!ok && !writeFailing_)
        report("prefs store: cannot save \"" + std::string(key) + "\" to " + path_ + " (" + sqlite3_errmsg(db_.get()) +
               "); keeping changes in memory only until saving works again");
    writeFailing_ = !ok;

    mirror_.put(key, std::move(v));
}

} // namespace ss
