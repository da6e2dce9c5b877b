#include "platform/sdl/PictureTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace ss::sdl {

namespace {

constexpr int kMaxSide = 4096;

bool allOpaque(const draw::Image& img) {
  const uint8_t* p = img.data();
  const size_t n = static_cast<size_t>(img.width()) * static_cast<size_t>(img.height());
  uint8_t all = 255;
  for (size_t i = 0; i < n; ++i) all &= p[4 * i + 3];
  return all == 255;
}

}  // namespace

int pixelSpan(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxSide); }

size_t PictureTextures::textures() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.texture != nullptr; }));
}

void PictureTextures::make(const SpriteRegistry& registry, SpriteId id, Entry& e, int w, int h) {
  const bool replacing = e.texture != nullptr;
  draw::Image img;
  if (!registry.isRecipe(id)) {
    if (const draw::Image* given = registry.pixels(id)) img = *given;
  } else {
    const PictureCache::Key key{registry.name(id), registry.artVersion(), w, h};
    if (cache_) {
      if (auto cached = cache_->load(key)) {
        img = std::move(*cached);
        ++stats_.fromCache;
      }
    }
    if (img.empty()) {
      img = registry.paint(id, w, h);
      ++stats_.painted;
      if (cache_ && !img.empty()) cache_->store(key, img);
    }
  }
  e.revision = registry.revision(id);
  e.nextFrames = 0;
  if (img.empty()) {
    e.texture.reset();
    e.w = e.h = 0;
    return;
  }
  if (replacing) ++stats_.repainted;
  e.opaque = allOpaque(img);
  e.w = img.width();
  e.h = img.height();
  e.texture = uploadOwned(renderer_, std::move(img), linear_);
}

void PictureTextures::plan(const SpriteRegistry& registry, SpriteId id, float w, float h, bool wholePicture) {
  if (id < 0 || static_cast<size_t>(id) >= registry.size() || !wholePicture) return;
  if (entries_.size() < registry.size()) entries_.resize(registry.size());
  Entry& e = entries_[static_cast<size_t>(id)];
  if (e.revision == registry.revision(id)) return;
  const int pw = pixelSpan(w), ph = pixelSpan(h);
  if (static_cast<int64_t>(pw) * ph > static_cast<int64_t>(e.planW) * e.planH) {
    e.planW = pw;
    e.planH = ph;
  }
}

PictureTextures::Source PictureTextures::get(const SpriteRegistry& registry, SpriteId id, float w, float h,
                                             bool wholePicture) {
  if (id < 0 || static_cast<size_t>(id) >= registry.size()) return {};
  if (entries_.size() < registry.size()) entries_.resize(registry.size());
  Entry& e = entries_[static_cast<size_t>(id)];
  const int pw = pixelSpan(w), ph = pixelSpan(h);
  const bool recipe = registry.isRecipe(id);
  if (e.revision != registry.revision(id)) {
    // First shown (or its recipe replaced): painted at this size, or at its
    // design size when only a part of it is shown.
    const SpriteRegistry::Size design = registry.designSize(id);
    int w0 = pw, h0 = ph;
    if (e.planW > 0) {
      w0 = e.planW;
      h0 = e.planH;
    } else if (!wholePicture && design.w > 0 && design.h > 0) {
      w0 = design.w;
      h0 = design.h;
    }
    e.planW = e.planH = 0;
    make(registry, id, e, w0, h0);
  } else if (recipe && wholePicture && static_cast<int64_t>(pw) * ph > static_cast<int64_t>(e.askW) * e.askH) {
    e.askW = pw;
    e.askH = ph;
  }
  if (!e.texture) return {};
  return {e.texture.get(), {0, 0, e.w, e.h}, e.opaque};
}

void PictureTextures::endFrame(const SpriteRegistry& registry) {
  settling_ = false;
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const bool asked = e.askW > 0;
    const bool differs = asked && (e.askW != e.w || e.askH != e.h);
    if (!differs) {
      e.nextFrames = 0;
    } else if (e.askW == e.nextW && e.askH == e.nextH) {
      ++e.nextFrames;
    } else {
      e.nextW = e.askW;
      e.nextH = e.askH;
      e.nextFrames = 1;
    }
    if (e.nextFrames >= kSettleFrames && i < registry.size()) {
      make(registry, static_cast<SpriteId>(i), e, e.nextW, e.nextH);
      settling_ = true;  // drawn once more at the new size
    } else if (e.nextFrames > 0) {
      settling_ = true;
    }
    e.askW = e.askH = 0;
  }
}

}  // namespace ss::sdl
