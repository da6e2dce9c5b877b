// Which of several things is nearest: the index of the smallest distance, the
// first of equal ones. Distances of kFar or more do not count (a missing plate
// stands at 1e9), so the answer is -1 when nothing is there.
#pragma once

#include <vector>

namespace ss {

inline constexpr float kFar = 1000000.f;

inline int nearestIndex(const std::vector<float>& distances) {
  float best = kFar;
  int index = -1;
  for (size_t i = 0; i < distances.size(); ++i)
    if (distances[i] < best) {
      best = distances[i];
      index = static_cast<int>(i);
    }
  return index;
}

}  // namespace ss
