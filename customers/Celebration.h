// The celebration over a happy paying customer: hearts and stars that burst
// out, float up, twinkle and fade, then the effect removes itself.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class CelebrationBurst : public ComponentT<CelebrationBurst> {
 public:
  static constexpr const char* kTypeName = "CelebrationBurst";
  float lifetime = 1.4f;
  float spread = 0.9f;
  void start() override;

 private:
  Task play();
};

}  // namespace ss
