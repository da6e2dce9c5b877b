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
    "CREATE TABLE notes(name TEXT PRIMARY KEY NOT NULL, text TEXT NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1397977137;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1397977137);
// Stores of the first builds have no notes table; it is added when one is opened for writing.
constexpr const char* kCreateNotes =
    "CREATE TABLE IF NOT EXISTS notes(name TEXT PRIMARY KEY NOT NULL, text TEXT NOT NULL) WITHOUT ROWID";

// Stored as the number of the kind, which is also MemoryPrefsStore::Value's index.
using Kind = PrefsStore::Entry::Kind;

struct Failure {
    enum class Kind {
        Unreachable, // the file is fine as far as we know but cannot be used now (read-only, locked)
        Damaged,     // its content is bad: it is set aside and replaced
        Foreign,     // another program's database: never ours to replace
        Newer,       // a store of a newer build: read, never written
    };
    Kind kind = Kind::Unreachable;
    std::string why;
    bool damaged() const { return kind == Kind::Damaged; }
};

struct Opened {
    sqlite::Db db;
    sqlite::Stmt upsert, putNote, dropNote;
    MemoryPrefsStore mirror;
};

using Say = std::function<void(const std::string&)>;

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Failure sqlFailure(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return {.kind = isDamage(rc) ? Failure::Kind::Damaged : Failure::Kind::Unreachable,
            .why = msg ? msg : sqlite3_errstr(rc)};
}

Failure damage(std::string why) { return {.kind = Failure::Kind::Damaged, .why = std::move(why)}; }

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
    if (appId != kApplicationId)
        return Failure{.kind = Failure::Kind::Foreign,
                       .why = "it is another program's database, not a store of this game (application id " +
                              std::to_string(appId) + ")"};
    if (version > kSchemaVersion)
        return Failure{.kind = Failure::Kind::Newer,
                       .why = "it was written by a newer version of the game (store version " + std::to_string(version) +
                              ")"};
    if (version != kSchemaVersion) return damage("unknown store version " + std::to_string(version));
    return std::nullopt;
}

bool hasTable(sqlite3* db, const char* name) {
    int rc = SQLITE_OK;
    sqlite::Stmt q = sqlite::prepare(db, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1", rc);
    if (!q) return false;
    sqlite3_bind_text(q.get(), 1, name, -1, SQLITE_STATIC);
    return sqlite3_step(q.get()) == SQLITE_ROW;
}

// A value of the wrong kind or out of range (a hand-edited or damaged row) is
// left out, so the key reads as its default, with one line to say; every
// other key is kept. The row itself stays until the key is next written.
std::optional<Failure> load(sqlite3* db, MemoryPrefsStore& mirror, const Say& say) {
    int rc = SQLITE_OK;
    sqlite::Stmt rows = sqlite::prepare(db, "SELECT key, kind, value FROM prefs", rc);
    // The version said ours but the table is not: the schema was tampered with.
    if (!rows) return damage("unexpected table layout: " + std::string(sqlite3_errmsg(db)));

    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* r = rows.get();
        if (sqlite3_column_type(r, 0) != SQLITE_TEXT) {
            say("prefs store: a key that is not text was left out");
            continue;
        }
        std::string key = columnBytes(r, 0);
        sqlite3_int64 kind = sqlite3_column_int64(r, 1);
        int type = sqlite3_column_type(r, 2);
        auto bad = [&] {
            // Shown short and printable: the value may be anything.
            std::string shown = columnBytes(r, 2);
            if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
            for (char& ch : shown)
                if (static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) >= 0x7f) ch = '?';
            say("prefs store: \"" + key + "\" holds a value this game cannot use ('" + shown +
                "'); reading it as its default, every other key kept");
        };

        if (kind == static_cast<int>(Kind::Int)) {
            sqlite3_int64 v = sqlite3_column_int64(r, 2);
            if (type != SQLITE_INTEGER || v < std::numeric_limits<int32_t>::min() ||
                v > std::numeric_limits<int32_t>::max())
                bad();
            else
                mirror.put(key, static_cast<int32_t>(v));
        } else if (kind == static_cast<int>(Kind::Float)) {
            // SQLite cannot hold NaN and stores it as NULL; see save().
            if (type == SQLITE_NULL) mirror.put(key, std::numeric_limits<float>::quiet_NaN());
            else if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
                mirror.put(key, static_cast<float>(sqlite3_column_double(r, 2)));
            else bad();
        } else if (kind == static_cast<int>(Kind::String)) {
            if (type != SQLITE_TEXT) bad();
            else mirror.put(key, columnBytes(r, 2));
        } else {
            bad();
        }
    }
    if (rc != SQLITE_DONE) return sqlFailure(db, rc);

    if (!hasTable(db, "notes")) return std::nullopt;
    sqlite::Stmt notes = sqlite::prepare(db, "SELECT name, text FROM notes", rc);
    if (!notes) return std::nullopt;
    while ((rc = sqlite3_step(notes.get())) == SQLITE_ROW)
        mirror.setNote(columnBytes(notes.get(), 0), columnBytes(notes.get(), 1));
    if (rc != SQLITE_DONE) return sqlFailure(db, rc);
    return std::nullopt;
}

