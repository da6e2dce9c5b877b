// The engine's Device and Haptics on SDL desktops.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace ss::sdl {

class SdlDevice final : public Device {
 public:
  // "Desktop (<platform>)", from SDL's platform name.
  std::string modelName() const override;
  // Keeps the screen awake while the game runs (SDL's screen saver switch).
  void setNeverSleep(bool on) override;
};

class SdlHaptics final : public Haptics {
 public:
  // Desktops have nothing to pulse: the pulse is only counted. A browser build
  // will call navigator.vibrate() here with a short duration.
  void lightImpact() override { Haptics::lightImpact(); }
};

}  // namespace ss::sdl
