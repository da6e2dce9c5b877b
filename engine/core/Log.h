// The debug log: diagnostics for developers, never shown to the player.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ss::log {

enum class Level { Info, Warn, Error };
void write(Level level, std::string_view message);
inline void info(std::string_view m) { write(Level::Info, m); }
inline void warn(std::string_view m) { write(Level::Warn, m); }
inline void error(std::string_view m) { write(Level::Error, m); }
// Where lines go (default: standard error). Tests can capture them.
void setSink(std::function<void(Level, std::string_view)> sink);
void setQuiet(bool quiet);  // drops info lines

}  // namespace ss::log
