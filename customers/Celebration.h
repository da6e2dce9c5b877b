// The celebration over a happy paying customer: hearts and stars that burst
// out, float up, twinkle and fade, then the effect removes itself.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class CelebrationBurst : public ComponentT<CelebrationBurst> {
 public:
  static constexpr const char* kTypeName = "CelebrationBurst";
  void start() override;

 private:
  static constexpr float kLifetime = 1.4f;  // seconds until the burst is gone
  static constexpr float kSpread = 0.9f;    // how far the pieces fly out
  Task play();
};

}  // namespace ss
