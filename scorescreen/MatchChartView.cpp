#include "scorescreen/MatchChartView.h"

#include <cmath>
#include <optional>

#include "scorescreen/MatchChart.h"
#include "matchmodel/MatchTimeline.h"
#include "tournament/TournamentService.h"
#include "engine/lang/Texts.h"

namespace ss {
namespace {

// The image's size in screen pixels: the canvas fits 1080 units across a
// portrait screen, and the panel may be shrunk to fit (its scale).
std::pair<int, int> pixelSize(const MatchChartView& v) {
  const float perUnit = static_cast<float>(v.engine().screenWidth()) / 1080.f;
  const float scale = std::fabs(v.transform().lossyScale().x);
  return {std::max(32, static_cast<int>(std::lround(v.settings.designSize.x * perUnit * scale))),
          std::max(32, static_cast<int>(std::lround(v.settings.designSize.y * perUnit * scale)))};
}

}  // namespace

// At the first frame, not at creation: the score screen adds the chart while
// it shows and fills its settings after that, and the match it scores must be
// known to keep it from being fetched as the leader's.
void MatchChartView::start() {
  // In a tournament, the leader's line comes later, once fetched and re-run.
  TournamentService::of(engine()).requestLeaderSeries(settings.matchId);
  const auto [w, h] = pixelSize(*this);
  paint(w, h);
}

void MatchChartView::update() {
  const auto [w, h] = pixelSize(*this);
  if (w != paintedW_ || h != paintedH_ || TournamentService::of(engine()).leaderSeries().size() != leaderPoints_) paint(w, h);
}

void MatchChartView::paint(int w, int h) {
  UiRawImage* img = settings.image.get();
  if (!img) return;
  paintedW_ = w;
  paintedH_ = h;
  auto raw = std::make_shared<RawTexture>();
  const bool canWatch = settings.matchId != 0 && TournamentService::of(engine()).canWatch();
  // Painted when first drawn: a headless match that takes no screenshot of
  // its score screen never paints the chart.
  MatchTimeline mine = MatchTimeline::of(engine());
  const auto& series = TournamentService::of(engine()).leaderSeries();
  leaderPoints_ = series.size();
  std::optional<MatchTimeline> leader;
  if (!series.empty()) {
    leader.emplace();
    leader->length = mine.length;
    for (const auto& [seconds, money] : series) leader->money.push_back({seconds, money});
  }
  raw->painter = [mine = std::move(mine), leader = std::move(leader), w, h, canWatch] {
    return paintMatchChart(mine, leader ? &*leader : nullptr, w, h, ChartLook{.title = "", .watchHint = canWatch});
  };
  raw->version = img->texture ? img->texture->version + 1 : 1;
  img->texture = std::move(raw);
}

void MatchChartView::watch() {
  if (settings.matchId == 0) return;
  const std::string why = TournamentService::of(engine()).watchOwnRun(settings.matchId, tr("Your run"));
  if (UiText* t = settings.note.get()) t->text = why.empty() ? "" : fill(tr("This run cannot be shown: {reason}"), {{"reason", tr(why)}});
}

}  // namespace ss
