// The payment's coin and the celebration's hearts and stars.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

// Paints the coin, the heart and the star, each into a fresh image. A painter rounds its design
// size, taken from kPixelsPerUnit, to whole pixels, and a requested width or height of zero or
// less falls back to that size on its own axis. Shapes are placed by the design size whatever size
// was asked for, so fitDesign has to run before the first one is drawn.
Image paintCoin(int pw, int ph) {
  const float size = 0.34f * kPixelsPerUnit;
  const int dw = int(size + 0.5f), dh = int(size + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  const float c = size * 0.5f, r = size * 0.42f;
  p.scale(1);
  p.shadow(Path::circle(c, c, r), Shadow{.color = {0.3f, 0.2f, 0, 0.4f}, .blur = 2.5f, .dy = 2.5f});
  // The gradient's focal point sits up and to the left of the centre, close to the white highlight
  // ellipse drawn last, so moving one without the other makes the light disagree.
  p.circle(c, c, r, Paint::radialFocal({c, c}, r, {c - r * 0.35f, c - r * 0.4f},
                                       {{0, Color::rgb(0xFFF3A0)}, {0.6f, Color::rgb(0xFFC531)}, {1, Color::rgb(0xE09A10)}}));
  p.ring(c, c, r * 0.78f, r * 0.66f, Color::rgb(0xD08A0A, 0.8f));
  p.star(c, c, 5, r * 0.45f, r * 0.2f, Color::rgb(0xFFE680));
  p.stroke(Path::star(c, c, 5, r * 0.45f, r * 0.2f), Color::rgb(0xB07000), StrokeStyle{.width = 2});
  p.stroke(Path::circle(c, c, r), Color::rgb(0x8A5A00), 3);
  p.ellipse(c - r * 0.4f, c - r * 0.45f, r * 0.2f, r * 0.12f, Color::rgb(0xFFFFFF, 0.85f));
  return img;
}

Image paintHeart(Color base, int pw, int ph) {
  const float size = 0.4f * kPixelsPerUnit;
  const int dw = int(size + 0.5f), dh = int(size + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  heart(p, size * 0.5f, size * 0.5f, size * 0.4f, base);
  return img;
}

Image paintStar(Color base, int pw, int ph) {
  const float size = 0.4f * kPixelsPerUnit;
  const int dw = int(size + 0.5f), dh = int(size + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  star(p, size * 0.5f, size * 0.52f, size * 0.44f, base);
  return img;
}

}  // namespace ss::draw::customer_art
