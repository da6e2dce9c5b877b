// The chart of how the match went, under the score screen's card: built when
// a tournament match's score screen shows (not before, and not in the
// tutorial), so the kitchen's own objects stay as they were until then.
#pragma once

#include "engine/core/Scene.h"

namespace ss {

// Adds the chart below the card (once) and lets the card's fit make room for it.
void addMatchChart(Scene& s, GameObject& card);

}  // namespace ss
