#include "engine/render/Sprites.h"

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
  return it == byName_.end() ? kNoSprite : it->second;
}

void SpriteRegistry::clear() {
  entries_.clear();
  byName_.clear();
  ++version_;
}

}  // namespace ss
