// The registry of procedural pictures. Art is painted once into images, which
// the render backend packs into atlas textures; frames then draw sprites.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"

namespace ss {

using SpriteId = int;
constexpr SpriteId kNoSprite = -1;

class SpriteRegistry {
 public:
  static SpriteRegistry& get();

  // Replaces a picture of the same name (the atlas is rebuilt then).
  SpriteId add(const std::string& name, draw::Image image);
  // Painting all the art is the slowest part of start-up, and a headless run
  // that never draws does not need the pixels: a painter registered here runs
  // only when a picture is first asked for. Until then, find() hands out ids
  // for the names the painters will add.
  void addPainter(std::function<void()> paintsPictures);
  bool paintersPending() const { return !painters_.empty(); }
  void runPainters() const;
  SpriteId find(std::string_view name) const;  // kNoSprite when absent
  // A picture of that name has been painted (never runs the painters).
  bool has(std::string_view name) const;
  const draw::Image& image(SpriteId id) const;
  const std::string& name(SpriteId id) const { return entries_.at(static_cast<size_t>(id)).name; }
  size_t size() const { return entries_.size(); }
  uint64_t version() const { return version_; }
  void clear();

 private:
  struct Entry {
    std::string name;
    draw::Image image;
  };
  mutable std::vector<Entry> entries_;
  mutable std::map<std::string, SpriteId, std::less<>> byName_;
  mutable std::vector<std::function<void()>> painters_;
  uint64_t version_ = 0;
};

// A picture made from pixels at run time (e.g. a two-pixel gradient), drawn
// stretched with bilinear filtering. The backend re-uploads it when version changes.
struct RawTexture {
  draw::Image image;
  bool clampWrap = true;
  bool bilinear = true;
  uint64_t version = 0;
};

}  // namespace ss
