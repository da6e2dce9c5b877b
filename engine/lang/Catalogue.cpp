/*
 * Turns the bytes of a .mo file into a map from English text to translated forms, and answers
 * lookups from it. Reading goes through a bounds-checked reader, and a failed check abandons the
 * whole catalogue, so callers do not get a half-filled one. Singular and plural lookups share one
 * map search and treat an empty translation as missing. The pointers they return refer to strings
 * inside the catalogue and last no longer than it does.
 */
#include "engine/lang/Catalogue.h"

namespace ss::lang {

namespace {

constexpr uint32_t kMagic = 0x950412de;
// What the magic number looks like when a big-endian file is read as little-endian.
constexpr uint32_t kMagicSwapped = 0xde120495;

class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}
  std::optional<uint32_t> word(uint64_t at) const {
    if (at + 4 > bytes_.size()) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
      // For a swapped file the bytes are taken from the far end: 95 04 12 de gives de first as the
      // lowest byte, which makes 0x950412de.
      const uint32_t b = bytes_[static_cast<size_t>(at) + static_cast<size_t>(swapped_ ? 3 - i : i)];
      v |= b << (8 * i);
    }
    return v;
  }
  // The string described by the (length, offset) pair at `at`.
  std::optional<std::string_view> string(uint64_t at) const {
    auto len = word(at), off = word(at + 4);
    // The sum is made in 64 bits. In 32 bits an offset of 0xfffffff0 plus a length of 0x20 would
    // wrap to 0x10 and pass the check.
    if (!len || !off || uint64_t{*off} + *len > bytes_.size()) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + *off, *len);
  }

 private:
  std::span<const uint8_t> bytes_;
  bool swapped_;
};

// Gives at least one entry, even for empty input; "a\0b" gives "a" and "b".
std::vector<std::string> splitForms(std::string_view s) {
  std::vector<std::string> out;
  for (;;) {
    const size_t nul = s.find('\0');
    out.emplace_back(s.substr(0, nul));
    if (nul == std::string_view::npos) break;
    s.remove_prefix(nul + 1);
  }
  return out;
}

std::string keyOf(std::string_view context, std::string_view english) {
  if (context.empty()) return std::string(english);
  std::string key(context);
  key += '\x04';
  key += english;
  return key;
}

}  // namespace

std::optional<Catalogue> Catalogue::read(std::span<const uint8_t> mo) {
  // The header is seven 32-bit words. This check also makes the unchecked read of the first word
  // below valid.
  if (mo.size() < 28) return std::nullopt;
  Reader le(mo, false);
  const uint32_t magic = *le.word(0);
  if (magic != kMagic && magic != kMagicSwapped) return std::nullopt;
  Reader r(mo, magic == kMagicSwapped);
  auto count = r.word(8), originals = r.word(12), translations = r.word(16);
  if (!count || !originals || !translations) return std::nullopt;
  // An entry takes 8 bytes in each table, so a larger count cannot fit in the file.
  if (uint64_t{*count} * 8 > mo.size()) return std::nullopt;

  Catalogue cat;
  for (uint32_t i = 0; i < *count; ++i) {
    auto id = r.string(uint64_t{*originals} + uint64_t{i} * 8);
    auto text = r.string(uint64_t{*translations} + uint64_t{i} * 8);
    if (!id || !text) return std::nullopt;
    if (id->empty()) {  // the header entry
      const size_t at = text->find("Plural-Forms:");
      if (at != std::string_view::npos) {
        // 13 is the length of "Plural-Forms:".
        std::string_view line = text->substr(at + 13);
        line = line.substr(0, line.find('\n'));
        auto rule = PluralRule::parse(line);
        if (!rule) return std::nullopt;
        cat.plural_ = *rule;
      }
      continue;
    }
    // "one\0many": the key is the singular (with its context prefix).
    std::string_view key = id->substr(0, id->find('\0'));
    // If a key occurs twice, emplace keeps the first translation.
    cat.texts_.emplace(std::string(key), splitForms(*text));
  }
  // A catalogue without a Plural-Forms header keeps English's rule, as gettext does.
  return cat;
}

const std::vector<std::string>* Catalogue::forms(std::string_view context, std::string_view english) const {
  auto it = context.empty() ? texts_.find(english) : texts_.find(keyOf(context, english));
  return it == texts_.end() ? nullptr : &it->second;
}

const std::string* Catalogue::find(std::string_view context, std::string_view english) const {
  if (english.empty()) return nullptr;  // "" names the catalogue's header, never a text
  const auto* f = forms(context, english);
  if (!f || f->empty() || f->front().empty()) return nullptr;
  return &f->front();
}

const std::string* Catalogue::findPlural(std::string_view context, std::string_view one, uint64_t n) const {
  if (one.empty()) return nullptr;
  const auto* f = forms(context, one);
  if (!f) return nullptr;
  const auto form = static_cast<size_t>(plural_.formFor(n));
  // The rule may ask for a form this text does not have, such as index 2 when only two are stored.
  if (form >= f->size() || (*f)[form].empty()) return nullptr;
  return &(*f)[form];
}

}  // namespace ss::lang
