// The game's language at start and when the player switches it: the texts,
// the pictures that hold words, and the choice kept in the store.
#pragma once

#include <optional>
#include <string>

namespace ss {

class Engine;
class PrefsStore;

namespace kit {

// The language a run starts in: the one asked for (--language), else the
// player's choice kept in the store, else (followSystem) the system's when the
// game speaks it, else English. A stored code the game does not know reads as
// no choice.
std::string startLanguage(const PrefsStore& store, const std::optional<std::string>& asked, bool followSystem);

// Speaks that language from now on: later texts are looked up in it and every
// picture with words is painted again in it. False for an unknown code.
bool applyLanguage(Engine& engine, const std::string& code);

// The player's choice on the settings card: applied at once and kept in the store.
bool chooseLanguage(Engine& engine, const std::string& code);

}  // namespace kit
}  // namespace ss
