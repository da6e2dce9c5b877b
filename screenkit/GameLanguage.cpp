/*
 * Settles which language a run speaks and switches it while the game runs. startLanguage only
 * reads and returns a code, changing nothing. applyLanguage makes a code take effect on texts and
 * pictures, and chooseLanguage adds the saving, under the same key that startLanguage reads on a
 * later run.
 */
#include "screenkit/GameLanguage.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/lang/Language.h"
#include "engine/render/Sprites.h"
#include "savedata/StoreKeys.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page speaks the chosen language too, before the game has loaded next time.
// clang-format off
EM_JS(void, ss_remember_language, (const char* code), {
  try { localStorage.setItem('stack-serve-language', UTF8ToString(code)); } catch (e) {}
});
// clang-format on
#endif

namespace ss::kit {

std::string startLanguage(const PrefsStore& store, const std::optional<std::string>& asked, bool followSystem) {
  if (asked && lang::find(*asked)) return *asked;
  if (store.hasKey(keys::kLanguage)) {
    const std::string chosen = store.getString(keys::kLanguage);
    if (lang::find(chosen)) return chosen;
    // The stored code is left as it is; the search goes on to the system's language, then English.
    log::warn("Language: '" + chosen + "' is not a language of the game; reading it as no choice");
  }
  if (followSystem) {
    const std::string system = lang::bestMatch(lang::systemPreferences());
    if (!system.empty()) return system;
  }
  return std::string(lang::kEnglish);
}

bool applyLanguage(Engine& engine, const std::string& code) {
  if (!lang::select(code)) return false;
  SpriteRegistry& sprites = engine.sprites();
  // Read before setLanguage, so that comparing afterwards shows whether the art changed; when it
  // did not, the repaint is skipped.
  const uint64_t before = sprites.artVersion();
  sprites.setLanguage(code);
  if (sprites.artVersion() != before) sprites.redefineAll();
  return true;
}

bool chooseLanguage(Engine& engine, const std::string& code) {
  // A refused code returns here, before the store is touched.
  if (!applyLanguage(engine, code)) return false;
  engine.store().setString(keys::kLanguage, code);
#ifdef __EMSCRIPTEN__
  ss_remember_language(code.c_str());
#endif
  return true;
}

}  // namespace kit
