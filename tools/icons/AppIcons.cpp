// Paints the game's home-screen icons with the game's own drawing kit: a
// burger on the menu's purple, as PNG files for the browser build's manifest.
//
//   ss-app-icons OUT_FOLDER
//
// writes icon-192.png and icon-512.png (a rounded tile with a transparent
// corner) and icon-maskable-512.png (full bleed, the burger inside the middle
// 80% circle a launcher's mask always keeps).
#include <cstdio>
#include <string>

#include "engine/draw/Image.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Path.h"
#include "engine/draw/Png.h"

namespace {

using ss::draw::Color;
using ss::draw::Image;
using ss::draw::Paint;
using ss::draw::Painter;
using ss::draw::Path;

constexpr float kUnit = 100.0f;  // the burger is drawn on a 100 x 100 grid, then scaled

// The burger, centred on (50, 50) of the grid, about 76 wide and 68 tall.
void burger(Painter& p) {
  const Color ink = Color::rgb(0x4a2412);
  // Bottom bun.
  Path bottom = Path::roundedRect(14, 64, 72, 17, 8);
  p.shadow(bottom, {.color = {0, 0, 0, 0.35f}, .blur = 3.0f, .dy = 3.0f});
  p.fillOutlined(bottom, Paint::linear(0, 64, 0, 81, Color::rgb(0xf2a64a), Color::rgb(0xc9731f)), ink, 2.2f);
  // Patty, with a browned top.
  Path patty = Path::roundedRect(11, 52, 78, 14, 7);
  p.fillOutlined(patty, Paint::linear(0, 52, 0, 66, Color::rgb(0x8a4a26), Color::rgb(0x5a2b14)), ink, 2.2f);
  p.gloss(patty, {.strength = 0.25f, .height = 0.4f});
  // Cheese, dripping over the patty.
  Path cheese;
  cheese.moveTo(12, 50).lineTo(88, 50).lineTo(84, 56).lineTo(70, 56).lineTo(64, 63).lineTo(58, 56).lineTo(30, 56)
      .lineTo(25, 61).lineTo(20, 56).lineTo(14, 56).close();
  p.fillOutlined(cheese, Paint::linear(0, 50, 0, 63, Color::rgb(0xffd84a), Color::rgb(0xf5a623)), ink, 2.0f);
  // Lettuce, a wavy band.
  Path lettuce;
  lettuce.moveTo(10, 46);
  for (int i = 0; i < 8; ++i) {
    const float x = 10.0f + static_cast<float>(i) * 10.0f;
    lettuce.quadTo(x + 5.0f, 54.0f, x + 10.0f, 47.0f);
  }
  lettuce.lineTo(90, 42).lineTo(10, 42).close();
  p.fillOutlined(lettuce, Paint::linear(0, 42, 0, 54, Color::rgb(0x8ee05a), Color::rgb(0x3f9a2c)), ink, 2.0f);
  // Top bun: a dome with sesame seeds and a sheen.
  Path top;
  top.moveTo(12, 44).cubicTo(12, 14, 88, 14, 88, 44).close();
  p.shadow(top, {.color = {0, 0, 0, 0.25f}, .blur = 2.5f, .dy = 2.0f});
  p.fillOutlined(top, Paint::linear(0, 18, 0, 44, Color::rgb(0xffc46b), Color::rgb(0xe0842a)), ink, 2.2f);
  p.gloss(top, {.strength = 0.55f, .height = 0.45f, .inset = 0.18f});
  const float seeds[][2] = {{32, 29}, {45, 24}, {58, 26}, {70, 32}, {40, 36}, {55, 35}, {26, 38}, {68, 40}};
  for (const auto& s : seeds) {
    p.save();
    p.translate(s[0], s[1]);
    p.rotate(0.5f * (s[0] - 50.0f) / 25.0f);
    p.ellipse(0, 0, 2.6f, 1.5f, Color::rgb(0xfff4d6));
    p.restore();
  }
}

Paint backdrop(float size) {
  return Paint::radial(size * 0.5f, size * 0.42f, size * 0.75f, Color::rgb(0x5a3386), Color::rgb(0x2b1840));
}

// A rounded tile (transparent corners); the burger fills most of it.
Image tile(int size) {
  const float s = static_cast<float>(size);
  Image img(size, size, Color{0, 0, 0, 0});
  Painter p(img);
  p.roundedRect(0, 0, s, s, s * 0.2f, backdrop(s));
  p.save();
  p.translate(s * 0.08f, s * 0.1f);
  p.scale(s * 0.84f / kUnit);
  burger(p);
  p.restore();
  return img;
}

// Full bleed; the burger within the safe circle (radius 40% of the size).
Image maskable(int size) {
  const float s = static_cast<float>(size);
  Image img(size, size, Color{0, 0, 0, 0});
  Painter p(img);
  p.rect(0, 0, s, s, backdrop(s));
  p.save();
  p.translate(s * 0.22f, s * 0.23f);
  p.scale(s * 0.56f / kUnit);
  burger(p);
  p.restore();
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ss-app-icons OUT_FOLDER\n");
    return 2;
  }
  const std::string out = argv[1];
  const bool ok = ss::draw::writePng(tile(192), out + "/icon-192.png") && ss::draw::writePng(tile(512), out + "/icon-512.png") &&
                  ss::draw::writePng(maskable(512), out + "/icon-maskable-512.png");
  if (!ok) {
    std::fprintf(stderr, "ss-app-icons: cannot write the icons into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
