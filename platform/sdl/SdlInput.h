// Turns SDL events into pointer samples for the engine's InputBuilder: the
// mouse, and touch fingers, in the game's screen pixels (origin top-left).
#pragma once

#include <SDL2/SDL.h>

#include "engine/core/Input.h"

namespace ss::sdl {

class SdlInput {
 public:
  explicit SdlInput(InputBuilder& builder) : builder_(builder) {}

  // Window size in SDL's coordinates (points) and the game's screen in pixels;
  // they differ on high-DPI displays.
  void setWindowSize(int windowW, int windowH, int screenW, int screenH);
  // Returns true when the event was pointer input.
  bool handle(const SDL_Event& e);

 private:
  Vec2 fromWindow(int x, int y) const;
  Vec2 fromFinger(float nx, float ny) const;
  static int fingerId(SDL_FingerID id);

  InputBuilder& builder_;
  int windowW_ = 1, windowH_ = 1, screenW_ = 1, screenH_ = 1;
};

}  // namespace ss::sdl
