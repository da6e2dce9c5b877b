// The chart of how a match went, painted with the drawing kit: the money over
// the match's 120 s as a line, a mark on it for each customer served (a green
// disc), each penalty (a red triangle pointing down) and each customer lost (a
// dark cross), and, in a tournament, the leader's money as a dashed line
// beside the player's. The marks and the two lines differ in shape and
// stroke, not only in colour, and the legend names them.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/draw/Image.h"
#include "matchmodel/MatchTimeline.h"

namespace ss {

struct ChartLook {
  std::string title = "Your match";
  bool watchHint = false;  // a "Watch" pill in the corner: the chart opens the run
  // A playhead at this moment of the match (the watch view).
  std::optional<float> playhead;
  bool onDark = false;  // drawn on the watch view's dark bar, without its own card
};

// The chart at w x h pixels (any size; the layout follows the height).
draw::Image paintMatchChart(const MatchTimeline& mine, const MatchTimeline* leader, int w, int h, const ChartLook& look);
// Where a moment of the match lies across a chart w x h pixels large (for a
// playhead drawn over it), and the top and bottom of its plot.
float chartTimeX(int w, int h, float seconds, float length);
std::pair<float, float> chartPlotSpan(int h);

}  // namespace ss
