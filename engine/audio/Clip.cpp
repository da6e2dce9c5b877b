// Clip helpers.
#include "platform/audio/Clip.h"

namespace ss::audio {

double Clip::lengthSeconds() const {
  if (sampleRate <= 0) return 0.0;
  return static_cast<double>(samples.size()) / static_cast<double>(sampleRate);
}

}  // namespace ss::audio
