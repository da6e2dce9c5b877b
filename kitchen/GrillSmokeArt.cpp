// What rises from the grill: steam and smoke puffs, sparks and a flame lick.
#include "kitchen/KitchenArtParts.h"

namespace ss::kitchen_art {

// Paints the soft sprites that rise from the grill, each filled with a gradient in which
// transparency shapes the edge or the height. paintAll runs all three painters, paintPuff twice
// with a light and a dark colour.
void paintPuff(SpriteRegistry& reg, const char* name, Color c) {
  art::paintOnce(reg, name, 96, 96, [=](Painter& p, float W, float H) {
    for (int i = 0; i < 3; ++i) {
      // The three circles overlap into one lump: centres at 0.35, 0.5 and 0.65 of the width, the
      // middle one higher, with radii shrinking from 0.26 to 0.20.
      float cx = W * (0.35f + 0.15f * static_cast<float>(i)), cy = H * (0.55f - 0.08f * static_cast<float>(i % 2));
      float r = W * (0.26f - 0.03f * static_cast<float>(i));
      p.fill(Path::circle(cx, cy, r), Paint::radial(cx, cy, r, draw::withAlpha(c, 0.75f), draw::withAlpha(c, 0)));
    }
  });
}

void paintSpark(SpriteRegistry& reg) {
  art::paintOnce(reg, kSpark, 32, 32, [](Painter& p, float W, float H) {
    // The outer colour has alpha 0, so the circle ends without a hard rim.
    p.fill(Path::circle(W * 0.5f, H * 0.5f, W * 0.45f), Paint::radial(W * 0.5f, H * 0.5f, W * 0.45f, Color::rgb(0xFFF7C0), Color::rgb(0xFF8A00, 0)));
  });
}

void paintFlameLick(SpriteRegistry& reg) {
  art::paintOnce(reg, kFlame, 64, 96, [](Painter& p, float W, float H) {
    Path f;
    f.moveTo(W * 0.2f, H * 0.95f);
    f.cubicTo(W * 0.0f, H * 0.6f, W * 0.45f, H * 0.45f, W * 0.5f, H * 0.05f);
    f.cubicTo(W * 0.7f, H * 0.4f, W * 1.0f, H * 0.6f, W * 0.8f, H * 0.95f);
    f.close();
    p.fill(f, Paint::linear(0, 0, 0, H, Color::rgb(0xFFE680, 0.2f), Color::rgb(0xFF6A00, 0.85f)));
  });
}

}  // namespace ss::kitchen_art
