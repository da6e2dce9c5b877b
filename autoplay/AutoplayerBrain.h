// What the autoplayer decides to do next, from what a player can see: the
// customers' orders and patience, the plates' stacks, the grill, the coffee
// maker and the candy jar. It only chooses gestures; the autoplayer performs
// them as finger input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace ss::autoplay {

struct Gesture {
  enum class Kind { Tap, Drag } kind = Kind::Tap;
  Vec3 from;          // world point where the finger goes down
  Vec3 to;            // world point where it lifts (drags)
  int holdFrames = 5;  // frames the finger stays down (taps), or at the end of a drag
  int moveFrames = 12;  // frames of travel (drags)
  bool screen = false;  // `from` and `to` are screen pixels (interface buttons), not world points
  std::string what;     // for the debug log
};

// The next gesture, or none when there is nothing useful to do now. In the
// tutorial it follows the script: the step's pointer, or the panel's button.
std::optional<Gesture> decide(Scene& scene);

// A recipe's next missing ingredient given a plate's stack, or 0 when the
// stack is not the start of that recipe or is already complete.
int nextIngredient(const std::vector<int>& recipe, const std::vector<int>& stack);

}  // namespace ss::autoplay
