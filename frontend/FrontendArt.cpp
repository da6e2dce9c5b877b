// Front-end art: a warm backdrop, the game's title and the menu buttons.
#include "frontend/FrontendArt.h"

#include <string>

#include "kit/ArtKit.h"
#include "engine/draw/DetMath.h"

namespace ss {

namespace {

using art::Color;
using art::Paint;
using art::Painter;
using art::Path;

// The body spans y 8 to 156 of the 170 high picture, and the label is placed at 148 * 0.46 + 6,
// about 74, a little above the body's middle of 82. Both captures are copies, so the painter does
// not depend on the caller's strings.
void menuButton(const std::string& name, const std::string& label, Color base) {
  art::paintOnce(name, 640, 170, [label, base](Painter& p, float w, float h) {
    art::buttonBody(p, 10, 8, w - 20, h - 22, 56, base);
    art::letters(p, label, w / 2, (h - 22) * 0.46f + 6, {.px = 64, .outline = art::ink(base), .outlineWidth = 9, .shadowDy = 4});
  });
}

}  // namespace

void paintFrontendArt() {
  art::paintOnce("menu/bg", 540, 960, [](Painter& p, float w, float h) {
    p.rect(0, 0, w, h, Paint::linear(0, 0, 0, h, Color::rgb(0xFFB85C), Color::rgb(0xE8574A)));
    // Sunburst rays.
    for (int i = 0; i < 16; ++i) {
      // Rays start every 22.5 degrees and are 11.25 wide, so gaps equal rays; ray 0 runs from
      // about 5.6 to 16.9. The length of 1200 carries their ends past the farthest corner, about
      // 724 from the centre.
      const double a0 = (static_cast<double>(i) + 0.25) * draw::kPi / 8.0, a1 = a0 + draw::kPi / 16.0;
      Path ray;
      ray.moveTo(w / 2, h * 0.3f);
      ray.lineTo(w / 2 + static_cast<float>(draw::detCos(a0)) * 1200, h * 0.3f + static_cast<float>(draw::detSin(a0)) * 1200);
      ray.lineTo(w / 2 + static_cast<float>(draw::detCos(a1)) * 1200, h * 0.3f + static_cast<float>(draw::detSin(a1)) * 1200);
      ray.close();
      p.fill(ray, draw::withAlpha(Color::rgb(0xFFFFFF), 0.1f));
    }
    // Checkered tablecloth at the bottom.
    const float y0 = h * 0.78f;
    // Twelve squares of 46 make 552 across a width of 540, and six rows from about 749 reach 1025,
    // past the bottom at 960, so the pattern runs off the edges.
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 12; ++x)
        if ((x + y) % 2 == 0) p.rect(static_cast<float>(x) * 46, y0 + static_cast<float>(y) * 46, 46, 46, draw::withAlpha(Color::rgb(0xFFFFFF), 0.35f));
    p.rect(0, y0 - 6, w, 8, draw::withAlpha(Color::rgb(0x7A2A1A), 0.4f));
  });
  art::paintOnce("menu/title", 900, 420, [](Painter& p, float w, float) {
    // A bun-shaped plate behind the lettering.
    Path bun;
    bun.moveTo(60, 300).cubicTo(40, 60, w - 40, 60, w - 60, 300).quadTo(w / 2, 340, 60, 300).close();
    p.shadow(bun, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 10, .dx = 0, .dy = 10});
    art::toon(p, bun, Color::rgb(0xF2A541), true, 7);
    // (i * 37) % 50 scatters the heights without a random source: 0, 37, 24, 11 and so on. Moving
    // before rotating turns each ellipse around its own centre.
    for (int i = 0; i < 9; ++i) {
      p.save();
      p.translate(170 + static_cast<float>(i) * 70, 120 + static_cast<float>((i * 37) % 50));
      p.rotate(static_cast<float>(i) * 0.6f);
      p.fill(Path::ellipse(0, 0, 12, 6), Color::rgb(0xFFF6E0));
      p.restore();
    }
    art::toon(p, Path::roundedRect(80, 300, w - 160, 46, 22), Color::rgb(0x71C43C), false, 6);
    // Starts at y 338, over the last 8 pixels of the green strip that ends at 346, so it must be
    // painted after it.
    art::toon(p, Path::roundedRect(100, 338, w - 200, 56, 26), Color::rgb(0x8A4A24), true, 6);
    art::letters(p, "Stack & Serve", w / 2, 215,
                 {.px = 118, .top = Color::rgb(0xFFFFFF), .bottom = Color::rgb(0xFFE7A8), .outline = Color::rgb(0x6A2A0A),
                  .outlineWidth = 16, .shadowDy = 8});
  });
  menuButton("menu/btn-play", "Play", Color::rgb(0x44C250));
  menuButton("menu/btn-free", "Free Play", Color::rgb(0xFF8C2A));
  menuButton("menu/btn-tutorial", "Tutorial", Color::rgb(0x2D8FD8));
  menuButton("lobby/btn-play", "Play match", Color::rgb(0x44C250));
  menuButton("lobby/btn-back", "Back", Color::rgb(0x8A6A9A));
  art::paintOnce("lobby/card", 900, 700, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 56, Color::rgb(0xFFF6E4), Color::rgb(0x6A3FA0));
    // The stars stand at x 340, 450 and 560; the middle one is larger and 20 pixels higher.
    for (int i = 0; i < 3; ++i) art::starShape(p, w / 2 - 110 + static_cast<float>(i) * 110, 130 - (i == 1 ? 20.f : 0.f), i == 1 ? 56.f : 44.f, Color::rgb(0xFFC531));
  });
}

}  // namespace ss
