// Somewhere a carried item may be let go (a serving plate, the grill, the
// coffee maker), as the item sees it: each frame the item in the hand tells
// it whether it is within reach, and it shows that in its own look. The item
// never touches the target's picture itself.
#pragma once

#include "engine/core/Object.h"

namespace ss {

class ReachTarget {
 public:
  virtual ~ReachTarget() = default;
  // The item in the hand would land here if let go now (true), or it is out
  // of reach, has landed or is gone (false).
  virtual void showReach(bool inReach) = 0;
};

// The reach target on an object, if it is one.
inline ReachTarget* reachTargetOf(const GameObject* object) {
  return object ? object->getComponent<ReachTarget>() : nullptr;
}

}  // namespace ss
