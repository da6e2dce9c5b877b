// A finished mono sound, shared read-only between the clip library, the game and the mixer.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ss::audio {

struct Clip {
  std::string name;
  int sampleRate = 48000;
  std::vector<float> samples;  // mono, -1..1

  double lengthSeconds() const;
};

using ClipPtr = std::shared_ptr<const Clip>;

}  // namespace ss::audio
