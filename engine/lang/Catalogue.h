// One language's texts, read from a compiled gettext catalogue (the .mo file
// msgfmt writes, embedded in the binary): each English text with its
// translation, or its translations by plural form, and the language's plural
// rule from the catalogue's header.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/lang/PluralRule.h"

namespace ss::lang {

class Catalogue {
 public:
  // Reads a .mo file's bytes (either byte order). Nullopt when the file is
  // damaged: a wrong magic number, a table or string outside the file, a
  // header without a usable plural rule.
  static std::optional<Catalogue> read(std::span<const uint8_t> mo);

  // The translation of a text (with its context, "" for none); null when the
  // catalogue lacks it or leaves it empty.
  const std::string* find(std::string_view context, std::string_view english) const;
  // The form of a plural text for a count; null when missing.
  const std::string* findPlural(std::string_view context, std::string_view one, uint64_t n) const;

  const PluralRule& plural() const { return plural_; }
  size_t size() const { return texts_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  const std::vector<std::string>* forms(std::string_view context, std::string_view english) const;

  // Key: "context\x04english" (gettext's own joining) or "english"; value:
  // the translation's forms (one for a text without plurals).
  std::unordered_map<std::string, std::vector<std::string>, Hash, std::equal_to<>> texts_;
  PluralRule plural_;
};

}  // namespace ss::lang
