#include "platform/sdl/SdlDevice.h"

#include <SDL2/SDL.h>

namespace ss::sdl {

std::string SdlDevice::modelName() const { return std::string("Desktop (") + SDL_GetPlatform() + ")"; }

void SdlDevice::setNeverSleep(bool on) {
  Device::setNeverSleep(on);
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

}  // namespace ss::sdl
