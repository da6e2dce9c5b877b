// How this run was started, for the few game parts that care (the autoplayer,
// the headless layout of debug output). Set by the app before the first frame.
#pragma once

#include <cstdint>

namespace ss {

struct RunOptions {
  bool headless = false;
  bool autoplay = false;
  uint64_t seed = 1;
};

inline RunOptions& runOptions() {
  static RunOptions options;
  return options;
}

}  // namespace ss
