// The score screen's chart of how the match went: paints the engine's match
// timeline into its raw image at the size the image takes on screen, and
// paints it again when that size changes. A tap on it watches the run.
#pragma once

#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class MatchChartView : public ComponentT<MatchChartView> {
 public:
  static constexpr const char* kTypeName = "MatchChartView";
  struct Settings {
    Ref<UiRawImage> image;
    Ref<UiText> note;           // why the run cannot be watched, when it cannot
    Vec2 designSize{900, 300};  // canvas units of the image
    std::uint64_t matchId = 0;  // the match whose run a tap watches (0: none)
  };
  Settings settings;

  void start() override;
  void update() override;
  void watch();

 private:
  void paint(int w, int h);
  int paintedW_ = 0, paintedH_ = 0;
  std::size_t leaderPoints_ = 0;  // the leader's line as painted (0: none yet)
};

}  // namespace ss
