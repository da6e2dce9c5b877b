// How a run was started, for the few game parts that care (the autoplayer).
// Each engine holds one, set by whoever builds the engine before its first
// scene loads.
#pragma once

namespace ss {

struct RunOptions {
  bool autoplay = false;
};

}  // namespace ss
