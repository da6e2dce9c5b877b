// Owning SDL texture handles and the upload of our RGBA8 images.
#pragma once

#include <memory>

#include <SDL2/SDL.h>

#include "engine/draw/Image.h"

namespace ss::sdl {

struct TextureDeleter {
  void operator()(SDL_Texture* t) const {
    if (t) SDL_DestroyTexture(t);
  }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A static, alpha-blended texture holding the image. Pixels are converted to the
// software renderer's native ARGB8888 once here, so every later blit takes SDL's
// same-format fast path. Null (and a log line) when SDL refuses.
TexturePtr uploadImage(SDL_Renderer* renderer, const draw::Image& image, bool linear);

// The same for an image the caller gives up: converted in place, with no
// second buffer (the pixels are gone afterwards either way).
TexturePtr uploadOwned(SDL_Renderer* renderer, draw::Image image, bool linear);

// Replaces the pixels of a texture made by uploadImage with an image of the same size.
bool updateImage(SDL_Texture* texture, const draw::Image& image);

}  // namespace ss::sdl
