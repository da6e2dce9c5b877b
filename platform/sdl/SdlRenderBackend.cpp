#include "platform/sdl/SdlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"
#include "engine/draw/Png.h"

namespace ss::sdl {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

std::optional<draw::Font> loadFont(const std::string& path) {
  auto font = draw::Font::load(path);
  if (!font) log::error("could not load the font '" + path + "'; texts will not be drawn");
  return font;
}

// One piece of a wrapped span: texture range [t0, t1) within 0..1 and the part
// [d0, d1) of the destination it fills, both as fractions.
struct Span {
  float t0, t1, d0, d1;
};

// Splits the texture range [a, b) (any real numbers, b > a, at most a couple of
// periods long) at whole numbers, so a scrolled picture wraps around.
std::vector<Span> wrapSpans(float a, float b) {
  std::vector<Span> out;
  const float len = b - a;
  if (len <= 0) return out;
  float k = std::floor(a);
  for (int guard = 0; guard < 4 && k < b; ++guard, k += 1.f) {
    const float s = std::max(a, k), e = std::min(b, k + 1.f);
    if (e - s > 1e-6f) out.push_back({s - k, e - k, (s - a) / len, (e - a) / len});
  }
  return out;
}

// A whole picture shown unturned, unmirrored and unscrolled at the size it
// was painted for.
bool paintedForThisDraw(const DrawItem& item, const SDL_Rect& src) {
  return item.kind == DrawItem::Kind::Sprite && item.angleDegrees == 0 && !item.flipX && item.offset.x == 0 &&
         item.offset.y == 0 && item.u0 == 0 && item.v0 == 0 && item.u1 == 1 && item.v1 == 1 &&
         src.w == pixelSpan(item.w) && src.h == pixelSpan(item.h);
}

// Where such a picture goes: its own pixels, from the nearest whole pixel. The
// software renderer would truncate a fractional size and stretch the picture
// by a pixel (a slow resampling blit); GL would resample it. At a whole place
// and size both copy it as it was painted.
SDL_Rect exactPlace(const DrawItem& item, int w, int h) {
  return {static_cast<int>(std::lround(item.x)), static_cast<int>(std::lround(item.y)), w, h};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, RenderConfig config)
    : renderer_(renderer),
      config_(std::move(config)),
      cache_(config_.pictureStorage ? PictureCache(config_.pictureStorage, {}) : PictureCache(config_.pictureCache)),
      pictures_(renderer, config_.linearSprites, cache_.enabled() ? &cache_ : nullptr),
      texts_(renderer, loadFont(config_.fontPath)) {
  fit_ = ScreenFit{.windowW = config_.width, .windowH = config_.height, .x = 0, .y = 0, .w = config_.width, .h = config_.height};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (SDL_RendererInfo info{}; config_.presentToWindow && SDL_GetRendererInfo(renderer_, &info) == 0)
    softwareWindow_ = std::string_view(info.name) == "software" && SDL_RenderGetWindow(renderer_) != nullptr;
  draw::Image white(1, 1, draw::Color{1, 1, 1, 1});
  white_ = uploadImage(renderer_, white, false);
  // The frame texture is made when the first frame is drawn: a run that never
  // draws (headless, no screenshot) never holds a screen's worth of pixels.
  pictures_.setScreen(config_.width, config_.height);
}

SdlRenderBackend::~SdlRenderBackend() {
  if (renderer_) SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderBackend::makeTarget() {
  pictures_.setScreen(config_.width, config_.height);
  // Drawn in the window's own layout, the frame goes to the window without a
  // conversion of every pixel (the software renderer's window is a surface).
  Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (softwareWindow_)
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
      if (const Uint32 own = SDL_GetWindowPixelFormat(window); own == SDL_PIXELFORMAT_RGB888) format = own;
  windowHoldsFrame_ = false;
  target_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET,
                                  std::max(1, config_.width), std::max(1, config_.height)));
  if (!target_) {
    targetFailed_ = true;
    log::error(std::string("could not create the frame texture: ") + SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
  // Only used while a window's size and the frame's differ for a moment (mid-resize).
  SDL_SetTextureScaleMode(target_.get(), SDL_ScaleModeLinear);
}

bool SdlRenderBackend::windowIsFrame() {
  if (!softwareWindow_) return false;
  if (fit_.x != 0 || fit_.y != 0 || fit_.w != fit_.windowW || fit_.h != fit_.windowH) return false;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (!window || SDL_GetWindowPixelFormat(window) != SDL_PIXELFORMAT_RGB888) return false;
  int ow = 0, oh = 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return ow == config_.width && oh == config_.height;
}

bool SdlRenderBackend::prepareFrame() {
  const bool direct = windowIsFrame();
  if (direct != direct_) {
    // The window and the frame texture each hold another picture: all drawn anew.
    direct_ = direct;
    shown_.valid = false;
    windowHoldsFrame_ = false;
    if (direct_) target_.reset();
  }
  if (direct_) return true;
  if (!target_ && !targetFailed_) makeTarget();
  return target_ != nullptr;
}

void SdlRenderBackend::setFit(const ScreenFit& fit) {
  const ScreenFit before = fit_;
  resize(fit.w, fit.h);
  fit_ = fit;
  // The same game size in a window of another shape: the frame must be shown
  // again, in its new place.
  if (before.windowW != fit.windowW || before.windowH != fit.windowH || before.x != fit.x || before.y != fit.y) {
    shown_.valid = false;
    windowHoldsFrame_ = false;
  }
}

void SdlRenderBackend::resize(int width, int height) {
  fit_ = ScreenFit{.windowW = width, .windowH = height, .x = 0, .y = 0, .w = width, .h = height};
  if (width == config_.width && height == config_.height) return;
  config_.width = width;
  config_.height = height;
  shown_.valid = false;
  pictures_.setScreen(width, height);
  if (!target_) return;  // nothing drawn yet: made at the new size when first drawn
  TexturePtr previous = std::move(target_);
  makeTarget();
  if (!previous || !target_) return;
  // Until the next frame is drawn, the window and a screenshot show the last one, stretched.
  SDL_Texture* bound = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target_.get());
  SDL_RenderCopy(renderer_, previous.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, bound == previous.get() ? target_.get() : bound);
}

void SdlRenderBackend::beginFrame(Color clear) {
  prepareFrame();
  changed_.clear();
  inFrame_ = true;
  shown_.valid = false;
  SDL_SetRenderTarget(renderer_, target_.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::drawTextured(SDL_Texture* tex, SDL_Rect src, const DrawItem& item, Color tint, bool opaque,
                                    bool exact, bool stretchy) {
  if (!tex || item.w <= 0 || item.h <= 0 || src.w <= 0 || src.h <= 0) return;
  SDL_SetTextureColorMod(tex, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(tex, channel(tint.a));
  if (exact) {
    const bool copy = config_.shortcuts && opaque && channel(tint.a) == 255;
    SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect d = exactPlace(item, src.w, src.h);
    SDL_RenderCopy(renderer_, tex, &src, &d);
    return;
  }
  // Blending an opaque picture drawn at its own size, unturned, gives its pixels:
  // a plain copy is the same picture, faster. (Scaled, SDL's blending rounds differently.)
  const bool copy = config_.shortcuts && opaque && channel(tint.a) == 255 && item.angleDegrees == 0 && !item.flipX &&
                    item.offset.x == 0 && item.offset.y == 0 && pixelSpan(item.w) == src.w && pixelSpan(item.h) == src.h;
  SDL_SetTextureBlendMode(tex, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  const float W = static_cast<float>(config_.width), H = static_cast<float>(config_.height);
  if (stretchy && item.angleDegrees == 0 && !item.flipX && item.offset.x == 0 && item.offset.y == 0 &&
      (item.x < 0 || item.y < 0 || item.x + item.w > W || item.y + item.h > H)) {
    // SDL's software renderer scales a draw that crosses the frame's edge
    // into a surface of the whole draw's size first: a veil many screens
    // wide would take hundreds of megabytes. A flat picture's part on screen
    // is drawn alone instead, from the whole texels under it.
    const float x0 = std::max(0.f, item.x), y0 = std::max(0.f, item.y);
    const float x1 = std::min(W, item.x + item.w), y1 = std::min(H, item.y + item.h);
    if (x1 <= x0 || y1 <= y0) return;
    const float tu0 = item.u0 + (item.u1 - item.u0) * (x0 - item.x) / item.w;
    const float tu1 = item.u0 + (item.u1 - item.u0) * (x1 - item.x) / item.w;
    const float tv0 = item.v0 + (item.v1 - item.v0) * (y0 - item.y) / item.h;
    const float tv1 = item.v0 + (item.v1 - item.v0) * (y1 - item.y) / item.h;
    const int sx0 = src.x + static_cast<int>(std::floor(std::clamp(tu0, 0.f, 1.f) * static_cast<float>(src.w)));
    const int sy0 = src.y + static_cast<int>(std::floor(std::clamp(tv0, 0.f, 1.f) * static_cast<float>(src.h)));
    const int sx1 = std::max(sx0 + 1, src.x + static_cast<int>(std::ceil(std::clamp(tu1, 0.f, 1.f) * static_cast<float>(src.w))));
    const int sy1 = std::max(sy0 + 1, src.y + static_cast<int>(std::ceil(std::clamp(tv1, 0.f, 1.f) * static_cast<float>(src.h))));
    const SDL_Rect s{sx0, sy0, sx1 - sx0, sy1 - sy0};
    const SDL_FRect d{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopyF(renderer_, tex, &s, &d);
    return;
  }

  // Image space runs top-down while a texture offset scrolls up, hence the minus on y.
  const float u0 = item.u0 + item.offset.x, u1 = item.u1 + item.offset.x;
  const float v0 = item.v0 - item.offset.y, v1 = item.v1 - item.offset.y;
  const bool wraps = item.offset.x != 0 || item.offset.y != 0;
  const std::vector<Span> us = wraps ? wrapSpans(u0, u1) : std::vector<Span>{{u0, u1, 0, 1}};
  const std::vector<Span> vs = wraps ? wrapSpans(v0, v1) : std::vector<Span>{{v0, v1, 0, 1}};
  const SDL_RendererFlip flip = item.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  const float cx = item.x + item.w * 0.5f, cy = item.y + item.h * 0.5f;

  auto texel = [](int origin, int size, float t) {
    return origin + static_cast<int>(std::lround(std::clamp(t, 0.f, 1.f) * static_cast<float>(size)));
  };
  for (const Span& su : us) {
    for (const Span& sv : vs) {
      const int sx0 = texel(src.x, src.w, su.t0), sx1 = texel(src.x, src.w, su.t1);
      const int sy0 = texel(src.y, src.h, sv.t0), sy1 = texel(src.y, src.h, sv.t1);
      if (sx1 <= sx0 || sy1 <= sy0) continue;
      const SDL_Rect s{sx0, sy0, sx1 - sx0, sy1 - sy0};
      // A mirrored picture mirrors where its pieces go, too.
      const float d0 = item.flipX ? 1.f - su.d1 : su.d0, d1 = item.flipX ? 1.f - su.d0 : su.d1;
      const SDL_FRect d{item.x + item.w * d0, item.y + item.h * sv.d0, item.w * (d1 - d0), item.h * (sv.d1 - sv.d0)};
      if (item.angleDegrees == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, tex, &s, &d);
      } else if (item.angleDegrees == 0) {
        // Each piece mirrored in place (its own centre): the software and GL
        // renderers agree on that, not on a flip about an off-centre point.
        SDL_RenderCopyExF(renderer_, tex, &s, &d, 0.0, nullptr, flip);
      } else {
        const SDL_FPoint centre{cx - d.x, cy - d.y};
        // SDL turns clockwise on screen; a draw item's angle turns counter-clockwise, as a
        // rotation about the world's z axis looks through the camera.
        SDL_RenderCopyExF(renderer_, tex, &s, &d, -static_cast<double>(item.angleDegrees), &centre, flip);
      }
    }
  }
}

PictureTextures::Source SdlRenderBackend::spriteSource(const DrawItem& item) {
  // A cropped draw (a fill amount) shows part of the picture; its whole size on
  // screen is the drawn size over the part shown.
  const float du = item.u1 - item.u0, dv = item.v1 - item.v0;
  const bool whole = du >= 0.999f && dv >= 0.999f;
  return pictures_.get(*sprites_, item.sprite, {item.w, item.h, whole, item.reachW, item.reachH});
}

void SdlRenderBackend::drawSprite(const DrawItem& item, const PictureTextures::Source& src) {
  if (!src.texture) return;
  if (watcher_) watcher_(item, src);
  drawTextured(src.texture, src.rect, item, item.color, src.opaque, paintedForThisDraw(item, src.rect),
               sprites_->paintedAtDesignSize(item.sprite));
}

void SdlRenderBackend::drawText(const DrawItem& item) {
  const TextCache::Label* label = texts_.get(item.text, item.textStyle);
  if (!label) return;
  DrawItem plain = item;
  plain.offset = {};
  plain.flipX = false;
  const SDL_Rect all{0, 0, label->texW, label->texH};
  if (label->outline) drawTextured(label->outline.get(), all, plain, Color{1, 1, 1, item.color.a});
  drawTextured(label->fill.get(), all, plain, item.color);
}

SDL_Texture* SdlRenderBackend::rawTexture(const std::shared_ptr<RawTexture>& raw) {
  if (raw && raw->image.empty() && raw->painter) {
    const auto painter = std::move(raw->painter);
    raw->painter = nullptr;
    raw->image = painter();
  }
  if (!raw || raw->image.empty()) return nullptr;
  RawEntry& e = raws_[raw.get()];
  const bool sameOwner = e.owner.lock() == raw;
  if (!sameOwner || !e.texture || e.w != raw->image.width() || e.h != raw->image.height() ||
      e.bilinear != raw->bilinear) {
    e = RawEntry{raw, raw->version, raw->bilinear, raw->image.width(), raw->image.height(),
                 uploadImage(renderer_, raw->image, raw->bilinear)};
  } else if (e.version != raw->version) {
    updateImage(e.texture.get(), raw->image);
    e.version = raw->version;
  }
  e.lastUsed = framesDrawn_;
  return e.texture.get();
}

void SdlRenderBackend::drawRaw(const DrawItem& item) {
  SDL_Texture* tex = rawTexture(item.raw);
  if (!tex) return;
  // SDL never wraps: a stretched texture is clamped at its edges, as raw images want.
  drawTextured(tex, {0, 0, item.raw->image.width(), item.raw->image.height()}, item, item.color);
}

void SdlRenderBackend::draw(const DrawItem& item) {
  if (!inFrame_ || !hasFrame()) return;
  drawItem(item, nullptr);
}

void SdlRenderBackend::drawItem(const DrawItem& item, const PictureTextures::Source* sprite) {
  ++itemsDrawn_;
  switch (item.kind) {
    case DrawItem::Kind::Sprite: drawSprite(item, sprite ? *sprite : spriteSource(item)); break;
    case DrawItem::Kind::Text: drawText(item); break;
    case DrawItem::Kind::Raw: drawRaw(item); break;
    case DrawItem::Kind::Rect: {
      DrawItem plain = item;
      plain.u0 = plain.v0 = 0;
      plain.u1 = plain.v1 = 1;
      plain.offset = {};
      drawTextured(white_.get(), {0, 0, 1, 1}, plain, item.color, false, false, true);
      break;
    }
  }
}

void SdlRenderBackend::useSprites(const SpriteRegistry& sprites) {
  if (sprites_ == &sprites) return;
  // Another registry's ids name other pictures: nothing painted for the old one is used again.
  sprites_ = &sprites;
  pictures_.clear();
  shown_.valid = false;
}

void SdlRenderBackend::endFrame() {
  inFrame_ = false;
  ++framesDrawn_;
  pictures_.endFrame(*sprites_);
  texts_.endFrame();
  std::erase_if(raws_, [&](const auto& e) {
    return e.second.owner.expired() || framesDrawn_ - e.second.lastUsed > TextCache::kKeepFrames;
  });
  if (!config_.presentToWindow) return;
  if (!changed_.empty() && softwareWindow_ && windowHoldsFrame_) presentParts(changed_);
  else present();
}

void SdlRenderBackend::presentParts(const std::vector<SDL_Rect>& parts) {
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (!window || ow != fit_.windowW || oh != fit_.windowH) {
    present();
    return;
  }
  // The window's surface still holds the last frame: only the changed parts
  // are copied into it (drawn there already, when it is the frame) and sent to
  // the screen.
  SDL_SetRenderTarget(renderer_, nullptr);
  std::vector<SDL_Rect> shown;
  for (const SDL_Rect& p : parts) {
    const SDL_Rect d{p.x + fit_.x, p.y + fit_.y, p.w, p.h};
    if (!direct_) SDL_RenderCopy(renderer_, target_.get(), &p, &d);
    shown.push_back(d);
  }
  SDL_RenderFlush(renderer_);
  if (SDL_UpdateWindowSurfaceRects(window, shown.data(), static_cast<int>(shown.size())) != 0) {
    windowHoldsFrame_ = false;
    present();
  }
}

namespace {

struct IRect {
  int x0, y0, x1, y1;  // half-open
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// The pixels a span [x, x + w) of a draw lands on, on either kind of renderer:
// SDL's software renderer truncates the start and the length to whole pixels,
// a GL renderer fills the pixels whose centres lie inside.
struct Span1 {
  int sw0, sw1, gl0, gl1;
};
Span1 spans(float x, float w) {
  const int s0 = static_cast<int>(x), s1 = s0 + static_cast<int>(w);
  return {s0, s1, static_cast<int>(std::ceil(x - 0.5f)), static_cast<int>(std::ceil(x + w - 0.5f))};
}
// Pixels an item may touch (either renderer, clipped to the screen), and pixels
// an opaque item surely paints (both renderers).
IRect outer(const DrawItem& d, int width, int height) {
  const Span1 h = spans(d.x, d.w), v = spans(d.y, d.h);
  return {std::max(0, std::min(h.sw0, h.gl0)), std::max(0, std::min(v.sw0, v.gl0)),
          std::min(width, std::max(h.sw1, h.gl1)), std::min(height, std::max(v.sw1, v.gl1))};
}
IRect inner(const DrawItem& d) {
  const Span1 h = spans(d.x, d.w), v = spans(d.y, d.h);
  return {std::max(h.sw0, h.gl0), std::max(v.sw0, v.gl0), std::min(h.sw1, h.gl1), std::min(v.sw1, v.gl1)};
}

// Whether the covers together hide all of r: r is cut by each cover in turn
// and whatever is left over must come to nothing.
bool coveredBy(const IRect& r, const std::vector<IRect>& covers) {
  std::vector<IRect> left{r}, next;
  for (const IRect& c : covers) {
    next.clear();
    for (const IRect& p : left) {
      if (c.x1 <= p.x0 || c.x0 >= p.x1 || c.y1 <= p.y0 || c.y0 >= p.y1) {
        next.push_back(p);
        continue;
      }
      // Up to four pieces of p outside c.
      if (p.y0 < c.y0) next.push_back({p.x0, p.y0, p.x1, c.y0});
      if (c.y1 < p.y1) next.push_back({p.x0, c.y1, p.x1, p.y1});
      const int y0 = std::max(p.y0, c.y0), y1 = std::min(p.y1, c.y1);
      if (p.x0 < c.x0) next.push_back({p.x0, y0, c.x0, y1});
      if (c.x1 < p.x1) next.push_back({c.x1, y0, p.x1, y1});
    }
    left.swap(next);
    if (left.empty()) return true;
    if (left.size() > 64) return false;  // too fragmented to be worth it
  }
  return left.empty();
}

}  // namespace

bool SdlRenderBackend::findHidden(const std::vector<DrawItem>& items, std::vector<PictureTextures::Source>& sources,
                                  std::vector<char>& hidden) {
  std::vector<IRect> covers;
  for (size_t k = items.size(); k-- > 0;) {
    const DrawItem& d = items[k];
    if (d.w <= 0 || d.h <= 0) continue;
    IRect touched = outer(d, config_.width, config_.height);
    if (d.kind == DrawItem::Kind::Sprite) {
      // Or its exact place, should its picture turn out to be painted for it.
      const SDL_Rect e = exactPlace(d, pixelSpan(d.w), pixelSpan(d.h));
      touched = {std::max(0, std::min(touched.x0, e.x)), std::max(0, std::min(touched.y0, e.y)),
                 std::min(config_.width, std::max(touched.x1, e.x + e.w)),
                 std::min(config_.height, std::max(touched.y1, e.y + e.h))};
    }
    if (d.angleDegrees == 0 && (touched.empty() || (!covers.empty() && coveredBy(touched, covers)))) {
      hidden[k] = 1;
      continue;
    }
    if (d.kind != DrawItem::Kind::Sprite) continue;
    sources[k] = spriteSource(d);
    if (sources[k].opaque && channel(d.color.a) == 255 && d.angleDegrees == 0) {
      IRect in = inner(d);
      if (paintedForThisDraw(d, sources[k].rect)) {
        const SDL_Rect e = exactPlace(d, sources[k].rect.w, sources[k].rect.h);
        in = {e.x, e.y, e.x + e.w, e.y + e.h};
      }
      if (!in.empty()) covers.push_back(in);
    }
  }
  return !covers.empty() && coveredBy({0, 0, config_.width, config_.height}, covers);
}

namespace {

IRect unite(const IRect& a, const IRect& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
bool meets(const IRect& a, const IRect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
bool holds(const IRect& a, const IRect& b) { return a.x0 <= b.x0 && a.y0 <= b.y0 && a.x1 >= b.x1 && a.y1 >= b.y1; }
int64_t area(const IRect& r) { return r.empty() ? 0 : static_cast<int64_t>(r.x1 - r.x0) * (r.y1 - r.y0); }

// Every pixel a draw item may change, on either renderer: its place (or its
// exact place), turned if it is turned, and two pixels of filtering around.
IRect reach(const DrawItem& d, int width, int height) {
  IRect r = outer(d, width, height);
  if (d.kind == DrawItem::Kind::Sprite) {
    const SDL_Rect e = exactPlace(d, pixelSpan(d.w), pixelSpan(d.h));
    r = unite(r, {e.x, e.y, e.x + e.w, e.y + e.h});
  }
  if (d.angleDegrees != 0) {
    const float cx = d.x + d.w * 0.5f, cy = d.y + d.h * 0.5f, radius = 0.5f * std::hypot(d.w, d.h);
    r = unite(r, {static_cast<int>(std::floor(cx - radius)), static_cast<int>(std::floor(cy - radius)),
                  static_cast<int>(std::ceil(cx + radius)), static_cast<int>(std::ceil(cy + radius))});
  }
  constexpr int kPad = 2;
  return {std::max(0, r.x0 - kPad), std::max(0, r.y0 - kPad), std::min(width, r.x1 + kPad), std::min(height, r.y1 + kPad)};
}

// Joins rectangles that overlap or nearly fill their union together.
void merge(std::vector<IRect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size() && !joined; ++i)
      for (size_t j = i + 1; j < rects.size() && !joined; ++j) {
        const IRect u = unite(rects[i], rects[j]);
        if (meets(rects[i], rects[j]) || area(u) * 4 <= (area(rects[i]) + area(rects[j])) * 5) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
      }
  }
}

}  // namespace

bool SdlRenderBackend::changedParts(const std::vector<DrawItem>& items, const std::vector<PictureTextures::Source>& sources,
                                    const std::vector<char>& hidden, std::vector<SDL_Rect>& parts) const {
  const int W = config_.width, H = config_.height;
  const std::vector<DrawItem>& old = shown_.items;
  auto painting = [&](size_t k) { return hidden[k] ? 0 : sources[k].painting; };
  auto rawVersion = [&](size_t k) { return items[k].raw ? items[k].raw->version : 0; };
  auto same = [&](size_t i, size_t k) {
    return old[i] == items[k] && shown_.paintings[i] == painting(k) && shown_.rawVersions[i] == rawVersion(k);
  };
  // The lists' common start and end, then what lies between them, pair by
  // pair when both middles are as long, else all of it.
  size_t pre = 0;
  while (pre < old.size() && pre < items.size() && same(pre, pre)) ++pre;
  size_t post = 0;
  while (post < old.size() - pre && post < items.size() - pre && same(old.size() - 1 - post, items.size() - 1 - post)) ++post;
  std::vector<IRect> rects;
  const size_t oldMid = old.size() - pre - post, newMid = items.size() - pre - post;
  for (size_t m = 0; m < std::max(oldMid, newMid); ++m) {
    if (oldMid == newMid && same(pre + m, pre + m)) continue;
    if (m < oldMid) rects.push_back(reach(old[pre + m], W, H));
    if (m < newMid) rects.push_back(reach(items[pre + m], W, H));
  }
  std::erase_if(rects, [](const IRect& r) { return r.empty(); });
  // A draw that SDL scales, turns or mirrors is drawn whole or not at all:
  // cut at a part's edge, its filtering would start elsewhere (or, stretched
  // from a few texels, be left out) and differ. Only pictures copied pixel
  // for pixel may be cut anywhere.
  std::vector<IRect> whole;
  for (size_t k = 0; k < items.size(); ++k) {
    const DrawItem& d = items[k];
    if (hidden[k]) continue;
    if (d.kind == DrawItem::Kind::Sprite && (!sources[k].texture || paintedForThisDraw(d, sources[k].rect))) continue;
    whole.push_back(reach(d, W, H));
  }
  for (int round = 0; round < 16; ++round) {
    merge(rects);
    bool grew = false;
    for (IRect& r : rects)
      for (const IRect& w : whole)
        if (meets(r, w) && !holds(r, w)) {
          r = unite(r, w);
          grew = true;
        }
    if (!grew) break;
    if (round == 15) return false;
  }
  int64_t total = 0;
  for (const IRect& r : rects) total += area(r);
  // Most of the frame changed: drawn whole.
  if (total * 10 > static_cast<int64_t>(W) * H * 7 || rects.size() > 24) return false;
  parts.clear();
  for (const IRect& r : rects) parts.push_back({r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0});
  return true;
}

void SdlRenderBackend::remember(Color clear, const std::vector<DrawItem>& items,
                                const std::vector<PictureTextures::Source>& sources) {
  shown_.valid = true;
  shown_.clear = clear;
  shown_.width = config_.width;
  shown_.height = config_.height;
  shown_.registryVersion = sprites_->version();
  shown_.items = items;
  shown_.rawVersions.resize(items.size());
  shown_.paintings.resize(items.size());
  for (size_t k = 0; k < items.size(); ++k) {
    shown_.rawVersions[k] = items[k].raw ? items[k].raw->version : 0;
    shown_.paintings[k] = sources[k].painting;
  }
}

bool SdlRenderBackend::sameAsShown(Color clear, const std::vector<DrawItem>& items) const {
  if (!shown_.valid || pictures_.settling() || shown_.clear != clear || shown_.width != config_.width ||
      shown_.height != config_.height || shown_.registryVersion != sprites_->version() ||
      shown_.items != items)
    return false;
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].raw && items[k].raw->version != shown_.rawVersions[k]) return false;
  return true;
}

bool SdlRenderBackend::drawFrame(Color clear, const std::vector<DrawItem>& items) {
  if (!prepareFrame()) return false;
  if (config_.shortcuts && sameAsShown(clear, items)) {
    ++framesSkipped_;
    return false;
  }
  // The frame before is the one shown (a picture painted anew since shows as a changed part).
  const bool follows = shown_.valid && shown_.clear == clear && shown_.width == config_.width &&
                       shown_.height == config_.height && shown_.registryVersion == sprites_->version();
  const SpriteRegistry& registry = *sprites_;
  for (const DrawItem& d : items)
    if (d.kind == DrawItem::Kind::Sprite)
      pictures_.plan(registry, d.sprite, {d.w, d.h, d.u1 - d.u0 >= 0.999f && d.v1 - d.v0 >= 0.999f, d.reachW, d.reachH});
  std::vector<PictureTextures::Source> sources(items.size());
  std::vector<char> hidden(items.size(), 0);
  const bool covered = config_.shortcuts && findHidden(items, sources, hidden);
  std::vector<SDL_Rect> parts;
  const bool partial = config_.shortcuts && config_.changedPartsOnly && follows && changedParts(items, sources, hidden, parts);

  SDL_SetRenderTarget(renderer_, target_.get());
  inFrame_ = true;
  auto clearAll = [&](const SDL_Rect* part) {
    // Opaque pictures hide the whole frame: nothing to clear under them.
    if (covered) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), 255);
    if (part) SDL_RenderFillRect(renderer_, part);
    else SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  };
  itemsHidden_ += static_cast<uint64_t>(std::count(hidden.begin(), hidden.end(), 1));
  auto drawAll = [&](const SDL_Rect* part) {
    for (size_t k = 0; k < items.size(); ++k) {
      if (hidden[k]) continue;
      if (part) {
        const IRect r = reach(items[k], config_.width, config_.height);
        if (!meets(r, {part->x, part->y, part->x + part->w, part->y + part->h})) continue;
      }
      drawItem(items[k], sources[k].texture ? &sources[k] : nullptr);
    }
  };
  if (partial) {
    for (const SDL_Rect& part : parts) {
      SDL_RenderSetClipRect(renderer_, &part);
      clearAll(&part);
      drawAll(&part);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    ++framesPartial_;
    changed_ = parts;
  } else {
    clearAll(nullptr);
    drawAll(nullptr);
    changed_.clear();
  }
  endFrame();
  remember(clear, items, sources);
  return true;
}

void SdlRenderBackend::present() {
  if (direct_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    windowHoldsFrame_ = true;
    return;
  }
  if (!target_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  const Color band = config_.bandColor;
  SDL_SetRenderDrawColor(renderer_, channel(band.r), channel(band.g), channel(band.b), 255);
  SDL_RenderClear(renderer_);
  // The game's area, scaled with the window should it have changed size
  // since the fit was made (mid-resize).
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const float sx = static_cast<float>(ow) / static_cast<float>(fit_.windowW);
  const float sy = static_cast<float>(oh) / static_cast<float>(fit_.windowH);
  const SDL_FRect dst{static_cast<float>(fit_.x) * sx, static_cast<float>(fit_.y) * sy, static_cast<float>(fit_.w) * sx,
                      static_cast<float>(fit_.h) * sy};
  SDL_RenderCopyF(renderer_, target_.get(), nullptr, &dst);
  SDL_RenderPresent(renderer_);
  windowHoldsFrame_ = softwareWindow_ && ow == fit_.windowW && oh == fit_.windowH;
}

Vec2 SdlRenderBackend::measureText(const std::string& text, const TextStyle& style) {
  return texts_.measure(text, style);
}

Vec2 SdlRenderBackend::measureInk(const std::string& text, const TextStyle& style) {
  return texts_.measureInk(text, style);
}

draw::Image SdlRenderBackend::readPixels() {
  if (!hasFrame()) return {};
  draw::Image img(config_.width, config_.height);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target_.get());
  // ABGR8888 is R, G, B, A in memory on little-endian machines: our Image layout.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, img.data(), img.pitch()) != 0) {
    log::error(std::string("could not read the frame back: ") + SDL_GetError());
    img = {};
  }
  SDL_SetRenderTarget(renderer_, previous);
  if (img.empty() || !fit_.pillarBoxed()) return img;
  // The window's picture: the bands, and the game's frame between them.
  const Color band = config_.bandColor;
  draw::Image window(fit_.windowW, fit_.windowH, draw::Color{band.r, band.g, band.b, 1});
  for (int y = 0; y < img.height() && y + fit_.y < window.height(); ++y)
    for (int x = 0; x < img.width() && x + fit_.x < window.width(); ++x) window.at(x + fit_.x, y + fit_.y) = img.at(x, y);
  return window;
}

bool SdlRenderBackend::saveScreenshot(const std::string& path) {
  draw::Image img = readPixels();
  if (img.empty()) return false;
  // The frame is opaque; the read-back of a target may carry the blend's alpha.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) img.at(x, y).a = 255;
  // Encoded first, then written with every error checked; the caller names
  // the file and the reason (it may be writing under a temporary name).
  std::string png;
  if (!draw::encodePng(img, png)) {
    lastWriteError_ = "the picture could not be encoded";
    return false;
  }
  return writeFileChecked(path, png, lastWriteError_);
}

}  // namespace ss::sdl
