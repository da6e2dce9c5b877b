// Skyline packing of many small images into fixed-size atlas pages. Each image gets an
// extruded border (its edge pixels repeated outward) and a transparent gap, so filtered
// sampling never bleeds a neighbour in.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/draw/Geometry.h"
#include "engine/draw/Image.h"

namespace ss::draw {

struct AtlasConfig {
  int pageWidth = 2048;
  int pageHeight = 2048;
  int extrude = 1;  // copies of the edge pixels around each image
  int padding = 1;  // transparent pixels between neighbouring cells
};

struct AtlasPlacement {
  int page = -1;  // -1: larger than a page, not placed
  RectI rect;     // the image's own pixels on that page
};

class AtlasPacker {
 public:
  explicit AtlasPacker(AtlasConfig config = {});

  // Returns the id used to look the placement up.
  int add(Image image);
  // Places everything added so far; false when some image cannot fit on any page.
  bool pack();

  const AtlasPlacement& placement(int id) const { return placements_[static_cast<std::size_t>(id)]; }
  const std::vector<AtlasPlacement>& placements() const { return placements_; }
  int pageCount() const { return static_cast<int>(skylines_.size()); }
  std::vector<Image> pages() const;

 private:
  struct Segment {
    int x, y, w;
  };
  using Skyline = std::vector<Segment>;

  // Lowest, then leftmost, position for a cell on a page; false if none.
  bool findSpot(const Skyline& sky, int w, int h, int& outX, int& outY, std::size_t& outIndex) const;
  void occupy(Skyline& sky, std::size_t index, int x, int y, int w, int h);

  AtlasConfig config_;
  std::vector<Image> images_;
  std::vector<AtlasPlacement> placements_;
  std::vector<Skyline> skylines_;
};

}  // namespace ss::draw
