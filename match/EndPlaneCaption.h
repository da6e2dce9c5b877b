// The career end plane's headline: won or out of time, read from the match.
#pragma once

#include "engine/core/Engine.h"

namespace ss {

class EndPlaneCaption : public ComponentT<EndPlaneCaption> {
 public:
  static constexpr const char* kTypeName = "EndPlaneCaption";
  void update() override;
};

}  // namespace ss
