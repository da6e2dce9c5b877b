/*
 * Turns text and style into a key, rasterises the label on a miss and hands out the cached
 * textures. get() stamps entries with the current frame number, which endFrame() advances to find
 * stale ones. Measuring goes through the font alone and leaves the cache untouched.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/TextMeasure.h"

namespace ss::sdl {

namespace {

uint8_t channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Red lands in the top byte and alpha in the lowest: opaque red gives 0xFF0000FF.
uint32_t packColor(Color c) {
  return uint32_t{channel(c.r)} << 24 | uint32_t{channel(c.g)} << 16 | uint32_t{channel(c.b)} << 8 | channel(c.a);
}

draw::Color toDraw(Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

// Without an outline its colour is keyed as 0, so styles differing only in that unused colour
// share one entry.
TextCache::Quantised TextCache::quantise(const std::string& text, const TextStyle& style) const {
  const LabelRaster r = labelRaster(style);
  const uint32_t outlineColor = r.outlineQuarters > 0 ? packColor(style.outlineColor) : 0;
  return {{text, r.px, r.outlineQuarters, outlineColor}, static_cast<float>(r.px), r.outline(), r.scale};
}

// The pointer stays owned by the cache; a later get() may evict its entry, as may endFrame(), so
// use it before either.
const TextCache::Label* TextCache::get(const std::string& text, const TextStyle& style) {
  if (text.empty() || !font_) return nullptr;
  Quantised q = quantise(text, style);
  auto it = entries_.find(q.key);
  if (it == entries_.end()) {
    Label label;
    label.scale = q.scale;
    const Color outlineColor = style.outlineColor;
    // Both layers are rendered with the same outline width, so they share size and layout.
    draw::Image fill = font_->render(text, q.px, {1, 1, 1, 1}, q.outline, {0, 0, 0, 0});
    label.texW = fill.width();
    label.texH = fill.height();
    label.fill = uploadImage(renderer_, fill, true);
    if (q.outline > 0) {
      const draw::Color oc = toDraw(outlineColor);
      label.outline = uploadImage(renderer_, font_->render(text, q.px, oc, q.outline, oc), true);
    }
    // Evicting before the insert keeps the new label from being the victim and holds the map to
    // kMaxEntries.
    if (entries_.size() >= kMaxEntries) {
      auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                     [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
      entries_.erase(oldest);
    }
    it = entries_.emplace(std::move(q.key), std::move(label)).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

Vec2 TextCache::measure(const std::string& text, const TextStyle& style) const {
  // The label's texture size, from the font's metrics: measuring draws nothing.
  return font_ ? labelSize(*font_, text, style) : Vec2{0, 0};
}

Vec2 TextCache::measureInk(const std::string& text, const TextStyle& style) const {
  return font_ ? labelInk(*font_, text, style) : Vec2{0, 0};
}

void TextCache::endFrame() {
  ++frame_;
  // A label last used at frame 0 survives while frame_ is 600 and goes when it reaches 601.
  std::erase_if(entries_, [&](const auto& e) { return frame_ - e.second.lastUsed > kKeepFrames; });
}

}  // namespace ss::sdl
