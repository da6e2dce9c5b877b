#include "scorescreen/MatchChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/draw/Painter.h"
#include "screenkit/ArtKit.h"
#include "engine/lang/Texts.h"

namespace ss {
namespace {

using draw::Color;
using draw::Paint;
using draw::Painter;
using draw::Path;

const Color kYou = Color::rgb(0xF07818);
const Color kLeader = Color::rgb(0x6A3FA0);
const Color kServed = Color::rgb(0x2E9E44);
const Color kPenalty = Color::rgb(0xE0402E);
const Color kLost = Color::rgb(0x2B1A10);
const Color kInk = Color::rgb(0x5A3418);

std::string money(int v) { return lang::money(std::max(0, v), lang::Grouping::Locale); }

// A round top for the money axis, a little above the most made.
int niceTop(int v) {
  v = std::max(v, 100);
  int step = 1;
  while (step * 10 <= v) step *= 10;
  for (int tenths : {10, 15, 20, 25, 30, 40, 50, 60, 80, 100})
    if (tenths * step / 10 >= v) return tenths * step / 10;
  return 10 * step;
}

struct Plot {
  float x0, y0, x1, y1;
  float length;
  int top;
  float x(float seconds) const { return x0 + (x1 - x0) * std::clamp(seconds / length, 0.f, 1.f); }
  float y(int money) const { return y1 - (y1 - y0) * std::clamp(static_cast<float>(money) / static_cast<float>(top), 0.f, 1.f); }
};

// The money as steps: flat until it changes, then straight up or down.
Path stepLine(const MatchTimeline& t, const Plot& p) {
  Path line;
  if (t.money.empty()) return line;
  line.moveTo(p.x(t.money.front().seconds), p.y(t.money.front().money));
  for (std::size_t i = 1; i < t.money.size(); ++i) {
    line.lineTo(p.x(t.money[i].seconds), p.y(t.money[i - 1].money));
    line.lineTo(p.x(t.money[i].seconds), p.y(t.money[i].money));
  }
  line.lineTo(p.x(t.length), p.y(t.money.back().money));
  return line;
}

void dashed(Painter& painter, const MatchTimeline& t, const Plot& p, float width, float dash) {
  // Walk the step line and draw every other stretch of `dash` pixels.
  std::vector<draw::Vec2> pts;
  if (t.money.empty()) return;
  pts.push_back({p.x(t.money.front().seconds), p.y(t.money.front().money)});
  for (std::size_t i = 1; i < t.money.size(); ++i) {
    pts.push_back({p.x(t.money[i].seconds), p.y(t.money[i - 1].money)});
    pts.push_back({p.x(t.money[i].seconds), p.y(t.money[i].money)});
  }
  pts.push_back({p.x(t.length), p.y(t.money.back().money)});
  float carried = 0;
  bool on = true;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const draw::Vec2 a = pts[i - 1], b = pts[i];
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    float at = 0;
    while (at < len) {
      const float step = std::min(dash - carried, len - at);
      if (on) {
        const float f0 = at / len, f1 = (at + step) / len;
        painter.line(a.x + (b.x - a.x) * f0, a.y + (b.y - a.y) * f0, a.x + (b.x - a.x) * f1, a.y + (b.y - a.y) * f1, width,
                     Paint{kLeader});
      }
      at += step;
      carried += step;
      if (carried >= dash) {
        carried = 0;
        on = !on;
      }
    }
  }
}

void markShape(Painter& p, MatchTimeline::Mark m, float x, float y, float r) {
  const Paint white{Color::rgb(0xFFFFFF)};
  switch (m) {
    case MatchTimeline::Mark::Served:
      p.circle(x, y, r * 1.25f, white);
      p.circle(x, y, r, Paint{kServed});
      break;
    case MatchTimeline::Mark::Penalty: {
      const Path tri = Path::polygon({{x - r * 1.2f, y - r * 0.9f}, {x + r * 1.2f, y - r * 0.9f}, {x, y + r * 1.2f}});
      p.stroke(tri, white, r * 0.5f);
      p.fill(tri, Paint{kPenalty});
      break;
    }
    case MatchTimeline::Mark::Lost:
      p.line(x - r, y - r, x + r, y + r, r * 0.9f, white);
      p.line(x - r, y + r, x + r, y - r, r * 0.9f, white);
      p.line(x - r, y - r, x + r, y + r, r * 0.45f, Paint{kLost});
      p.line(x - r, y + r, x + r, y - r, r * 0.45f, Paint{kLost});
      break;
  }
}

// The chart's sheet: its size, the scale of its layout (it follows the
// height), the lettering of its words and where its top line sits.
struct Sheet {
  int w, h;
  float k;
  art::Lettering small;
  float legendY;
  float markRadius;
};

Sheet sheetFor(int w, int h, const ChartLook& look) {
  const float k = static_cast<float>(h) / 300.f;
  const draw::Color text = look.onDark ? draw::Color::rgb(0xF4E6D0) : kInk;
  return Sheet{.w = w,
               .h = h,
               .k = k,
               .small = {.px = 26 * k, .top = text, .bottom = text, .outline = text, .outlineWidth = 0, .shadowDy = 0},
               .legendY = 42 * k,
               .markRadius = 9 * k};
}

// The plot's box, its clock along the match's length and its money up to a
// round top above the most either line made.
Plot plotFor(const MatchTimeline& mine, const MatchTimeline* leader, const Sheet& sheet) {
  int top = 0;
  for (const auto& pt : mine.money) top = std::max(top, pt.money);
  if (leader)
    for (const auto& pt : leader->money) top = std::max(top, pt.money);
  const float k = sheet.k;
  return Plot{.x0 = 128 * k, .y0 = 90 * k, .x1 = static_cast<float>(sheet.w) - 64 * k, .y1 = static_cast<float>(sheet.h) - 92 * k,
              .length = std::max(1.f, mine.length), .top = niceTop(top)};
}

// Title and legend on one line: the words say what each shape means. A
// language with longer words gets the whole line smaller, so that it ends
// clear of the watch button (or the chart's edge).
void paintLegend(Painter& p, const Sheet& sheet, const ChartLook& look, bool withLeader) {
  const float k = sheet.k, legendY = sheet.legendY, r = sheet.markRadius;
  const float legendEnd = static_cast<float>(sheet.w) - (look.watchHint ? 176 * k : 40 * k);
  // Lays the line out at `scale` and gives where it ends; paints it too when asked.
  auto legend = [&](float scale, bool paint) {
    art::Lettering word = sheet.small, title = sheet.small;
    word.px = 26 * k * scale;
    title.px = 34 * k * scale;
    float x = 40 * k;
    auto put = [&](const std::string& s, const art::Lettering& l) {
      const float wpx = art::textWidth(s, l.px);
      if (paint) art::letters(p, s, x + wpx / 2, legendY, l);
      x += wpx + 12 * k * scale;
    };
    if (!look.title.empty()) {
      put(look.title, title);
      x += 10 * k * scale;
    }
    for (auto [mark, name] : {std::pair{MatchTimeline::Mark::Served, phrase("served")}, std::pair{MatchTimeline::Mark::Penalty, phrase("penalty")},
                              std::pair{MatchTimeline::Mark::Lost, phrase("lost")}}) {
      if (paint) markShape(p, mark, x + r, legendY, r);
      x += 2.6f * r;
      put(tr(name), word);
    }
    if (withLeader) {
      if (paint) p.line(x, legendY, x + 36 * k, legendY, 6 * k, Paint{kYou});
      x += 44 * k;
      put(tr("you"), word);
      if (paint) {
        p.line(x, legendY, x + 14 * k, legendY, 5 * k, Paint{kLeader});
        p.line(x + 22 * k, legendY, x + 36 * k, legendY, 5 * k, Paint{kLeader});
      }
      x += 44 * k;
      put(tr("leader"), word);
    }
    return x - 12 * k * scale;
  };
  float scale = 1;
  // Only the words shrink (the marks keep their size): step down until the line fits.
  while (scale > 0.3f && legend(scale, false) > legendEnd) scale *= 0.97f;
  legend(scale, true);
}

// The "Watch" pill in the top corner: the chart opens the run.
void paintWatchPill(Painter& p, const Sheet& sheet) {
  const float k = sheet.k;
  const float pw = 136 * k, ph = 48 * k, px = static_cast<float>(sheet.w) - pw - 24 * k, py = sheet.legendY - ph / 2;
  p.roundedRect(px, py, pw, ph, ph / 2, Paint{draw::Color::rgb(0xF29B30)});
  p.polygon({{px + 22 * k, py + 13 * k}, {px + 42 * k, py + ph / 2}, {px + 22 * k, py + ph - 13 * k}}, Paint{draw::Color::rgb(0xFFFFFF)});
  const art::Lettering on{.px = 26 * k, .top = draw::Color::rgb(0xFFFFFF), .bottom = draw::Color::rgb(0xFFFFFF), .outline = kInk,
                          .outlineWidth = 0, .shadowDy = 0};
  art::letters(p, tr("Watch"), px + pw / 2 + 16 * k, py + ph / 2, on);
}

// Axes: money up the side, the match's clock along the bottom.
void paintAxes(Painter& p, const Sheet& sheet, const Plot& plot, bool onDark) {
  const float k = sheet.k;
  const draw::Color grid = onDark ? draw::Color::rgb(0xFFFFFF, 0.18f) : draw::Color::rgb(0x5A3418, 0.18f);
  for (int i = 0; i <= 2; ++i) {
    const int v = plot.top * i / 2;
    const float y = plot.y(v);
    p.line(plot.x0, y, plot.x1, y, 2 * k, Paint{grid});
    const std::string label = money(v);
    art::letters(p, label, plot.x0 - 12 * k - art::textWidth(label, sheet.small.px) / 2, y, sheet.small);
  }
  for (int s = 0; s <= static_cast<int>(plot.length); s += 60) {
    art::letters(p, lang::minutesSeconds(s), plot.x(static_cast<float>(s)), plot.y1 + 30 * k, sheet.small);
  }
}

// The leader's dashed line under the player's edged one, then a mark on the
// player's line for each of the match's events.
void paintLines(Painter& p, const Sheet& sheet, const Plot& plot, const MatchTimeline& mine, const MatchTimeline* leader, bool onDark) {
  const float k = sheet.k;
  if (leader) dashed(p, *leader, plot, 5 * k, 16 * k);
  const Path line = stepLine(mine, plot);
  if (!line.empty()) {
    p.stroke(line, Paint{onDark ? draw::Color::rgb(0x2B1A10) : draw::Color::rgb(0xFFFFFF)}, draw::StrokeStyle{.width = 11 * k});
    p.stroke(line, Paint{kYou}, draw::StrokeStyle{.width = 6 * k});
  }
  for (const MatchTimeline::Event& e : mine.events)
    markShape(p, e.mark, plot.x(e.seconds), plot.y(mine.moneyAt(e.seconds)), sheet.markRadius);
}

}  // namespace

