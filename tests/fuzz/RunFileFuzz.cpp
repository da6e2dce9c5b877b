// The run-file parser on arbitrary bytes (what the tournament server takes
// from anyone): it either refuses the text with a reason or gives a run that
// writes back to a file it reads again as the very same run; it never crashes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/RunFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ss::replay;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<RunRecord> run = parseRunFile(text, error);
  if (!run) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string again = writeRunFile(*run);
  std::string error2;
  const std::optional<RunRecord> back = parseRunFile(again, error2);
  if (!back) std::abort();  // what the game writes, it reads
  if (writeRunFile(*back) != again) std::abort();
  return 0;
}
