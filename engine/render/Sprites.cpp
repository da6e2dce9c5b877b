#include "engine/render/Sprites.h"

#include "engine/core/Log.h"

namespace ss {

SpriteRegistry& SpriteRegistry::get() {
  static SpriteRegistry r;
  return r;
}

SpriteId SpriteRegistry::add(const std::string& name, draw::Image image) {
  ++version_;
  if (auto it = byName_.find(name); it != byName_.end()) {
    entries_[static_cast<size_t>(it->second)].image = std::move(image);
    return it->second;
  }
  SpriteId id = static_cast<SpriteId>(entries_.size());
  entries_.push_back({name, std::move(image)});
  byName_.emplace(name, id);
  return id;
}

SpriteId SpriteRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  if (painters_.empty()) return kNoSprite;
  // A name the pending painters are expected to add: reserve its slot.
  SpriteId id = static_cast<SpriteId>(entries_.size());
  entries_.push_back({std::string(name), draw::Image{}});
  byName_.emplace(std::string(name), id);
  return id;
}

bool SpriteRegistry::has(std::string_view name) const {
  auto it = byName_.find(name);
  return it != byName_.end() && !entries_[static_cast<size_t>(it->second)].image.empty();
}

void SpriteRegistry::addPainter(std::function<void()> p) { painters_.push_back(std::move(p)); }

void SpriteRegistry::runPainters() const {
  auto pending = std::move(painters_);
  painters_.clear();
  for (auto& p : pending) p();
  for (const auto& e : entries_)
    if (e.image.empty()) log::warn("no picture was painted for '" + e.name + "'");
}

const draw::Image& SpriteRegistry::image(SpriteId id) const {
  if (!painters_.empty()) runPainters();
  return entries_.at(static_cast<size_t>(id)).image;
}

void SpriteRegistry::clear() {
  painters_.clear();
  entries_.clear();
  byName_.clear();
  ++version_;
}

}  // namespace ss
