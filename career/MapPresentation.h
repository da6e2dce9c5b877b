// What the career map shows around its levels: the rows spread to the
// screen's height, the page name and dots, and the arrows dimmed at the ends.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class CareerMap;

// On the row of pages: places each level item's row so that four rows fill
// the height left between the header and the arrows.
class MapRowsLayout : public ComponentT<MapRowsLayout> {
 public:
  static constexpr const char* kTypeName = "MapRowsLayout";
  struct Settings {
    float topBand = 2.3f;     // world units kept free under the top edge
    float bottomBand = 2.0f;  // and above the bottom edge
    float minSpacing = 2.5f, maxSpacing = 3.4f;
  };
  Settings settings;
  void start() override { place(); }
  void lateUpdate() override { place(); }

 private:
  void place();
};

class PageIndicator : public ComponentT<PageIndicator> {
 public:
  static constexpr const char* kTypeName = "PageIndicator";
  struct Settings {
    Ref<CareerMap> map;
    Ref<GameObject> pageName;  // 3D text
    std::vector<Ref<GameObject>> dots;
    Ref<GameObject> arrowPrev, arrowNext;
  };
  Settings settings;
  void update() override;
};

}  // namespace ss
