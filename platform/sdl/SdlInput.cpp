/*
 * Translates SDL mouse and finger events into press, move and release calls on the input builder,
 * all in screen pixels. Mouse positions are scaled by the sizes last given to setWindowSize, so
 * that must be called again whenever either size changes. Only the left button counts, and events
 * that are not used return false.
 */
#include "platform/sdl/SdlInput.h"

namespace ss::sdl {

void SdlInput::setWindowSize(int windowW, int windowH, int screenW, int screenH) {
  // Sizes below 1 become 1, which keeps the divisions in fromWindow defined.
  windowW_ = windowW > 0 ? windowW : 1;
  windowH_ = windowH > 0 ? windowH : 1;
  screenW_ = screenW > 0 ? screenW : 1;
  screenH_ = screenH > 0 ? screenH : 1;
}

Vec2 SdlInput::fromWindow(int x, int y) const {
  // With an 800-point window on a 1600-pixel screen, x = 100 becomes 200.
  return {static_cast<float>(x) * static_cast<float>(screenW_) / static_cast<float>(windowW_),
          static_cast<float>(y) * static_cast<float>(screenH_) / static_cast<float>(windowH_)};
}

Vec2 SdlInput::fromFinger(float nx, float ny) const {
  // SDL gives finger positions as fractions of the window, so the window size is not needed.
  return {nx * static_cast<float>(screenW_), ny * static_cast<float>(screenH_)};
}

int SdlInput::fingerId(SDL_FingerID id) {
  // Finger ids are 64-bit on SDL and small per touch device in practice.
  return static_cast<int>(id & 0x7fffffff);
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL repeats every touch as a mouse event; the finger already counted.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      builder_.pointerPress(fromWindow(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      builder_.pointerRelease(fromWindow(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      builder_.pointerMove(fromWindow(e.motion.x, e.motion.y));
      return true;
    case SDL_FINGERDOWN:
      builder_.touchDown(fingerId(e.tfinger.fingerId), fromFinger(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      builder_.touchMove(fingerId(e.tfinger.fingerId), fromFinger(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      builder_.touchUp(fingerId(e.tfinger.fingerId), fromFinger(e.tfinger.x, e.tfinger.y));
      return true;
    default:
      return false;
  }
}

}  // namespace ss::sdl
