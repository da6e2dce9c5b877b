// The watch view's own pictures, painted with the drawing kit at the pixel
// size they take on screen and kept until that size changes: the round
// buttons with their glyphs, the scrubber's knob, and the soft touch mark
// that shows where the recorded finger pressed, dragged and let go.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/draw/Painter.h"
#include "engine/render/Sprites.h"

namespace ss::watch {

enum class Glyph { Back, Play, Pause, Replay };

class WatchArt {
 public:
  // A round button of `px` pixels across with its glyph.
  std::shared_ptr<RawTexture> button(Glyph glyph, int px);
  // The soft mark of a finger on the glass (press and drag), `px` across.
  std::shared_ptr<RawTexture> touchMark(int px);
  // The ring a lifted finger leaves, `px` across.
  std::shared_ptr<RawTexture> releaseRing(int px);
  // The scrubber's knob, `px` across.
  std::shared_ptr<RawTexture> knob(int px);
  // A rounded pill (the speed button, the scrubber's track), w x h pixels.
  std::shared_ptr<RawTexture> pill(int w, int h, unsigned rgb);

 private:
  enum class Kind { Button, TouchMark, ReleaseRing, Knob, Pill };
  // A picture's kind, then what tells its paintings apart (variant or size, size, colour).
  using Key = std::tuple<Kind, int, int, unsigned>;
  // The picture kept under `key`, painted by `paint(Painter&)` into w x h pixels the first time.
  template <class PaintFn>
  std::shared_ptr<RawTexture> kept(Key key, int w, int h, PaintFn paint);
  // A round picture `px` across (at least 8), painted by `paint(Painter&, centre, radius)`.
  template <class PaintFn>
  std::shared_ptr<RawTexture> keptRound(Kind kind, int variant, int px, PaintFn paint);

  std::map<Key, std::shared_ptr<RawTexture>> kept_;
};

}  // namespace ss::watch
