/*
 * Backs the engine's device calls with SDL's platform name and screen saver switch, and hands web
 * addresses to the desktop's opener or merely logs them.
 */
#include "platform/sdl/SdlDevice.h"

#include <spawn.h>

#include <SDL2/SDL.h>

#include "engine/core/Log.h"

extern char** environ;

namespace ss::sdl {

std::string SdlDevice::modelName() const { return std::string("Desktop (") + SDL_GetPlatform() + ")"; }

void SdlDevice::setNeverSleep(bool on) {
  Device::setNeverSleep(on);
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

bool SdlDevice::launchBrowser(const std::string& url) {
  if (!opensBrowser_) {
    log::info("would open " + url);
    return true;
  }
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // Success means the process was started, not that a page was shown.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    log::warn("could not start the web browser");
    return false;
  }
  return true;
}

}  // namespace ss::sdl
