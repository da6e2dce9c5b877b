// Small helpers the kitchen and drink stations share.
#pragma once

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace ss::station {

// Frame times summed in float fall a few millionths short of the whole; a
// cooking, keep-warm or brewing loop ends on the frame whose times add up to it.
inline constexpr float kWhole = 1 - 1e-5f;

// Tints an object's sprite (the reach highlight and its reset).
inline void setRendererColor(GameObject* obj, Color c) {
  if (!obj) return;
  if (auto* r = obj->getComponent<SpriteRenderer>()) r->material.color = c;
}

}  // namespace ss::station
