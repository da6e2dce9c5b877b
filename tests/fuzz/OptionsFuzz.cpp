// The command line on arbitrary bytes, split into arguments at newlines: it
// either asks to run with options inside their ranges, or to exit 0 (help) or
// 2 (bad input); it never crashes. Run with -close_fd_mask=3: every refusal
// prints the usage.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Numbers.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"stack-serve"};
  std::string arg;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  args.push_back(arg);
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());

  ss::app::Options options;
  const ss::app::ParseResult r = ss::app::parseOptions(static_cast<int>(argv.size()), argv.data(), options);
  if (r.status == ss::app::ParseResult::Status::Exit) {
    if (r.exitCode != 0 && r.exitCode != 2) std::abort();
    return 0;
  }
  if (options.frames && (*options.frames < 1 || *options.frames > ss::app::kMaxRunFrames)) std::abort();
  if (options.seconds && !(*options.seconds > 0 && *options.seconds <= ss::app::kMaxRunSeconds)) std::abort();
  if (options.fps < 1 || options.fps > 1000) std::abort();
  if (options.width && (*options.width < 16 || *options.width > 8192)) std::abort();
  return 0;
}
