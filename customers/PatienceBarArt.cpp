// The patience bar: its frame with the stopwatch, and its fill in the three
// states (plain, striped, zigzag), so that the state never shows by colour alone.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

Image paintBarFrame(int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;
  const float W = kBarWidth * 100, H = kBarHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  const float cx = W * 0.5f;
  // The groove the fill runs in.
  const Path groove = Path::roundedRect(cx - 6.5f, 21, 13, H - 23, 6.5f);
  p.shadow(groove, Shadow{.color = {0, 0, 0, 0.35f}, .blur = 1.5f, .dy = 1.5f});
  p.fill(groove, Paint::linear(0, 0, W, 0, Color::rgb(0x2A1D14), Color::rgb(0x4A3426)));
  p.stroke(groove, Color::rgb(0x24170E), 2);
  // A little stopwatch on top.
  const Path watch = Path::circle(cx, 11, 8.5f);
  p.fill(watch, Paint::radial(cx - 3, 8, 10, Color::rgb(0xFFFFFF), Color::rgb(0xD8E2EE)));
  p.stroke(watch, Color::rgb(0x24170E), 2);
  p.line(cx, 11, cx, 5.5f, 1.6f, Color::rgb(0xE0161E));
  p.line(cx, 11, cx + 3.5f, 13, 1.6f, Color::rgb(0x24170E));
  p.rect(cx - 2, 0.5f, 4, 2.2f, Color::rgb(0x24170E));
  return img;
}

Image paintBarFill(Color base, BarPattern pattern, int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;
  const float W = kFillWidth * 100, H = kFillHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  const Path f = Path::roundedRect(0.5f, 0.5f, W - 1, H - 1, (W - 1) * 0.5f);
  p.fill(f, Paint::linear({0, 0}, {W, 0}, {{0, lighter(base, 0.3f)}, {0.45f, base}, {1, darker(base, 0.25f)}}));
  // The states differ by pattern too, not only by colour: calm is plain,
  // impatient carries pale stripes, leaving-soon dark zigzags.
  p.save();
  p.clip(f);
  if (pattern == BarPattern::Stripes) {
    for (float y = -W; y < H + W; y += 5.5f) p.line(-1, y + W, W + 1, y, 2.2f, Color::rgb(0xFFFFFF, 0.75f));
  } else if (pattern == BarPattern::Zigzag) {
    for (float y = 2; y < H + 4; y += 6.f) {
      Path z;
      z.moveTo(-1, y);
      z.lineTo(W * 0.5f, y - 3.2f);
      z.lineTo(W + 1, y);
      p.stroke(z, Color::rgb(0x3A0A06, 0.85f), StrokeStyle{.width = 1.9f, .cap = LineCap::Butt, .join = LineJoin::Miter});
    }
  }
  p.restore();
  p.fill(Path::roundedRect(W * 0.22f, 3, W * 0.18f, H - 6, W * 0.09f), Color::rgb(0xFFFFFF, 0.45f));
  return img;
}

}  // namespace ss::draw::customer_art
