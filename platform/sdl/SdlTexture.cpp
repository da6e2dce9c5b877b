#include "platform/sdl/SdlTexture.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace ss::sdl {

bool updateImage(SDL_Texture* texture, const draw::Image& image) {
  std::vector<uint8_t> argb(static_cast<size_t>(image.pitch()) * static_cast<size_t>(image.height()));
  // Our images are R,G,B,A in memory: SDL's ABGR8888 on little-endian machines,
  // which SDL_PIXELFORMAT_RGBA32 names on any byte order.
  if (SDL_ConvertPixels(image.width(), image.height(), SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch(),
                        SDL_PIXELFORMAT_ARGB8888, argb.data(), image.pitch()) != 0)
    return false;
  return SDL_UpdateTexture(texture, nullptr, argb.data(), image.pitch()) == 0;
}

namespace {

// An empty texture of the image's size, blended, in the given scale mode.
TexturePtr createTextureFor(SDL_Renderer* renderer, const draw::Image& image, bool linear) {
  TexturePtr tex(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(),
                                   image.height()));
  if (!tex) {
    log::error(std::string("could not create a texture: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return tex;
}

TexturePtr keptIfUploaded(TexturePtr tex, bool uploaded) {
  if (uploaded) return tex;
  log::error(std::string("could not upload a texture: ") + SDL_GetError());
  return {};
}

}  // namespace

TexturePtr uploadImage(SDL_Renderer* renderer, const draw::Image& image, bool linear) {
  if (image.empty()) return {};
  TexturePtr tex = createTextureFor(renderer, image, linear);
  if (!tex) return {};
  const bool ok = updateImage(tex.get(), image);
  return keptIfUploaded(std::move(tex), ok);
}

TexturePtr uploadOwned(SDL_Renderer* renderer, draw::Image image, bool linear) {
  if (image.empty()) return {};
  TexturePtr tex = createTextureFor(renderer, image, linear);
  if (!tex) return {};
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
  // R,G,B,A bytes become ARGB8888 words, B,G,R,A bytes in memory: swap R and B in place.
  uint8_t* p = image.data();
  const size_t n = static_cast<size_t>(image.width()) * static_cast<size_t>(image.height());
  for (size_t i = 0; i < n; ++i) std::swap(p[4 * i], p[4 * i + 2]);
  const bool ok = SDL_UpdateTexture(tex.get(), nullptr, image.data(), image.pitch()) == 0;
#else
  const bool ok = updateImage(tex.get(), image);
#endif
  return keptIfUploaded(std::move(tex), ok);
}

}  // namespace ss::sdl
