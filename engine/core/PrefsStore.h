// The game's persistent key-value store: settings, progress and unlocks, each
// under a string key holding one int, float or string.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ss {

class PrefsStore {
public:
    struct Entry {
        enum class Kind { Int, Float, String };

        std::string key;
        Kind kind = Kind::Int;
        // Only the member matching kind is meaningful.
        int32_t i = 0;
        float f = 0.f;
        std::string s;

        bool operator==(const Entry&) const = default;
    };

    virtual ~PrefsStore() = default;

    virtual bool hasKey(std::string_view key) const = 0;

    // Getters return def when the key is absent or holds another kind.
    virtual int32_t getInt(std::string_view key, int32_t def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0.f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def = "") const = 0;

    // A setter replaces whatever the key held, whatever its kind; later reads see it at once.
    virtual void setInt(std::string_view key, int32_t v) = 0;
    virtual void setFloat(std::string_view key, float v) = 0;
    virtual void setString(std::string_view key, std::string_view v) = 0;

    // Every key, sorted by key bytes.
    virtual std::vector<Entry> entries() const = 0;

    // Notes the game leaves itself about work that must follow an event even
    // across a crash (a finished match whose score is still to be entered).
    // Kept beside the keys and written with them, but never listed by entries().
    // An empty text removes the note.
    virtual std::optional<std::string> note(std::string_view /*name*/) const { return std::nullopt; }
    virtual void setNote(std::string_view /*name*/, std::string_view /*text*/) {}

    // Several writes that belong to one event (coins paid and the item bought)
    // reach the file together or not at all: while a Batch lives, writes are
    // seen by reads at once but saved only when the outermost Batch ends.
    class Batch {
    public:
        explicit Batch(PrefsStore& store) : store_(store) { store_.beginBatch(); }
        ~Batch() { store_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefsStore& store_;
    };

    // True while some change has not reached the file (a write failed: a full
    // disk, a lock held by another program). Such changes stay in memory and
    // are tried again at every later save and at every retrySaving().
    virtual bool hasUnsavedChanges() const { return false; }
    // Tries once more to save what waits; true when nothing waits any more.
    virtual bool retrySaving() { return true; }

protected:
    virtual void beginBatch() {}
    virtual void endBatch() {}

    PrefsStore() = default;
    PrefsStore(const PrefsStore&) = default;
    PrefsStore& operator=(const PrefsStore&) = default;
};

} // namespace ss
