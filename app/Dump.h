// The JSON dump of a running game, for tests and replay checks:
//   frame, time (unscaled seconds since the run started), gameTime, timeScale,
//   scene, store (every entry), statics (the game's registered readers),
//   objects (every live object, creation order, persistent ones first) and
//   tournament (match in progress, submissions).
// Keys are sorted and floats rounded to 4 decimals, so equal runs give equal bytes.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace ss {
class Engine;
}

namespace ss::automation {

nlohmann::json buildDump(Engine& engine);
// Rounds every float in place to 4 decimals (and -0 to 0).
void roundFloats(nlohmann::json& j);
// Pretty-printed with two-space indent and a closing newline.
bool writeJson(const nlohmann::json& j, const std::string& path);
// The same, with the reason on failure.
bool writeJson(const nlohmann::json& j, const std::string& path, std::string& why);

}  // namespace ss::automation
