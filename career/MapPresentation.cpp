/*
 * Keeps the career map's surroundings in step with the camera and the current page. Everything is
 * worked out afresh on each call and nothing is remembered, so a new screen height or page shows
 * at the next update.
 */
#include "career/MapPresentation.h"

#include <algorithm>
#include <string>

#include "career/CareerLevels.h"
#include "career/CareerMap.h"
#include "career/LevelCard.h"
#include "engine/render/Camera.h"
#include "engine/lang/Texts.h"

namespace ss {

void MapRowsLayout::place() {
  Camera* cam = scene().mainCamera();
  if (!cam) return;
  const float visible = 2 * cam->orthographicSize;
  const Settings& s = settings;
  // With the default settings, an orthographic size of 8 shows 16 units, leaving 11.7 for four
  // rows, or 2.925 each. The minimum must not exceed the maximum, or std::clamp is undefined.
  const float spacing = std::clamp((visible - s.topBand - s.bottomBand) / 4, s.minSpacing, s.maxSpacing);
  const float centre = (s.bottomBand - s.topBand) / 2;
  for (GameObject* child : transform().children()) {
    auto* item = child->getComponent<LevelCard>();
    if (!item) continue;
    // Two levels share a row: numbers 1 and 2 give row 0, 3 and 4 give row 1. Rows 0 to 3 then sit
    // 1.5, 0.5, -0.5 and -1.5 spacings from the centre.
    const int row = ((item->settings.number - 1) % career::kLevelsPerPage) / 2;
    Vec3 p = child->transform().localPosition();
    p.y = centre + (1.5f - static_cast<float>(row)) * spacing;
    child->transform().setLocalPosition(p);
  }
}

void PageIndicator::update() {
  const Settings& s = settings;
  const CareerMap* m = s.map.get();
  if (!m) return;
  const int page = m->page();
  if (GameObject* o = s.pageName.get())
    if (auto* t = o->getComponent<TextMesh>()) t->text = tr(career::pageName(page));
  for (size_t i = 0; i < s.dots.size(); ++i)
    if (GameObject* d = s.dots[i].get()) {
      // Dots are indexed from 0 but pages count from 1.
      const bool current = static_cast<int>(i) + 1 == page;
      d->transform().setLocalScale(current ? Vec3{1.35f, 1.35f, 1} : Vec3{1, 1, 1});
      if (auto* r = d->getComponent<SpriteRenderer>()) r->material.color = Color{1, 1, 1, current ? 1.f : 0.45f};
    }
  // An arrow that would do nothing looks it.
  auto dim = [](const Ref<GameObject>& ref, bool usable) {
    if (GameObject* o = ref.get())
      if (auto* r = o->getComponent<SpriteRenderer>()) r->material.color = Color{1, 1, 1, usable ? 1.f : 0.35f};
  };
  dim(s.arrowPrev, page > 1);
  dim(s.arrowNext, page < m->settings.pages);
}

}  // namespace ss
