// Bottom-left skyline packer; tallest images first, ties broken by width then insertion
// order so the layout is always the same for the same inputs.
#include "engine/draw/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace ss::draw {

// Negative settings count as 0, so a cell is never smaller than its image.
AtlasPacker::AtlasPacker(AtlasConfig config) : config_(config) {
  config_.extrude = std::max(0, config_.extrude);
  config_.padding = std::max(0, config_.padding);
}

// The id is the index into both lists, which must grow together. Until pack runs, the placement
// has page -1.
int AtlasPacker::add(Image image) {
  images_.push_back(std::move(image));
  placements_.push_back({});
  return static_cast<int>(images_.size()) - 1;
}

// Tries the left end of each skyline segment. The segments run left to right without holes and
// together span the page width.
bool AtlasPacker::findSpot(const Skyline& sky, int w, int h, int& outX, int& outY, size_t& outIndex) const {
  bool found = false;
  for (size_t i = 0; i < sky.size(); ++i) {
    const int x = sky[i].x;
    // Later segments start further right, so none of them can fit either. A height that fails
    // below only rules out this start, as a later segment may lie lower.
    if (x + w > config_.pageWidth) break;
    // The cell rests on the highest segment it spans.
    int y = 0, covered = 0;
    for (size_t j = i; j < sky.size() && covered < w; ++j) {
      y = std::max(y, sky[j].y);
      covered += sky[j].w;
    }
    if (y + h > config_.pageHeight) continue;
    if (!found || y < outY || (y == outY && x < outX)) {
      found = true;
      outX = x, outY = y, outIndex = i;
    }
  }
  return found;
}

// Replaces the segments under the cell with one at its top edge. On a page 100 wide, a 30x20 cell
// at 0 leaves {0,20,30} and {30,0,70}; a 50x20 cell at 30 then gives {0,20,80} and {80,0,20} after
// merging. Lower space under the cell is given up.
void AtlasPacker::occupy(Skyline& sky, size_t index, int x, int y, int w, int h) {
  const int right = x + w;
  Skyline next(sky.begin(), sky.begin() + static_cast<std::ptrdiff_t>(index));
  next.push_back({x, y + h, w});
  for (size_t j = index; j < sky.size(); ++j) {
    const Segment s = sky[j];
    const int sr = s.x + s.w;
    if (sr <= right) continue;
    // A segment sticking out past the cell keeps only the part to the right of it.
    const int nx = std::max(s.x, right);
    next.push_back({nx, s.y, sr - nx});
  }
  // Merge equal-height neighbours to keep the skyline short.
  Skyline merged;
  for (const Segment& s : next) {
    if (!merged.empty() && merged.back().y == s.y) {
      merged.back().w += s.w;
    } else {
      merged.push_back(s);
    }
  }
  sky = std::move(merged);
}

// Starts from empty pages each time, so it may be called again after more images were added;
// earlier placements are then worked out anew.
bool AtlasPacker::pack() {
  skylines_.clear();
  const int border = config_.extrude;
  const int gap = config_.padding;
  std::vector<size_t> order(images_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (images_[a].height() != images_[b].height()) return images_[a].height() > images_[b].height();
    return images_[a].width() > images_[b].width();
  });
  bool all = true;
  for (const size_t id : order) {
    const Image& img = images_[id];
    // The cell reserves the gap on its right and bottom; a page edge needs none.
    const int cw = img.width() + 2 * border + gap, ch = img.height() + 2 * border + gap;
    AtlasPlacement& place = placements_[id];
    place = {};
    // With a 2048 page, extrude 1 and padding 1, an image 2046 wide needs 2049, or 2048 without
    // the gap, and fits. One 2047 wide does not.
    if (cw - gap > config_.pageWidth || ch - gap > config_.pageHeight) {
      all = false;
      continue;
    }
    const int fitW = std::min(cw, config_.pageWidth), fitH = std::min(ch, config_.pageHeight);
    // Tries the pages from the first on, so small images fill room left on earlier ones. The loop
    // ends because an empty page takes any cell cut to page size.
    for (size_t p = 0;; ++p) {
      if (p == skylines_.size()) skylines_.push_back({{0, 0, config_.pageWidth}});
      int x = 0, y = 0;
      size_t index = 0;
      if (findSpot(skylines_[p], fitW, fitH, x, y, index)) {
        occupy(skylines_[p], index, x, y, fitW, fitH);
        place = {static_cast<int>(p), {x + border, y + border, img.width(), img.height()}};
        break;
      }
    }
  }
  return all;
}

std::vector<Image> AtlasPacker::pages() const {
  std::vector<Image> pages;
  for (size_t p = 0; p < skylines_.size(); ++p) pages.emplace_back(config_.pageWidth, config_.pageHeight);
  const int e = config_.extrude;
  for (size_t id = 0; id < images_.size(); ++id) {
    const AtlasPlacement& place = placements_[id];
    const Image& img = images_[id];
    // An empty image has no pixel to repeat, and the clamps below need a width and height of at
    // least 1.
    if (place.page < 0 || img.empty()) continue;
    Image& page = pages[static_cast<size_t>(place.page)];
    const RectI r = place.rect;
    page.copy(img, r.x, r.y);
    // Extrude: each border pixel takes the nearest pixel of the image.
    for (int y = r.y - e; y < r.y + r.h + e; ++y) {
      for (int x = r.x - e; x < r.x + r.w + e; ++x) {
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) continue;
        if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) continue;
        // For an image at (5, 5), the border pixel (4, 4) clamps to (0, 0), its top left corner.
        const int sx = std::clamp(x - r.x, 0, r.w - 1), sy = std::clamp(y - r.y, 0, r.h - 1);
        page.at(x, y) = img.at(sx, sy);
      }
    }
  }
  return pages;
}

}  // namespace ss::draw
