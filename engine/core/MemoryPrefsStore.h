// PrefsStore kept only in memory: used by tests, as the mirror behind the SQLite
// store, and as the fallback when no file can be used.
#pragma once

#include "engine/core/PrefsStore.h"

#include <functional>
#include <map>
#include <variant>

namespace ss {

class MemoryPrefsStore final : public PrefsStore {
public:
    // Alternative order matches Entry::Kind.
    using Value = std::variant<int32_t, float, std::string>;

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
    const std::map<std::string, std::string, std::less<>>& notes() const { return notes_; }

    // True when key already holds exactly v; floats compare bit for bit so that
    // -0 vs +0 and NaN payloads still count as changes.
    bool holds(std::string_view key, const Value& v) const;
    void put(std::string_view key, Value v);

private:
    const Value* find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::string, std::less<>> notes_;
};

} // namespace ss
