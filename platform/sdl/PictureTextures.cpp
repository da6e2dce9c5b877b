#include "platform/sdl/PictureTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace ss::sdl {

namespace {

bool allOpaque(const draw::Image& img) {
  const uint8_t* p = img.data();
  const size_t n = static_cast<size_t>(img.width()) * static_cast<size_t>(img.height());
  uint8_t all = 255;
  for (size_t i = 0; i < n; ++i) all &= p[4 * i + 3];
  return all == 255;
}

}  // namespace

int pixelSpan(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, PictureTextures::kMaxSide); }

int PictureTextures::paintSpan(float size) const { return std::min(pixelSpan(size), maxSide_); }

void PictureTextures::setScreen(int width, int height) {
  maxSide_ = std::clamp(std::max(width, height), 1, kMaxSide);
}

size_t PictureTextures::textures() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.texture != nullptr; }));
}

void PictureTextures::make(const SpriteRegistry& registry, SpriteId id, Entry& e, int w, int h) {
  const bool replacing = e.texture != nullptr;
  bool onDisk = false;
  draw::Image img;
  if (!registry.isRecipe(id)) {
    if (const draw::Image* given = registry.pixels(id)) img = *given;
  } else {
    const PictureCache::Key key{registry.name(id), registry.artVersion(), w, h};
    if (cache_) {
      if (auto cached = cache_->load(key)) {
        img = std::move(*cached);
        ++stats_.fromCache;
        onDisk = true;
      }
    }
    if (img.empty()) {
      img = registry.paint(id, w, h);
      ++stats_.painted;
      if (cache_ && !img.empty()) onDisk = cache_->store(key, img);
    }
  }
  e.onDisk = onDisk;
  e.released = false;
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
  e.painting = ++paintings_;
}

void PictureTextures::plan(const SpriteRegistry& registry, SpriteId id, const Ask& ask) {
  if (id < 0 || static_cast<size_t>(id) >= registry.size() || !ask.wholePicture) return;
  if (entries_.size() < registry.size()) entries_.resize(registry.size());
  Entry& e = entries_[static_cast<size_t>(id)];
  if (e.revision == registry.revision(id)) return;
  const int pw = paintSpan(std::max(ask.w, ask.reachW)), ph = paintSpan(std::max(ask.h, ask.reachH));
  if (static_cast<int64_t>(pw) * ph > static_cast<int64_t>(e.planW) * e.planH) {
    e.planW = pw;
    e.planH = ph;
  }
}

void PictureTextures::restore(const SpriteRegistry& registry, SpriteId id, Entry& e) {
  if (!e.released || e.revision != registry.revision(id)) return;
  // The same size as before: the very pixels it was shown with.
  make(registry, id, e, e.w, e.h);
  ++stats_.restored;
}

PictureTextures::Source PictureTextures::get(const SpriteRegistry& registry, SpriteId id, const Ask& ask) {
  if (id < 0 || static_cast<size_t>(id) >= registry.size()) return {};
  if (entries_.size() < registry.size()) entries_.resize(registry.size());
  Entry& e = entries_[static_cast<size_t>(id)];
  e.shownFrame = frame_;
  restore(registry, id, e);
  const SpriteRegistry::Size design = registry.designSize(id);
  if (registry.paintedAtDesignSize(id)) {
    if (e.revision != registry.revision(id)) make(registry, id, e, design.w, design.h);
    e.planW = e.planH = 0;
    return e.texture ? Source{e.texture.get(), {0, 0, e.w, e.h}, e.opaque, e.painting} : Source{};
  }
  const int pw = paintSpan(ask.w), ph = paintSpan(ask.h);
  const bool recipe = registry.isRecipe(id);
  const bool growing = ask.wholePicture && (ask.reachW > ask.w || ask.reachH > ask.h);
  // The size it must be painted at to be shown well through its animation.
  const int needW = growing ? std::max(pw, paintSpan(ask.reachW)) : pw;
  const int needH = growing ? std::max(ph, paintSpan(ask.reachH)) : ph;
  if (e.revision != registry.revision(id)) {
    // First shown (or its recipe replaced): painted at this size (at the
    // largest its animation reaches), or at its design size when only a part
    // of it is shown.
    int w0 = needW, h0 = needH;
    if (e.planW > 0) {
      w0 = e.planW;
      h0 = e.planH;
    } else if (!ask.wholePicture && design.w > 0 && design.h > 0) {
      w0 = std::min(design.w, maxSide_);
      h0 = std::min(design.h, maxSide_);
    }
    e.planW = e.planH = 0;
    make(registry, id, e, w0, h0);
  } else if (recipe && growing && e.texture && (needW > e.w || needH > e.h)) {
    // An animation is about to show it larger than it was painted: painted
    // at its largest before this frame shows it.
    make(registry, id, e, std::max(needW, e.w), std::max(needH, e.h));
  } else if (recipe && ask.wholePicture && e.texture && (pw > e.w + 1 || ph > e.h + 1)) {
    // Shown larger than painted, by a step or by a growth no animation
    // announced: painted again before it is shown. Growing again soon after,
    // it is still growing: painted with room to grow, so that a picture that
    // grows every frame is painted a few times, not every frame.
    const bool stillGrowing = e.grewFrame > 0 && frame_ - e.grewFrame <= kSettleFrames;
    const float room = stillGrowing ? kGrowthRoom : 1.f;
    make(registry, id, e, std::max(paintSpan(static_cast<float>(pw) * room), e.w),
         std::max(paintSpan(static_cast<float>(ph) * room), e.h));
    e.grewFrame = frame_;
  } else if (recipe && ask.wholePicture && static_cast<int64_t>(pw) * ph > static_cast<int64_t>(e.askW) * e.askH) {
    e.askW = pw;
    e.askH = ph;
  }
  if (!e.texture) return {};
  return {e.texture.get(), {0, 0, e.w, e.h}, e.opaque, e.painting};
}

void PictureTextures::endFrame(const SpriteRegistry& registry) {
  ++frame_;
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
    if (e.texture && e.onDisk && frame_ - e.shownFrame > kReleaseFrames &&
        static_cast<int64_t>(e.w) * e.h * 4 >= kReleaseBytes) {
      e.texture.reset();
      e.released = true;
      ++stats_.released;
    }
  }
}

}  // namespace ss::sdl