// One attempt at opening the file at path as a healthy store.
std::optional<Failure> tryOpen(const std::string& path, Opened& out, const Say& say) {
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
    if (sqlite3_db_readonly(db.get(), "main") == 1)
        return Failure{.kind = Failure::Kind::Unreachable, .why = "the file is read-only"};

    // The first read of the file: this is where a file of garbage is caught.
    if (auto f = checkIntegrity(db.get())) return f;
    if (auto f = ensureSchema(db.get())) return f;
    // Lines about left-out values wait until the file is known to be used.
    std::vector<std::string> lines;
    MemoryPrefsStore mirror;
    if (auto f = load(db.get(), mirror, [&](const std::string& l) { lines.push_back(l); })) return f;
    if (auto f = makeDurable(db.get())) return f;
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    rc = sqlite3_exec(db.get(), kCreateNotes, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqlFailure(db.get(), rc);

    sqlite::Stmt upsert =
        sqlite::prepare(db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", rc);
    if (!upsert) return sqlFailure(db.get(), rc);
    sqlite::Stmt putNote = sqlite::prepare(db.get(), "INSERT OR REPLACE INTO notes(name, text) VALUES(?1, ?2)", rc);
    if (!putNote) return sqlFailure(db.get(), rc);
    sqlite::Stmt dropNote = sqlite::prepare(db.get(), "DELETE FROM notes WHERE name = ?1", rc);
    if (!dropNote) return sqlFailure(db.get(), rc);

    for (const std::string& l : lines) say(l);
    out = Opened{.db = std::move(db),
                 .upsert = std::move(upsert),
                 .putNote = std::move(putNote),
                 .dropNote = std::move(dropNote),
                 .mirror = std::move(mirror)};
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
std::optional<Failure> readSnapshotOnce(const std::string& path, const char* params, MemoryPrefsStore& out,
                                        const Say& say) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(fileUri(path, params).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite::Db db(raw);
    if (rc != SQLITE_OK) return sqlFailure(db.get(), rc);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), 2000);
    if (std::optional<Failure> failure = checkIntegrity(db.get())) return failure;
    bool fresh = false;
    std::optional<Failure> failure = ensureSchema(db.get(), &fresh);
    // A newer build's store is read as far as its layout is still ours.
    if (failure && failure->kind != Failure::Kind::Newer) return failure;
    MemoryPrefsStore mirror;
    if (!fresh) {
        if (std::optional<Failure> loadFailure = load(db.get(), mirror, say)) return loadFailure;
    }
    out = std::move(mirror);
    return std::nullopt;
}

// Reads the whole store without writing to the file or next to it. A store in
// WAL mode on a read-only file system, closed cleanly, has no shared-memory
// file and none can be made; it is then read as immutable, which is what it is.
std::optional<Failure> readSnapshot(const std::string& path, MemoryPrefsStore& out, const Say& say) {
    std::optional<Failure> failure = readSnapshotOnce(path, "mode=ro", out, say);
    if (failure && failure->kind == Failure::Kind::Unreachable)
        failure = readSnapshotOnce(path, "mode=ro&immutable=1", out, say);
    return failure;
}

constexpr const char* kMemoryOnly = "; using an in-memory store, nothing will be saved this session";
constexpr const char* kNotKept = ": playing with the saved data; changes will not be kept this session";

} // namespace

