// PrefsStore kept in an SQLite file. Reads come from an in-memory mirror loaded
// at open; every write goes through to disk before the call returns, in one
// transaction with the other writes of its batch. A write that fails (a full
// disk, a file locked by another program) stays in memory and is tried again
// with the next write and at each retrySaving().
// One running copy of the game writes the store at a time; another copy, or a
// store that cannot be written (a read-only file system), plays with the saved
// data in memory and says once that its changes will not be kept.
#pragma once

#include "engine/core/MemoryPrefsStore.h"
#include "platform/store/SqliteHandles.h"
#include "platform/store/StoreFiles.h"
#include "engine/core/PrefsStore.h"

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <string_view>

namespace ss {

class SqlitePrefsStore final : public PrefsStore {
public:
    using Log = std::function<void(std::string_view)>;

    // Never fails: a damaged file is moved to "<path>.corrupt-<N>" and replaced by a
    // fresh store. A file this process cannot write (read-only, held by another
    // running copy of the game, or made by a newer build) is read into a
    // MemoryPrefsStore; if no file can be used at all (another program's
    // database, a folder, a pipe), the result is an empty MemoryPrefsStore and
    // the file is left alone. A value that cannot be used reads as its key's
    // default, every other key kept. Each such event is reported as one line to
    // log (which may be empty).
    static std::unique_ptr<PrefsStore> open(const std::string& path, Log log);

    // Why a path the player named must not be used as a store at all (it is not
    // a regular file, or it is another program's database), without touching it.
    static std::optional<std::string> refusal(const std::string& path);

    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;
    // Tries a last time to save what waits.
    ~SqlitePrefsStore() override;

    bool hasKey(std::string_view key) const override;
    int32_t getInt(std::string_view key, int32_t def = 0) const override;
    float getFloat(std::string_view key, float def = 0.f) const override;
    std::string getString(std::string_view key, std::string_view def = "") const override;
    void setInt(std::string_view key, int32_t v) override;
    void setFloat(std::string_view key, float v) override;
    void setString(std::string_view key, std::string_view v) override;
    std::vector<Entry> entries() const override;
    std::optional<std::string> note(std::string_view name) const override;
    void setNote(std::string_view name, std::string_view text) override;
    bool hasUnsavedChanges() const override { return !unsaved_.empty() || !unsavedNotes_.empty(); }
    bool retrySaving() override;

private:
    SqlitePrefsStore(std::string path, Log log, storefiles::StoreLock lock, sqlite::Db db, sqlite::Stmt upsert,
                     sqlite::Stmt putNote, sqlite::Stmt dropNote, MemoryPrefsStore mirror);

    void beginBatch() override;
    void endBatch() override;
    void store(std::string_view key, MemoryPrefsStore::Value v);
    bool save(bool retry);
    int writeRow(std::string_view key, const MemoryPrefsStore::Value& v);
    int writeNote(const std::string& name, const std::string& text);
    void report(const std::string& line) const;

    std::string path_;
    Log log_;
    storefiles::StoreLock lock_; // released after the connection closes
    sqlite::Db db_; // declared before upsert_ so the statement is finalized first
    sqlite::Stmt upsert_, putNote_, dropNote_;
    MemoryPrefsStore mirror_;
    // Written in memory but not yet on disk; an empty note text removes the note.
    std::map<std::string, MemoryPrefsStore::Value, std::less<>> unsaved_;
    std::map<std::string, std::string, std::less<>> unsavedNotes_;
    int batchDepth_ = 0;
    bool writeFailing_ = false;
};

} // namespace ss
