// The registry of procedural pictures. A picture is a recipe with a design
// size: nothing is painted until a frame draws it, and then it is painted at
// the pixel size it has on screen (the render backend asks, keeps the result
// as a texture and may keep it in a disk cache). A flat picture (a veil, a
// plain gradient) looks the same at any size: it is painted once at its design
// size and stretched by the renderer. Painting is deterministic: the same
// recipe at the same size gives the same bytes in every run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"

namespace ss {

using SpriteId = int;
constexpr SpriteId kNoSprite = -1;

class SpriteRegistry {
 public:
  // Paints the picture into a w x h image; 0 x 0 asks for the design size (for
  // pictures defined without one, which know it themselves).
  using Recipe = std::function<draw::Image(int w, int h)>;
  struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
  };

  // How a picture is painted: at the size it is shown at, or (flat colours and
  // gradients, which stretch without a visible difference) at its design size.
  enum class Painting { AtShownSize, AtDesignSize };
  // A picture designed at width x height pixels (0 x 0: the recipe knows),
  // painted when first drawn.
  // Defining a name again replaces its recipe (the backend repaints it).
  SpriteId define(const std::string& name, int width, int height, Recipe recipe,
                  Painting painting = Painting::AtShownSize);
  // A picture given as pixels (tests, tools): drawn from those pixels, scaled.
  SpriteId add(const std::string& name, draw::Image image);
  // Registers code that defines pictures (in the registry it is given); it
  // runs the first time a picture is looked up, so runs that never draw do not
  // even build the recipes.
  void addPainter(std::function<void(SpriteRegistry&)> definesPictures);
  bool paintersPending() const { return !painters_.empty(); }
  void runPainters() const;

  SpriteId find(std::string_view name) const;  // kNoSprite when absent
  // A picture of that name is defined or added (never runs the painters).
  bool has(std::string_view name) const;
  const std::string& name(SpriteId id) const { return entries_.at(static_cast<size_t>(id)).name; }
  size_t size() const { return entries_.size(); }
  // The size the picture was designed at (a given picture's own size; 0 x 0
  // when only its recipe knows).
  Size designSize(SpriteId id) const;
  // Whether the picture is a recipe (false: given pixels, or no such id).
  bool isRecipe(SpriteId id) const;
  // A flat picture: painted at its design size whatever size it is shown at.
  bool paintedAtDesignSize(SpriteId id) const;
  // Changes whenever that picture's recipe or pixels are replaced.
  uint64_t revision(SpriteId id) const;
  // The picture at w x h pixels (its design size when either is 0): a recipe
  // painted afresh, or given pixels as they are (w, h ignored).
  draw::Image paint(SpriteId id, int w = 0, int h = 0) const;
  // Given pixels only (null for a recipe or an unknown id).
  const draw::Image* pixels(SpriteId id) const;

  // Identifies the code that paints the pictures (a hash of its sources): a
  // disk cache keyed by it never serves a picture an older build painted.
  // Pictures that hold words differ by language: a language other than
  // English gives every picture other keys (English keeps the plain version).
  uint64_t artVersion() const { return artVersion_ ^ languageSalt_; }
  void setArtVersion(uint64_t v) { artVersion_ = v; }
  void setLanguage(std::string_view code);
  // Defines every painted picture again (after a language switch: their
  // recipes read their words anew), so each is painted again when next drawn.
  void redefineAll();

  uint64_t version() const { return version_; }  // any change at all
  void clear();

 private:
  struct Entry {
    std::string name;
    Size design;
    Recipe recipe;            // empty for given pixels
    Painting painting = Painting::AtShownSize;
    draw::Image image;        // given pixels
    uint64_t revision = 0;
  };
  SpriteId slot(const std::string& name);

  std::vector<Entry> entries_;
  std::map<std::string, SpriteId, std::less<>> byName_;
  mutable std::vector<std::function<void(SpriteRegistry&)>> painters_;
  mutable std::vector<std::function<void(SpriteRegistry&)>> ranPainters_;  // kept for redefineAll
  mutable std::set<std::string, std::less<>> unknown_;  // names already warned about
  uint64_t version_ = 0;
  uint64_t artVersion_ = 0;
  uint64_t languageSalt_ = 0;
  bool redefining_ = false;
};

// A picture made from pixels at run time (e.g. a two-pixel gradient), drawn
// stretched with bilinear filtering. The backend re-uploads it when version changes.
// Pixels that cost real work may come as a painter instead: the backend runs it
// the first time it draws the texture, so a run that never draws it (headless,
// between screenshots) never pays for it.
struct RawTexture {
  draw::Image image;
  std::function<draw::Image()> painter;
  bool clampWrap = true;
  bool bilinear = true;
  uint64_t version = 0;
};

}  // namespace ss
