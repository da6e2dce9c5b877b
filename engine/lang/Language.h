// The language the game speaks: the shipped languages, the one in use, and
// the system's preference. One language for the whole process (like the
// player's own phone); English until another is selected.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ss::lang {

class Catalogue;

struct LanguageInfo {
  std::string_view code;       // "en", "pt_BR", "pseudo"
  std::string_view name;       // in the language itself: "Español"
  std::string_view numberTag;  // the locale whose digits and separators numbers use ("pt-BR")
};

// The languages the game ships, English first, the pseudo-language last.
std::span<const LanguageInfo> languages();
const LanguageInfo* find(std::string_view code);
// The test language: every text longer, with accented letters.
inline constexpr std::string_view kPseudo = "pseudo";
inline constexpr std::string_view kEnglish = "en";

// Switches every later lookup to that language; false (and nothing changes)
// when the game does not ship it.
bool select(std::string_view code);
const LanguageInfo& current();
// Counts the switches: a text made before can tell it may be stale.
uint64_t revision();
// The catalogue of the language in use; null for English and the pseudo-language.
const Catalogue* catalogue();

// The first of the given locale names ("de_DE.UTF-8", "pt-BR", "fr") that
// names a shipped language, by its code or by its language alone ("es_MX" is
// "es", any Portuguese "pt_BR"); "" when none does ("C" and "POSIX" never do).
std::string bestMatch(std::span<const std::string> localeNames);
// The player's system languages in order of preference: LC_ALL, LC_MESSAGES
// and LANG on the desktop (the first one set decides, as the C library has
// it), navigator.languages in the browser.
std::vector<std::string> systemPreferences();

}  // namespace ss::lang
