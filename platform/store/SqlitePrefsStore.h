// PrefsStore kept in an SQLite file. Reads come from an in-memory mirror loaded
// at open; every write goes straight through to disk before the call returns.
#pragma once

#include "engine/core/MemoryPrefsStore.h"
#include "platform/store/SqliteHandles.h"
#include "engine/core/PrefsStore.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ss {

class SqlitePrefsStore final : public PrefsStore {
public:
    using Log = std::function<void(std::string_view)>;

    // Never fails: a damaged file is moved to "<path>.corrupt-<N>" and replaced by a
    // fresh store; if no file can be used at all, the result is a MemoryPrefsStore.
    // Each such event is reported as one line to log (which may be empty).
    static std::unique_ptr<PrefsStore> open(const std::string& path, Log log);

    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;
    ~SqlitePrefsStore() override = default;

    bool hasKey(std::string_view key) const override;
    int32_t getInt(std::string_view key, int32_t def = 0) const override;
    float getFloat(std::string_view key, float def = 0.f) const override;
    std::string getString(std::string_view key, std::string_view def = "") const override;
    void setInt(std::string_view key, int32_t v) override;
    void setFloat(std::string_view key, float v) override;
    void setString(std::string_view key, std::string_view v) override;
    std::vector<Entry> entries() const override;

private:
    SqlitePrefsStore(std::string path, Log log, sqlite::Db db, sqlite::Stmt upsert, MemoryPrefsStore mirror);

    void store(std::string_view key, MemoryPrefsStore::Value v);
    void report(const std::string& line) const;

    std::string path_;
    Log log_;
    sqlite::Db db_; // declared before upsert_ so the statement is finalized first
    sqlite::Stmt upsert_;
    MemoryPrefsStore mirror_;
    bool writeFailing_ = false;
};

} // namespace ss
