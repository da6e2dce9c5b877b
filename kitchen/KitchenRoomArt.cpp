// The room round the stations: the steel worktop, the tiled wall with its
// shelves, and the condiments on the shelf.
#include "kitchen/KitchenArtParts.h"

namespace ss::kitchen_art {

// The layers go down in order: steel gradient, faint brush lines, bright back edge, then the
// darker front band. buildKitchen stretches the 600 by 180 picture over 9 by 1.8 world units, so a
// pixel is wider than it is tall there.
void paintWorktop(SpriteRegistry& reg) {
  art::paintOnce(reg, kWorktop, 600, 180, [](Painter& p, float W, float H) {
    p.rect(0, 0, W, H, Paint::linear(0, 0, 0, H, Color::rgb(0xDCE3EA), Color::rgb(0xA9B4BF)));
    for (int i = 0; i < 40; ++i) {
      // With H = 180 the brush lines run from y = 14.4 to about 137, which keeps them above the
      // front band that starts at 154.
      float y = H * 0.08f + (H * 0.7f) * static_cast<float>(i) / 40.f;
      p.line(0, y, W, y, 0.8f, draw::withAlpha(Color::rgb(0xFFFFFF), 0.08f + 0.08f * hash01(i, 41)));
    }
    p.rect(0, 0, W, 7, Color::rgb(0xF6F9FB));
    p.rect(0, H - 26, W, 26, Paint::linear(0, H - 26, 0, H, Color::rgb(0x8793A0), Color::rgb(0x56616C)));
    // Starts one pixel above the band and overlaps its top two, so it has to be painted after the
    // band to show as a lit edge.
    p.rect(0, H - 27, W, 3, Color::rgb(0xEEF3F7));
  });
}

void paintWall(SpriteRegistry& reg) {
  // Tiles behind the stations, 9 by 8 world units from y = 1.62 down, with a
  // wooden shelf board under the drinks and under each tray row.
  art::paintOnce(reg, kWall, 540, 480, [](Painter& p, float W, float H) {
    p.rect(0, 0, W, H, Color::rgb(0xF3E6CF));
    const float tile = 30;
    for (int r = 0; r * tile < H; ++r)
      for (int c = 0; c * tile < W; ++c) {
        float x = static_cast<float>(c) * tile, y = static_cast<float>(r) * tile;
        Color t = (r + c) % 2 ? Color::rgb(0xF7ECD8) : Color::rgb(0xEFDDC0);
        // The 1.5 pixel inset leaves 3 pixels of the base colour between neighbouring tiles, which
        // reads as grout.
        p.roundedRect(x + 1.5f, y + 1.5f, tile - 3, tile - 3, 3, Paint::linear(0, y, 0, y + tile, draw::lighter(t, 0.15f), t));
      }
    const float perUnit = H / kWallHeight;
    for (float boardTop : kShelfTops) {
      // World y grows upwards and picture y downwards, hence the subtraction. At 480 pixels for 8
      // units a unit is 60 pixels, so a board top one unit below the wall's top is drawn at y =
      // 60.
      float y = (kWallTopY - boardTop) * perUnit;
      p.shadow(Path::rect(0, y, W, 9), Shadow{.color = {0.2f, 0.1f, 0.05f, 0.4f}, .blur = 4, .dx = 0, .dy = 4});
      p.rect(0, y, W, 9, Paint::linear(0, y, 0, y + 9, Color::rgb(0xC98B4E), Color::rgb(0x8E5A2C)));
      p.rect(0, y, W, 2, Color::rgb(0xE8B57A));
    }
  });
}

void paintCondiments(SpriteRegistry& reg) {
  const float unit = 220;
  art::paintOnce(reg, kCondiments, static_cast<int>(1.3f * unit), static_cast<int>(1.0f * unit), [=](Painter& p, float W, float H) {
    // After the scale below, one drawing unit is 220 pixels; u carries the size of a pixel in
    // those units for the outline widths.
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    auto bottle = [&](float x, Color c, Color cap) {
      Path b;
      b.moveTo(x - 0.14f, 0.42f);
      b.lineTo(x - 0.15f, -0.05f);
      b.quadTo(x - 0.15f, -0.18f, x - 0.06f, -0.22f);
      b.lineTo(x + 0.06f, -0.22f);
      b.quadTo(x + 0.15f, -0.18f, x + 0.15f, -0.05f);
      b.lineTo(x + 0.14f, 0.42f);
      b.close();
      softShadow(p, b, u, 0.35f, 5, 5);
      toon(p, b, c, u, true, 3.2f);
      // The tip ends at -0.21, just below the neck's top at -0.22, and is drawn after the body so
      // that no gap shows between them.
      Path tip = Path::roundedRect(x - 0.06f, -0.36f, 0.12f, 0.15f, 0.03f);
      toon(p, tip, cap, u, true, 2.6f);
      Path label = Path::roundedRect(x - 0.11f, 0.05f, 0.22f, 0.18f, 0.04f);
      p.fill(label, Color::rgb(0xFFF6E0));
      p.stroke(label, ink(c), 2 * u.px);
    };
    bottle(-0.24f, Color::rgb(0xE0342A), Color::rgb(0xF6F6F6));
    bottle(0.24f, Color::rgb(0xF7C21E), Color::rgb(0xE0342A));
    p.restore();
  });
}

}  // namespace ss::kitchen_art
