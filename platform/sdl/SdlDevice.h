// The engine's Device and Haptics on SDL desktops.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace ss::sdl {

class SdlDevice final : public Device {
 public:
  // opensBrowser: the desktop game starts the user's browser; headless runs
  // only record the address.
  explicit SdlDevice(bool opensBrowser = false) : opensBrowser_(opensBrowser) {}
  // "Desktop (<platform>)", from SDL's platform name.
  std::string modelName() const override;
  // Keeps the screen awake while the game runs (SDL's screen saver switch).
  void setNeverSleep(bool on) override;

 protected:
  // xdg-open with the address as its one argument (posix_spawnp, no shell).
  bool launchBrowser(const std::string& url) override;

 private:
  bool opensBrowser_;
};

class SdlHaptics final : public Haptics {
 public:
  // Desktops have nothing to pulse: the pulse is only counted. A browser build
  // will call navigator.vibrate() here with a short duration.
  void lightImpact() override { Haptics::lightImpact(); }
};

}  // namespace ss::sdl
