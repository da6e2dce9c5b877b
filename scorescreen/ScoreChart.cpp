/*
 * Builds the chart under the score card: an image, a note line, the view that paints them and a
 * button that starts the watch.
 */
#include "scorescreen/ScoreChart.h"

#include "scorescreen/MatchChartView.h"
#include "screenkit/PanelFit.h"
#include "screenkit/SceneKit.h"
#include "tournament/TournamentService.h"

namespace ss {

void addMatchChart(Scene& s, GameObject& card) {
  // The child's name marks the chart as built, so a second call adds nothing.
  for (const auto& child : card.transform().children())
    if (child->name == "MatchChart") return;
  // Below the card's bottom edge (at -640), as wide as its rows.
  constexpr float kTop = -660, kHeight = 300;
  GameObject& chart = kit::node(s, &card, {.name = "MatchChart", .pos = {0, kTop - kHeight / 2}, .size = {900, kHeight}});
  auto& img = chart.addComponent<UiRawImage>();
  GameObject& noteNode = kit::node(s, &chart, {.name = "MatchChartNote", .pos = {0, -kHeight / 2 - 24}, .size = {900, 40}});
  UiText& note = kit::text(noteNode, {.text = "", .size = 30, .color = Color::hex(0xFFE8C8), .outline = 3, .outlineColor = Color::hex(0x2B1A10)});
  auto& view = chart.addComponent<MatchChartView>();
  const auto match = TournamentService::of(s.engine()).currentMatch();
  view.settings = {.image = &img, .note = &note, .designSize = {900, kHeight}, .matchId = match ? match->matchId : 0};
  // The handler holds a Ref, so a tap after the view is gone does nothing.
  Ref<MatchChartView> ref(view);
  chart.addComponent<UiButton>().onClick.push_back([ref] {
    if (MatchChartView* v = ref.get()) v->watch();
  });
  // This is -1010: the chart ends at -960 and its note at -1004.
  if (auto* fit = card.getComponent<PanelFit>()) fit->reachDownTo(kTop - kHeight - 50);
}

}  // namespace ss