std::unique_ptr<PrefsStore> SqlitePrefsStore::open(const std::string& path, Log log) {
    Say say = [&](const std::string& line) {
        if (log) log(line);
    };

    if (std::optional<std::string> why = storefiles::notAStoreFile(path)) {
        say("prefs store: cannot use " + path + " (" + *why + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }
    std::string error;
    if (!storefiles::makeParentFolder(path, error)) {
        say("prefs store: cannot use " + path + " (" + error + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }

    // Plays with what the file holds, in memory, when this process cannot write it.
    auto snapshot = [&](const std::string& reason) -> std::unique_ptr<PrefsStore> {
        auto store = std::make_unique<MemoryPrefsStore>();
        std::vector<std::string> lines;
        if (std::optional<Failure> f = readSnapshot(path, *store, [&](const std::string& l) { lines.push_back(l); })) {
            say("prefs store: " + path + " " + reason + " and cannot be read (" + f->why + ")" + kMemoryOnly);
            return std::make_unique<MemoryPrefsStore>();
        }
        say("prefs store: " + path + " " + reason + kNotKept);
        for (const std::string& l : lines) say(l);
        return store;
    };
    auto fileExists = [&] {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    };

    storefiles::StoreLock lock = storefiles::StoreLock::acquire(path);
    if (lock.state() == storefiles::StoreLock::State::Busy)
        return snapshot("is in use by another running copy of the game");
    if (lock.state() == storefiles::StoreLock::State::NotAFile) {
        say("prefs store: cannot use " + path + " (" + lock.why() + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }
    if (lock.state() == storefiles::StoreLock::State::Unavailable) {
        if (fileExists()) return snapshot("cannot be written (" + lock.why() + ")");
        say("prefs store: cannot use " + path + " (" + lock.why() + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }

    Opened opened;
    std::optional<Failure> failure = tryOpen(path, opened, say);
    if (failure && failure->kind == Failure::Kind::Foreign) {
        say("prefs store: will not use " + path + " (" + failure->why + "); it is left as it is" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }
    if (failure && failure->kind == Failure::Kind::Newer) return snapshot("cannot be written (" + failure->why + ")");
    // Healthy but out of reach for writing (a read-only file or file system).
    if (failure && !failure->damaged() && fileExists()) return snapshot("cannot be written (" + failure->why + ")");
    std::string moved;
    if (failure && failure->damaged()) {
        std::optional<std::string> dest = storefiles::moveAside(path, error);
        if (!dest) {
            say("prefs store: " + path + " is damaged (" + failure->why + ") and could not be moved aside (" + error +
                ")" + kMemoryOnly);
            return std::make_unique<MemoryPrefsStore>();
        }
        moved = "prefs store: " + path + " is damaged (" + failure->why + "); moved it to " + *dest;
        // The lock went with the damaged file: the fresh one is locked anew.
        lock = storefiles::StoreLock::acquire(path);
        if (lock.state() != storefiles::StoreLock::State::Held &&
            lock.state() != storefiles::StoreLock::State::Unsupported) {
            say(moved + " but cannot lock a fresh store (" + lock.why() + ")" + kMemoryOnly);
            return std::make_unique<MemoryPrefsStore>();
        }
        failure = tryOpen(path, opened, say);
    }
    if (failure) {
        say((moved.empty() ? "prefs store: cannot use " + path : moved + " but cannot create a fresh store") + " (" +
            failure->why + ")" + kMemoryOnly);
        return std::make_unique<MemoryPrefsStore>();
    }
    if (!moved.empty()) say(moved + " and started a fresh empty store");

    return std::unique_ptr<PrefsStore>(new SqlitePrefsStore(path, std::move(log), std::move(lock), std::move(opened.db),
                                                            std::move(opened.upsert), std::move(opened.putNote),
                                                            std::move(opened.dropNote), std::move(opened.mirror)));
}

std::optional<std::string> SqlitePrefsStore::refusal(const std::string& path) {
    if (std::optional<std::string> why = storefiles::notAStoreFile(path)) return why;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    // Read without writing anything, not even a journal: a file that turns out
    // not to be ours is left exactly as it was.
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(fileUri(path, "mode=ro&immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    sqlite::Db db(raw);
    if (rc != SQLITE_OK) return std::nullopt; // out of reach: open() says what it can
    sqlite3_int64 objects = 0, appId = 0;
    if (queryInt(db.get(), "SELECT count(*) FROM sqlite_schema", objects) ||
        queryInt(db.get(), "PRAGMA application_id", appId))
        return std::nullopt; // not a database at all: a damaged store, set aside by open()
    if (objects > 0 && appId != kApplicationId)
        return "it is another program's database (application id " + std::to_string(appId) +
               "), not a store of this game";
    return std::nullopt;
}

SqlitePrefsStore::SqlitePrefsStore(std::string path, Log log, storefiles::StoreLock lock, sqlite::Db db,
                                   sqlite::Stmt upsert, sqlite::Stmt putNote, sqlite::Stmt dropNote,
                                   MemoryPrefsStore mirror)
    : path_(std::move(path)), log_(std::move(log)), lock_(std::move(lock)), db_(std::move(db)),
      upsert_(std::move(upsert)), putNote_(std::move(putNote)), dropNote_(std::move(dropNote)),
      mirror_(std::move(mirror)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
    if (!unsaved_.empty() || !unsavedNotes_.empty()) save(true);
}

bool SqlitePrefsStore::hasKey(std::string_view key) const { return mirror_.hasKey(key); }
int32_t SqlitePrefsStore::getInt(std::string_view key, int32_t def) const { return mirror_.getInt(key, def); }
float SqlitePrefsStore::getFloat(std::string_view key, float def) const { return mirror_.getFloat(key, def); }
std::string SqlitePrefsStore::getString(std::string_view key, std::string_view def) const {
    return mirror_.getString(key, def);
}
std::vector<PrefsStore::Entry> SqlitePrefsStore::entries() const { return mirror_.entries(); }
std::optional<std::string> SqlitePrefsStore::note(std::string_view name) const { return mirror_.note(name); }

void SqlitePrefsStore::setInt(std::string_view key, int32_t v) { store(key, v); }
void SqlitePrefsStore::setFloat(std::string_view key, float v) { store(key, v); }
void SqlitePrefsStore::setString(std::string_view key, std::string_view v) { store(key, std::string(v)); }

void SqlitePrefsStore::setNote(std::string_view name, std::string_view text) {
    if (mirror_.note(name).value_or(std::string()) == text) return;
    mirror_.setNote(name, text);
    unsavedNotes_.insert_or_assign(std::string(name), std::string(text));
    if (batchDepth_ == 0) save(false);
}

void SqlitePrefsStore::beginBatch() { ++batchDepth_; }

void SqlitePrefsStore::endBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) save(false);
}

bool SqlitePrefsStore::retrySaving() {
    if (unsaved_.empty() && unsavedNotes_.empty()) return true;
    if (batchDepth_ > 0) return false;
    return save(true);
}

void SqlitePrefsStore::report(const std::string& line) const {
    if (log_) log_(line);
}

void SqlitePrefsStore::store(std::string_view key, MemoryPrefsStore::Value v) {
    // Settings screens re-send unchanged values; skipping them saves a disk sync each.
    if (mirror_.holds(key, v)) return;
    mirror_.put(key, v);
    unsaved_.insert_or_assign(std::string(key), std::move(v));
    if (batchDepth_ == 0) save(false);
}

int SqlitePrefsStore::writeRow(std::string_view key, const MemoryPrefsStore::Value& v) {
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
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int SqlitePrefsStore::writeNote(const std::string& name, const std::string& text) {
    sqlite3_stmt* s = text.empty() ? dropNote_.get() : putNote_.get();
    int rc = sqlite3_bind_text64(s, 1, name.data(), name.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK && !text.empty())
        rc = sqlite3_bind_text64(s, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqlitePrefsStore::save(bool retry) {
    if (unsaved_.empty() && unsavedNotes_.empty()) return true;
    sqlite3* db = db_.get();
    // A retry between frames must not hold up the game while another program
    // keeps the file locked; the save of an event may wait a little.
    sqlite3_busy_timeout(db, retry ? 50 : 2000);
    // Everything waiting goes in one transaction: the keys of one event (and
    // whatever failed before) are on disk together or not at all.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = unsaved_.begin(); rc == SQLITE_OK && it != unsaved_.end(); ++it) rc = writeRow(it->first, it->second);
    for (auto it = unsavedNotes_.begin(); rc == SQLITE_OK && it != unsavedNotes_.end(); ++it)
        rc = writeNote(it->first, it->second);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const std::string why = rc == SQLITE_OK ? std::string() : sqlite3_errmsg(db);
    if (rc != SQLITE_OK && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);

    if (rc != SQLITE_OK) {
        // One line per run of failures, not one per write.
        if (!writeFailing_) {
            std::string keys;
            for (const auto& [key, v] : unsaved_) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
            if (keys.empty()) keys = "a note";
            report("prefs store: cannot save " + keys + " to " + path_ + " (" + why +
                   "); keeping changes in memory and trying again until saving works");
        }
        writeFailing_ = true;
        return false;
    }
    unsaved_.clear();
    unsavedNotes_.clear();
    if (writeFailing_) report("prefs store: saving to " + path_ + " works again; every waiting change is saved");
    writeFailing_ = false;
    return true;
}

} // namespace ss
