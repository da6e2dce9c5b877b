// The window-to-game transform. The game is laid out for portrait screens, from
// a tall phone up to a 3:4 tablet; a window wider than that (a landscape
// desktop window, a tablet turned sideways) shows the game at 3:4 in the middle,
// between two bands of one flat colour. Drawing and input use this one
// transform, so a tap lands where the picture is; a tap in a band is nobody's.
#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace ss {

struct ScreenFit {
  // The widest shape the game's portrait layout is made for (width / height).
  static constexpr float kWidestPortrait = 3.0f / 4.0f;

  int windowW = 1080, windowH = 1920;  // the whole window (or screen), in pixels
  int x = 0, y = 0, w = 1080, h = 1920;  // the game's area inside it

  // The game fills the window when it is at most as wide as kWidestPortrait,
  // otherwise it keeps that shape at full height, centred.
  static ScreenFit portrait(int windowW, int windowH) {
    ScreenFit f;
    f.windowW = std::max(1, windowW);
    f.windowH = std::max(1, windowH);
    const int widest = static_cast<int>(static_cast<float>(f.windowH) * kWidestPortrait + 0.5f);
    f.w = std::clamp(widest, 1, f.windowW);
    f.h = f.windowH;
    f.x = (f.windowW - f.w) / 2;
    f.y = 0;
    return f;
  }

  bool pillarBoxed() const { return w < windowW || h < windowH; }
  Vec2 toGame(Vec2 window) const { return {window.x - static_cast<float>(x), window.y - static_cast<float>(y)}; }
  Vec2 toWindow(Vec2 game) const { return {game.x + static_cast<float>(x), game.y + static_cast<float>(y)}; }
  // Whether a window point is on the game (not in a band).
  bool covers(Vec2 window) const {
    const Vec2 g = toGame(window);
    return g.x >= 0 && g.y >= 0 && g.x < static_cast<float>(w) && g.y < static_cast<float>(h);
  }
};

}  // namespace ss
