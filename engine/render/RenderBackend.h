// What a frame asks of the screen: a flat list of sprites, texts and raw
// images in pixels, back to front. The SDL backend draws it in the window or
// off screen; the same list gives the same picture on both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprites.h"

namespace ss {

struct TextStyle {
  float pixelHeight = 32;
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  bool operator==(const TextStyle&) const = default;
};

// A rectangle on screen in pixels, origin top-left.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

struct DrawItem {
  enum class Kind { Sprite, Text, Raw, Rect } kind = Kind::Sprite;
  SpriteId sprite = kNoSprite;
  std::string text;
  TextStyle textStyle;
  std::shared_ptr<RawTexture> raw;
  // Destination in pixels, origin top-left.
  float x = 0, y = 0, w = 0, h = 0;
  // The largest size the draw's running animation reaches (a pop-in, a
  // pulse), in pixels; 0 when it is not growing. Its picture is painted at
  // least that big before it is shown.
  float reachW = 0, reachH = 0;
  float angleDegrees = 0;
  Color color;
  // Part of the picture shown (0..1 of each axis): fill amounts crop with it.
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Texture offset for scrolling pictures (wraps).
  Vec2 offset;
  bool flipX = false;
  // A text's room: the box its lines were fitted into (zero size: none was
  // given), and whether it had to go below its smallest readable size to fit.
  PixelRect textBox;
  bool textTooSmall = false;

  bool operator==(const DrawItem&) const = default;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // The pictures that sprite draw items name (the engine that draws through
  // this backend gives its own).
  virtual void useSprites(const SpriteRegistry& sprites) = 0;
  virtual void beginFrame(Color clear) = 0;
  virtual void draw(const DrawItem& item) = 0;
  virtual void endFrame() = 0;  // presents in a window; keeps the picture off screen
  // A whole frame. A backend may skip drawing (and presenting) a frame that
  // would show exactly what it shows already; returns whether it drew.
  virtual bool drawFrame(Color clear, const std::vector<DrawItem>& items) {
    beginFrame(clear);
    for (const DrawItem& item : items) draw(item);
    endFrame();
    return true;
  }
  // Measures a text in pixels (width, height) with the game's font: the
  // whole label, margin included, as draw() places it.
  virtual Vec2 measureText(const std::string& text, const TextStyle& style) = 0;
  // What a reader sees of it: the glyphs with their outline (text fitting
  // compares this with the room a text has).
  virtual Vec2 measureInk(const std::string& text, const TextStyle& style) { return measureText(text, style); }
  // Writes the last finished frame as a PNG.
  virtual bool saveScreenshot(const std::string& path) = 0;
  // Why the last saveScreenshot failed (the system's reason), if the backend knows.
  virtual std::string screenshotError() const { return {}; }
};

}  // namespace ss
