// The input script parser on arbitrary bytes: it either returns commands that
// keep every promise the player relies on, or names a line; it never crashes.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/Numbers.h"
#include "app/Script.h"
#include "engine/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ss::automation;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ScriptError error;
  std::optional<Script> script = parseScript(text, error);
  if (!script) {
    if (error.line < 1) std::abort();  // a bad script always names its line
    return 0;
  }
  double last = 0;
  for (const ScriptCommand& c : script->commands) {
    // Times in range and in order; every number finite and within its range.
    if (!(c.time >= last && c.time <= ss::app::kMaxRunSeconds)) std::abort();
    last = c.time;
    if (!std::isfinite(c.point.x) || !std::isfinite(c.point.y)) std::abort();
    if (!(c.value >= 0 && c.value <= ss::Engine::kMaxTimeScale)) std::abort();
    if (c.kind == ScriptCommand::Kind::Hold && !(c.seconds > 0 && c.seconds <= ss::app::kMaxRunSeconds)) std::abort();
    if ((c.kind == ScriptCommand::Kind::Press || c.kind == ScriptCommand::Kind::Dump) && c.text.empty()) std::abort();
  }
  if (!std::isfinite(script->endTime())) std::abort();
  return 0;
}
