// A tournament match as a back end issues it: its id, the seed of its shared
// random sequence and its length.
#pragma once

#include <cstdint>

namespace ss {

struct MatchInfo {
  std::uint64_t matchId = 0;
  std::uint64_t seed = 0;
  int durationSeconds = 120;
};

}  // namespace ss
