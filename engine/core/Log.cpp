/*
 * Hands each message to the installed sink or, without one, prints it to standard error with a
 * level tag.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace ss::log {

namespace {
std::function<void(Level, std::string_view)>& sink() {
  static std::function<void(Level, std::string_view)> s;
  return s;
}
bool gQuiet = false;
}  // namespace

void setSink(std::function<void(Level, std::string_view)> s) { sink() = std::move(s); }
void setQuiet(bool q) { gQuiet = q; }

void write(Level level, std::string_view message) {
  if (sink()) {
    sink()(level, message);
    return;
  }
  // Reached only without a sink, so a sink still gets info lines in quiet mode.
  if (gQuiet && level == Level::Info) return;
  const char* tag = level == Level::Info ? "info" : level == Level::Warn ? "warn" : "error";
  std::fprintf(stderr, "[stack-serve %s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

}  // namespace ss::log
