/*
 * Keeps the process-wide language choice and the catalogues loaded for it in one shared state.
 * Selecting a language looks it up in the table, loads its catalogue on first use, publishes both
 * through atomics and raises the revision; readers then need no lock. Locale names from the system
 * are matched against the same table to find a code that can be selected.
 */
#include "engine/lang/Language.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/lang/Catalogue.h"
#include "engine/lang/ShippedCatalogues.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace ss::lang {

namespace {

// English has to stay first, because the state starts out pointing at entry 0. Entries are
// compared by address when the language changes.
constexpr std::array<LanguageInfo, 11> kLanguages{{
    {"en", "English", "en"},
    {"es", "Español", "es"},
    {"pt_BR", "Português (Brasil)", "pt-BR"},
    {"fr", "Français", "fr"},
    {"de", "Deutsch", "de"},
    {"it", "Italiano", "it"},
    {"pl", "Polski", "pl"},
    {"tr", "Türkçe", "tr"},
    {"id", "Bahasa Indonesia", "id"},
    {"ru", "Русский", "ru"},
    {kPseudo, "Pseudo", "en"},
}};

struct State {
  std::mutex mutex;  // guards `loaded`
  std::map<std::string, std::unique_ptr<Catalogue>, std::less<>> loaded;
  std::atomic<const LanguageInfo*> current{&kLanguages[0]};
  std::atomic<const Catalogue*> catalogue{nullptr};
  std::atomic<uint64_t> revision{0};
};

State& state() {
  // Built on first use, so it is ready even for calls made during static initialisation.
  static State s;
  return s;
}

// Parses a language's built-in catalogue once; kept for the whole run, so a
// text looked up before a switch stays valid.
const Catalogue* load(std::string_view code) {
  State& s = state();
  // Held while parsing too, so two threads asking for the same language do not both parse it.
  std::lock_guard lock(s.mutex);
  if (auto it = s.loaded.find(code); it != s.loaded.end()) return it->second.get();
  std::unique_ptr<Catalogue> made;
  if (auto bytes = shippedCatalogue(code); !bytes.empty()) {
    if (auto cat = Catalogue::read(bytes)) made = std::make_unique<Catalogue>(std::move(*cat));
    else log::error("lang: the built-in catalogue for " + std::string(code) + " is damaged; texts stay English");
  }
  // Taken before the move below empties `made`. A null result is stored as well, so a damaged
  // catalogue is parsed and logged only once.
  const Catalogue* out = made.get();
  s.loaded.emplace(std::string(code), std::move(made));
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::span<const LanguageInfo> languages() { return kLanguages; }

const LanguageInfo* find(std::string_view code) {
  for (const LanguageInfo& l : kLanguages)
    if (l.code == code) return &l;
  return nullptr;
}

bool select(std::string_view code) {
  const LanguageInfo* info = find(code);
  if (!info) return false;
  State& s = state();
  const bool real = info->code != kEnglish && info->code != kPseudo;
  // Stored before the revision rises, so a reader who sees the new number also finds the new
  // catalogue.
  s.catalogue.store(real ? load(info->code) : nullptr);
  // Selecting the language already in use leaves the revision alone, so texts are not rebuilt for
  // nothing.
  if (s.current.exchange(info) != info) s.revision.fetch_add(1);
  return true;
}

const LanguageInfo& current() { return *state().current.load(); }
uint64_t revision() { return state().revision.load(); }
const Catalogue* catalogue() { return state().catalogue.load(); }

std::string bestMatch(std::span<const std::string> localeNames) {
  for (const std::string& raw : localeNames) {
    // "pt_BR.UTF-8@euro" -> "pt_br"; "pt-BR" -> "pt_br".
    std::string name = lower(raw.substr(0, raw.find_first_of(".@")));
    for (char& c : name)
      if (c == '-') c = '_';
    // Skipped rather than ending the search, so a later name can still match.
    if (name.empty() || name == "c" || name == "posix") continue;
    const std::string language = name.substr(0, name.find('_'));
    for (const LanguageInfo& l : kLanguages) {
      if (l.code == kPseudo) continue;
      const std::string code = lower(l.code);
      // "es_MX" matches through its language "es"; "pt_PT" matches because "pt_BR" cut at the
      // underscore is "pt". The first hit in table order wins, which relies on each language
      // having a single entry.
      if (code == name || code == language || code.substr(0, code.find('_')) == language) return std::string(l.code);
    }
  }
  return "";
}

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(char*, ss_navigator_languages, (), {
  var list = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language || ""];
  return allocateUTF8(list.join("\n"));
});
// clang-format on

std::vector<std::string> systemPreferences() {
  char* joined = ss_navigator_languages();
  std::vector<std::string> out;
  std::string_view rest(joined ? joined : "");
  while (!rest.empty()) {
    const size_t nl = rest.find('\n');
    out.emplace_back(rest.substr(0, nl));
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  // `rest` points into this buffer, so it is freed only after the names have been copied out.
  std::free(joined);
  return out;
}
#else
std::vector<std::string> systemPreferences() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // An empty variable counts as unset. LC_ALL=C hides LANG=de_DE: only "C" is returned, and
    // bestMatch finds nothing for it.
    if (v && *v) return {std::string(v)};
  }
  return {};
}
#endif

}  // namespace ss::lang
