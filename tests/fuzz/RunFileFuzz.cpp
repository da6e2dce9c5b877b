// The run-file parser on arbitrary bytes (what the tournament server takes
// from anyone): it either refuses the text with a reason or gives a run that
// writes back to a file it reads again as the very same run; it never crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/RunFile.h"

namespace {

// An input without a check line gets the right one after it: the check stops
// damaged files at the door, and without it the fuzzer would rarely get past it.
std::string withCheck(std::string_view body) {
  char line[32];
  std::snprintf(line, sizeof line, "check %016llx\n", static_cast<unsigned long long>(ss::replay::fnv1a64(body)));
  return std::string(body) + line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ss::replay;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string owned;
  if (input.find("check ") == std::string_view::npos) {
    owned = withCheck(input);
    input = owned;
  }
  const std::string_view text = input;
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
