// Owning handles for SDL itself, a window and a renderer, so every exit path
// of a runner shuts SDL down in the right order.
#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace ss::app {

class SdlSystem {
 public:
  // SDL would turn SIGINT and SIGTERM into a quit event that a headless run
  // never polls, so they would be ignored there; the runners handle them
  // themselves (StopSignals.h), the same way in both.
  explicit SdlSystem(Uint32 flags) : ok_((SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"), SDL_Init(flags) == 0)) {}
  ~SdlSystem() { SDL_Quit(); }
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

inline std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace ss::app
