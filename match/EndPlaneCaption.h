// The career end plane's headline and card: won or out of time, read from the match.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class EndPlaneCaption : public ComponentT<EndPlaneCaption> {
 public:
  static constexpr const char* kTypeName = "EndPlaneCaption";
  Ref<SpriteRenderer> card;
  Material wonLook, lostLook;
  void update() override;

 private:
  bool decided_ = false;
};

}  // namespace ss
