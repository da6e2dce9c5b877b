// The sprite registry's pictures as atlas textures on one SDL renderer. The
// pages are rebuilt whenever the registry's version changes; a picture too big
// for a page gets a texture of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Sprites.h"
#include "platform/sdl/SdlTexture.h"

namespace ss::sdl {

class SpriteAtlas {
 public:
  struct Source {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};  // the picture's own pixels in that texture
  };

  SpriteAtlas(SDL_Renderer* renderer, bool linear, int pageSize = 2048)
      : renderer_(renderer), linear_(linear), pageSize_(pageSize) {}

  // Rebuilds the textures if the registry changed since the last call.
  void sync(const SpriteRegistry& registry);
  // Null texture for an unknown id.
  Source source(SpriteId id) const;
  int pageCount() const { return static_cast<int>(pages_.size()); }
  uint64_t builtVersion() const { return version_; }

 private:
  SDL_Renderer* renderer_;
  bool linear_;
  int pageSize_;
  bool built_ = false;
  uint64_t version_ = 0;
  std::vector<TexturePtr> pages_;
  std::vector<Source> sources_;
};

}  // namespace ss::sdl
