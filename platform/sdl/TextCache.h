// Text labels rasterised once into textures and reused while their text and
// style stay the same. Each label is two layers: the glyphs in white (tinted per
// draw with the colour mod, so colour and alpha changes cost nothing) and, when
// it has one, the outline in its own colour. Entries no draw has asked for in a
// while are dropped.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/draw/Font.h"
#include "engine/render/RenderBackend.h"
#include "platform/sdl/SdlTexture.h"

namespace ss::sdl {

class TextCache {
 public:
  struct Label {
    TexturePtr fill;
    TexturePtr outline;  // null without an outline
    int texW = 0, texH = 0;
    // Texture pixels per screen pixel: labels are rasterised at a whole pixel
    // height, so growing and shrinking text does not make a texture per frame.
    float scale = 1;
    uint64_t lastUsed = 0;
  };

  // Frames an entry survives without being used.
  static constexpr uint64_t kKeepFrames = 600;
  static constexpr size_t kMaxEntries = 1024;

  TextCache(SDL_Renderer* renderer, std::optional<draw::Font> font) : renderer_(renderer), font_(std::move(font)) {}

  bool hasFont() const { return font_.has_value(); }
  // Null for an empty text or when no font could be loaded.
  const Label* get(const std::string& text, const TextStyle& style);
  // The drawn size in screen pixels (the label with its outline padding).
  Vec2 measure(const std::string& text, const TextStyle& style) const;
  // The glyphs with their outline, in screen pixels.
  Vec2 measureInk(const std::string& text, const TextStyle& style) const;
  // Counts a frame and drops entries unused for kKeepFrames frames.
  void endFrame();
  size_t size() const { return entries_.size(); }

 private:
  // text, whole pixel height, outline width in quarter pixels, outline RGBA.
  using Key = std::tuple<std::string, int, int, uint32_t>;
  struct Quantised {
    Key key;
    float px;
    float outline;
    float scale;
  };
  Quantised quantise(const std::string& text, const TextStyle& style) const;

  SDL_Renderer* renderer_;
  std::optional<draw::Font> font_;
  std::map<Key, Label> entries_;
  uint64_t frame_ = 0;
};

}  // namespace ss::sdl
