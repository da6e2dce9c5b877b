// In-memory PrefsStore: an ordered map, so entries() comes out sorted for free.
#include "engine/core/MemoryPrefsStore.h"

#include <bit>

namespace ss {

// The pointer leads into the map's own value, so the getters copy from it before returning.
const MemoryPrefsStore::Value* MemoryPrefsStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPrefsStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

// A value of another type counts as absent and is not converted: with 2.0f stored, getInt(key, 7)
// gives 7. The other getters follow the same rule.
int32_t MemoryPrefsStore::getInt(std::string_view key, int32_t def) const {
    const Value* v = find(key);
    const auto* i = v ? std::get_if<int32_t>(v) : nullptr;
    return i ? *i : def;
}

float MemoryPrefsStore::getFloat(std::string_view key, float def) const {
    const Value* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string MemoryPrefsStore::getString(std::string_view key, std::string_view def) const {
    const Value* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

void MemoryPrefsStore::setInt(std::string_view key, int32_t v) { put(key, v); }
void MemoryPrefsStore::setFloat(std::string_view key, float v) { put(key, v); }
void MemoryPrefsStore::setString(std::string_view key, std::string_view v) { put(key, std::string(v)); }

// Type and value must both match: a stored int 1 does not hold float 1.
bool MemoryPrefsStore::holds(std::string_view key, const Value& v) const {
    const Value* cur = find(key);
    if (!cur || cur->index() != v.index()) return false;
    // Floats are compared by their bits, so a NaN matches an identical NaN, and 0.0 differs from
    // -0.0.
    if (const auto* f = std::get_if<float>(cur))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(v));
    return *cur == v;
}

// Overwriting replaces the type along with the value, so after setFloat on an int key, getInt
// gives its default.
void MemoryPrefsStore::put(std::string_view key, Value v) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(v));
    else
        it->second = std::move(v);
}

std::optional<std::string> MemoryPrefsStore::note(std::string_view name) const {
    auto it = notes_.find(name);
    if (it == notes_.end()) return std::nullopt;
    return it->second;
}

// Empty text removes the note, so note() then answers nullopt instead of an empty string.
void MemoryPrefsStore::setNote(std::string_view name, std::string_view text) {
    auto it = notes_.find(name);
    if (text.empty()) {
        if (it != notes_.end()) notes_.erase(it);
    } else if (it == notes_.end()) {
        notes_.emplace(std::string(name), std::string(text));
    } else {
        it->second = std::string(text);
    }
}

std::vector<PrefsStore::Entry> MemoryPrefsStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, v] : values_) {
        // The kind is the variant's index, so Entry::Kind must list its types in the same order as
        // Value; reordering only one would mislabel entries.
        Entry e{.key = key, .kind = static_cast<Entry::Kind>(v.index())};
        if (const auto* i = std::get_if<int32_t>(&v)) e.i = *i;
        else if (const auto* f = std::get_if<float>(&v)) e.f = *f;
        else e.s = std::get<std::string>(v);
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace ss
