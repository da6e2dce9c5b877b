#include "engine/render/Sprites.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ss {

SpriteId SpriteRegistry::slot(const std::string& name) {
  ++version_;
  if (auto it = byName_.find(name); it != byName_.end()) {
    ++entries_[static_cast<size_t>(it->second)].revision;
    return it->second;
  }
  const SpriteId id = static_cast<SpriteId>(entries_.size());
  entries_.push_back({.name = name, .revision = 1});
  byName_.emplace(name, id);
  return id;
}

SpriteId SpriteRegistry::define(const std::string& name, int width, int height, Recipe recipe, Painting painting) {
  const SpriteId id = slot(name);
  Entry& e = entries_[static_cast<size_t>(id)];
  e.design = {std::max(0, width), std::max(0, height)};
  e.recipe = std::move(recipe);
  // Without a design size there is no size to keep it at.
  e.painting = e.design.w > 0 && e.design.h > 0 ? painting : Painting::AtShownSize;
  e.image = {};
  return id;
}

SpriteId SpriteRegistry::add(const std::string& name, draw::Image image) {
  const SpriteId id = slot(name);
  Entry& e = entries_[static_cast<size_t>(id)];
  e.design = {image.width(), image.height()};
  e.recipe = nullptr;
  e.painting = Painting::AtShownSize;
  e.image = std::move(image);
  return id;
}

SpriteId SpriteRegistry::find(std::string_view name) const {
  if (!painters_.empty()) runPainters();
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  // Drawn as a plain rectangle of its colour: say so once, it is a misspelt name.
  if (!name.empty() && unknown_.emplace(name).second) log::warn("no picture is named '" + std::string(name) + "'");
  return kNoSprite;
}

bool SpriteRegistry::has(std::string_view name) const {
  // While every picture is defined again, none counts as defined yet, so code
  // that defines a picture once defines it afresh.
  return !redefining_ && byName_.find(name) != byName_.end();
}

void SpriteRegistry::addPainter(std::function<void(SpriteRegistry&)> p) { painters_.push_back(std::move(p)); }

void SpriteRegistry::runPainters() const {
  auto pending = std::move(painters_);
  painters_.clear();
  // Defining pictures on first lookup changes what the registry holds, not
  // what any lookup answers: a lookup stays a const question.
  auto& self = const_cast<SpriteRegistry&>(*this);
  for (auto& p : pending) {
    p(self);
    ranPainters_.push_back(std::move(p));
  }
}

void SpriteRegistry::setLanguage(std::string_view code) {
  uint64_t h = 0;
  if (!code.empty() && code != "en") {
    h = 1469598103934665603ull;  // FNV-1a
    for (char c : code) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  }
  languageSalt_ = h;
}

void SpriteRegistry::redefineAll() {
  // Painters not run yet will read the words when they run.
  redefining_ = true;
  for (auto& p : ranPainters_) p(*this);
  redefining_ = false;
}

SpriteRegistry::Size SpriteRegistry::designSize(SpriteId id) const {
  if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return {};
  return entries_[static_cast<size_t>(id)].design;
}

bool SpriteRegistry::isRecipe(SpriteId id) const {
  return id >= 0 && static_cast<size_t>(id) < entries_.size() && entries_[static_cast<size_t>(id)].recipe;
}

bool SpriteRegistry::paintedAtDesignSize(SpriteId id) const {
  return isRecipe(id) && entries_[static_cast<size_t>(id)].painting == Painting::AtDesignSize;
}

uint64_t SpriteRegistry::revision(SpriteId id) const {
  if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return 0;
  return entries_[static_cast<size_t>(id)].revision;
}

draw::Image SpriteRegistry::paint(SpriteId id, int w, int h) const {
  if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return {};
  const Entry& e = entries_[static_cast<size_t>(id)];
  if (!e.recipe) return e.image;
  if (w <= 0 || h <= 0) {
    w = e.design.w;
    h = e.design.h;
  }
  draw::Image img = e.recipe(w, h);
  if (w > 0 && h > 0 && (img.width() != w || img.height() != h))
    log::warn("picture '" + e.name + "' was painted at the wrong size");
  return img;
}

const draw::Image* SpriteRegistry::pixels(SpriteId id) const {
  if (id < 0 || static_cast<size_t>(id) >= entries_.size()) return nullptr;
  const Entry& e = entries_[static_cast<size_t>(id)];
  return e.recipe ? nullptr : &e.image;
}

void SpriteRegistry::clear() {
  painters_.clear();
  ranPainters_.clear();
  unknown_.clear();
  entries_.clear();
  byName_.clear();
  ++version_;
}

}  // namespace ss
