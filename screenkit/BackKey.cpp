/*
 * Each taker returns at once, so one press never both closes a card and follows a way back.
 */
#include "screenkit/BackKey.h"

#include "screenkit/ModalCard.h"

namespace ss {

bool takeBackKey(Scene& scene, std::initializer_list<BackWay> ways) {
  if (scene.leaving()) return true;
  if (ModalCard::closeTop(scene)) return true;
  for (const BackWay& w : ways)
    if (w.shownWith && w.shownWith->activeInHierarchy()) {
      if (w.go) w.go();
      return true;
    }
  return false;
}

}  // namespace ss