float chartTimeX(int w, int h, float seconds, float length) {
  const float k = static_cast<float>(std::max(h, 32)) / 300.f;
  const float x0 = 128 * k, x1 = static_cast<float>(std::max(w, 32)) - 64 * k;
  return x0 + (x1 - x0) * std::clamp(seconds / std::max(1.f, length), 0.f, 1.f);
}

std::pair<float, float> chartPlotSpan(int h) {
  const float k = static_cast<float>(std::max(h, 32)) / 300.f;
  return {90 * k, static_cast<float>(std::max(h, 32)) - 92 * k};
}

draw::Image paintMatchChart(const MatchTimeline& mine, const MatchTimeline* leader, int w, int h, const ChartLook& look) {
  w = std::max(w, 32);
  h = std::max(h, 32);
  draw::Image img(w, h);
  Painter p(img);
  const Sheet sheet = sheetFor(w, h, look);
  if (!look.onDark)
    art::card(p, 4 * sheet.k, 4 * sheet.k, static_cast<float>(w) - 8 * sheet.k, static_cast<float>(h) - 12 * sheet.k, 30 * sheet.k,
              draw::Color::rgb(0xFFF6E4), draw::Color::rgb(0x6A3FA0));
  const Plot plot = plotFor(mine, leader, sheet);
  paintLegend(p, sheet, look, leader != nullptr);
  if (look.watchHint) paintWatchPill(p, sheet);
  paintAxes(p, sheet, plot, look.onDark);
  paintLines(p, sheet, plot, mine, leader, look.onDark);
  if (look.playhead) {
    const float px = plot.x(*look.playhead);
    p.line(px, plot.y0 - 8 * sheet.k, px, plot.y1 + 8 * sheet.k, 4 * sheet.k, Paint{draw::Color::rgb(0xFFFFFF)});
  }
  return img;
}

}  // namespace ss
