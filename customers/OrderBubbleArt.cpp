// The request bubble and the strip behind the recipe icons in it.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

Image paintBubble(int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;  // design: 100 per unit
  const float W = kBubbleWidth * 100, H = kBubbleHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  // A short tail: the bubble sits right on the head, there is no room for a long one.
  const float x = 3, y = 3, w = W - 6, h = H - 10.5f, r = 22;
  const float pi = float(kPi), tail = W * 0.5f;
  // One outline for the box and its tail, so the ink runs round both.
  Path b;
  b.moveTo(x + r, y);
  b.lineTo(x + w - r, y);
  b.arc(x + w - r, y + r, r, -pi / 2, 0);
  b.lineTo(x + w, y + h - r);
  b.arc(x + w - r, y + h - r, r, 0, pi / 2);
  b.lineTo(tail + 14, y + h);
  b.lineTo(tail + 4, H - 1.5f);
  b.lineTo(tail - 10, y + h);
  b.lineTo(x + r, y + h);
  b.arc(x + r, y + h - r, r, pi / 2, pi);
  b.lineTo(x, y + r);
  b.arc(x + r, y + r, r, pi, pi * 1.5f);
  b.close();
  p.shadow(b, Shadow{.color = {0.1f, 0.05f, 0.0f, 0.35f}, .blur = 2.5f, .dx = 0, .dy = 2});
  p.fill(b, Paint::linear(0, y, 0, y + h, Color::rgb(0xFFFFFF), Color::rgb(0xF1EDE4)));
  p.gloss(Path::roundedRect(x, y, w, h, r), Gloss{.strength = 0.3f, .height = 0.25f, .inset = 0.08f});
  p.stroke(b, Color::rgb(0x5A4632), 2.5f);
  return img;
}

Image paintRecipeStrip(int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;
  const float W = kStripWidth * 100, H = kStripHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  const Path strip = Path::roundedRect(1, 1, W - 2, H - 2, 16);
  p.fill(strip, Paint::linear(0, 0, 0, H, Color::rgb(0xFFF4D9), Color::rgb(0xFBE3B0)));
  p.stroke(strip, Color::rgb(0xE8C98A), 1.2f);
  return img;
}

}  // namespace ss::draw::customer_art
