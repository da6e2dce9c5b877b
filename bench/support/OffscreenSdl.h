// SDL with the dummy video driver and the software renderer, as headless runs
// use it, for the benchmarks that measure drawing.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "platform/sdl/SdlRenderBackend.h"

namespace ss::bench {

class OffscreenSdl {
 public:
  OffscreenSdl(const char* title, int width, int height) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow(title, 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (renderer_)
      // Presenting at the end of every frame makes every drawn benchmark pay for the
      // same copy to the window, and flushes SDL's queued draw calls inside the frame.
      backend_ = std::make_unique<sdl::SdlRenderBackend>(
          renderer_, sdl::RenderConfig{.fontPath = SS_FONT_PATH, .width = width, .height = height, .presentToWindow = true});
  }
  ~OffscreenSdl() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  OffscreenSdl(const OffscreenSdl&) = delete;
  OffscreenSdl& operator=(const OffscreenSdl&) = delete;

  sdl::SdlRenderBackend* backend() { return backend_ && backend_->ok() ? backend_.get() : nullptr; }
  std::string error() const { return SDL_GetError(); }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<sdl::SdlRenderBackend> backend_;
};

}  // namespace ss::bench
