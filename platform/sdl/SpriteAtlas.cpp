/*
 * Packs the registry's pictures into atlas pages, uploads them as textures and answers lookups by
 * sprite id. sync() must run before source() can find anything, and it returns early while the
 * registry's version is unchanged. A rebuild destroys the old textures, so a Source taken before
 * it must not be used afterwards.
 */
#include "platform/sdl/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/draw/AtlasPacker.h"

namespace ss::sdl {

void SpriteAtlas::sync(const SpriteRegistry& registry) {
  // Pictures painted on first use come in now, so the version read below is final.
  if (registry.paintersPending()) registry.runPainters();
  // built_ forces the first build even when the registry's version equals version_'s initial 0.
  if (built_ && registry.version() == version_) return;
  built_ = true;
  version_ = registry.version();
  pages_.clear();
  sources_.assign(registry.size(), {});

  draw::AtlasPacker packer({.pageWidth = pageSize_, .pageHeight = pageSize_});
  for (size_t i = 0; i < registry.size(); ++i) packer.add(registry.image(static_cast<SpriteId>(i)));
  if (!packer.pack()) log::warn("some sprites are larger than an atlas page; they get textures of their own");

  std::vector<draw::Image> pageImages = packer.pages();
  std::vector<SDL_Texture*> pageTex;
  for (const auto& img : pageImages) {
    pages_.push_back(uploadImage(renderer_, img, linear_));
    pageTex.push_back(pages_.back().get());
  }
  for (size_t i = 0; i < registry.size(); ++i) {
    const draw::AtlasPlacement& p = packer.placement(static_cast<int>(i));
    if (p.page >= 0 && p.page < static_cast<int>(pageTex.size())) {
      sources_[i] = {pageTex[static_cast<size_t>(p.page)], {p.rect.x, p.rect.y, p.rect.w, p.rect.h}};
      continue;
    }
    // No page took this picture. An empty one keeps its null Source; another gets its own texture,
    // appended after the atlas pages.
    const draw::Image& img = registry.image(static_cast<SpriteId>(i));
    if (img.empty()) continue;
    pages_.push_back(uploadImage(renderer_, img, linear_));
    sources_[i] = {pages_.back().get(), {0, 0, img.width(), img.height()}};
  }
}

SpriteAtlas::Source SpriteAtlas::source(SpriteId id) const {
  if (id < 0 || static_cast<size_t>(id) >= sources_.size()) return {};
  return sources_[static_cast<size_t>(id)];
}

}  // namespace ss::sdl
