/*
 * Plays a recorded match back with pause, speed and scrubbing. open() checks the run and re-runs
 * it once to its end to learn the money over time, the score and the timeline, then restarts it
 * for viewing. After that, frame() applies the viewer's input and steps the re-run, and draw()
 * turns its current state into one list of draw items. Both take their geometry from layout(), so
 * what is pressed matches what is drawn. A re-run only goes forward, so any move back builds a new
 * one from the stored record.
 */
#include "watch/WatchView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "lobby/TournamentLobbyScreen.h"
#include "scorescreen/MatchChart.h"
#include "matchmodel/MatchState.h"
#include "screenkit/ArtKit.h"
#include "engine/lang/Texts.h"

namespace ss::watch {
namespace {

constexpr unsigned kBar = 0x2B1A10;    // the bars around the kitchen
constexpr unsigned kTrack = 0x5A3A22;  // the scrubber's empty part
constexpr unsigned kFilled = 0xF29B30; // its played part
// Counted in frames of the recorded match, so the ring stands still while playback is paused and
// passes faster at higher speed.
constexpr int kReleaseFrames = 20;     // how long a lifted finger's ring shows
// The longest tail of finger positions kept; noteFinger drops the oldest beyond it.
constexpr std::size_t kTrail = 8;

DrawItem rect(float x, float y, float w, float h, Color c) {
  DrawItem d;
  d.kind = DrawItem::Kind::Rect;
  d.x = x, d.y = y, d.w = w, d.h = h;
  d.color = c;
  return d;
}

// Takes the centre of the picture, whereas draw items are placed by their corner.
DrawItem picture(std::shared_ptr<RawTexture> raw, float cx, float cy, float w, float h, float alpha = 1) {
  DrawItem d;
  d.kind = DrawItem::Kind::Raw;
  d.raw = std::move(raw);
  d.x = cx - w / 2, d.y = cy - h / 2, d.w = w, d.h = h;
  d.color = Color{1, 1, 1, alpha};
  return d;
}

// Cuts fractions off instead of rounding: 83.9 gives 1:23. Negative times show as 0:00, and
// minutes run on past an hour, so 3725 gives 62:05.
std::string clockText(float seconds) {
  const int s = std::max(0, static_cast<int>(seconds));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", s / 60, s % 60);
  return buf;
}

double millisSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

// Screen geometry for one viewer size. `u` is the unit the controls are measured in, `k` the scale
// from the match's own pixels to the viewer's, and `kx`, `ky`, `kw`, `kh` the rectangle the
// kitchen takes up.
struct WatchView::Layout {
  float u = 1;
  float top = 0, bottom = 0;
  float kx = 0, ky = 0, k = 1, kw = 0, kh = 0;
  Vec2 back, play;
  float buttonR = 0;
  float speedX = 0, speedY = 0, speedW = 0, speedH = 0;
  float trackX0 = 0, trackX1 = 0, trackY = 0, trackH = 0;
  float labelY = 0;
  float chartX = 0, chartY = 0, chartW = 0, chartH = 0;
};

// Computed afresh on each call, so a new screen size takes effect at once. It reads the re-run
// engine's screen size and therefore needs a live rerun_.
WatchView::Layout WatchView::layout() const {
  Layout l;
  const float W = static_cast<float>(screenW_), H = static_cast<float>(screenH_);
  // The tighter direction decides: 1080 by 2400 gives 1, not 1.25, so the controls do not outgrow
  // the width.
  l.u = std::min(W / 1080.f, H / 1920.f);
  l.top = 150 * l.u;
  l.bottom = 620 * l.u;
  // Kept at 1 or more, so a screen lower than its two bars does not give the kitchen a zero or
  // negative scale.
  const float availH = std::max(1.f, H - l.top - l.bottom);
  const Engine& m = rerun_->engine();
  const float mw = static_cast<float>(m.screenWidth()), mh = static_cast<float>(m.screenHeight());
  // Fits the whole kitchen between the bars without distorting it. On 1080 by 2400 there are 1630
  // pixels of height left, so a 1080 by 1920 match is scaled by about 0.849, becomes about 917
  // wide and starts near x 81.6.
  l.k = std::min(W / mw, availH / mh);
  l.kw = mw * l.k;
  l.kh = mh * l.k;
  l.kx = (W - l.kw) / 2;
  l.ky = l.top + (availH - l.kh) / 2;
  l.buttonR = 62 * l.u;
  l.back = {30 * l.u + l.buttonR, l.top / 2};
  l.play = {W / 2, H - 110 * l.u};
  l.speedW = 170 * l.u;
  l.speedH = 96 * l.u;
  l.speedX = W / 2 + 130 * l.u;
  l.speedY = l.play.y - l.speedH / 2;
  l.trackX0 = 70 * l.u;
  l.trackX1 = W - 70 * l.u;
  l.trackH = 26 * l.u;
  l.chartX = 30 * l.u;
  l.chartY = H - l.bottom + 14 * l.u;
  l.chartW = W - 60 * l.u;
  l.chartH = 240 * l.u;
  l.trackY = H - l.bottom + 410 * l.u;
  l.labelY = H - l.bottom + 290 * l.u;
  return l;
}

// Returns null when the check fails or the re-run stops short of the match's end; `verdict` then
// holds the problem. On success the record has moved into the view, so the caller finds
// verdict.run empty.
std::unique_ptr<WatchView> WatchView::open(std::string_view runFile, std::string title, replay::RunCheck& verdict) {
  verdict = replay::checkRunFile(runFile);
  if (!verdict.ok()) return nullptr;
  std::unique_ptr<WatchView> view(new WatchView(std::move(*verdict.run), std::move(title)));
  verdict.run.reset();
  // One pass to the end: the run must finish, and the scrubber learns the money over time.
  const auto t0 = std::chrono::steady_clock::now();
  // Adds one entry per frame stepped, so entry n-1 holds the state after n frames; moneyAt and
  // secondsAt rely on that.
  while (view->rerun_->step()) {
    const MatchState& m = MatchState::of(view->rerun_->engine());
    // The match clock counts down, so time played is the limit minus the clock: a limit of 120
    // with 90 left gives 30. Before the match has started it is 0.
    const float played = m.started ? std::clamp(static_cast<float>(m.timeLimit) - m.clock, 0.f, static_cast<float>(m.timeLimit)) : 0.f;
    view->series_.push_back({played, m.money});
  }
  // The loop also stops when step() can go no further, so the end has to be asked for separately.
  if (!view->rerun_->ended()) {
    verdict.problem = replay::RunCheck::Problem::Unfinished;
    verdict.detail = "the recorded match does not reach its end when re-run";
    return nullptr;
  }
  // Score and timeline have to be read here, from the finished re-run, because restart() throws it
  // away.
  view->score_ = view->rerun_->score();
  view->timeline_ = MatchTimeline::of(view->rerun_->engine());
  log::info("watch: the run re-ran to its end (" + std::to_string(view->series_.size()) + " frames, score " +
            std::to_string(view->score_) + ") in " + std::to_string(static_cast<int>(millisSince(t0))) + " ms");
  view->restart();
  return view;
}

// The record is kept for the view's whole life, since each restart builds from it. The re-run is
// made from run_ and not from the parameter, which has been moved from by then.
WatchView::WatchView(replay::RunRecord run, std::string title) : run_(std::move(run)), title_(std::move(title)) {
  rerun_ = std::make_unique<replay::Rerun>(run_);
}

WatchView::~WatchView() = default;

// An empty series removes the leader's line. Its length is taken from the viewed match's timeline,
// so both curves share one time scale.
void WatchView::setLeaderLine(const std::vector<std::pair<float, int>>& series) {
  if (series.empty()) {
    leader_.reset();
  } else {
    leader_.emplace();
    leader_->length = timeline_.length;
    for (const auto& [seconds, money] : series) leader_->money.push_back({seconds, money});
  }
  chart_.reset();  // painted again with the line, or without it
}

// At least one pixel each way, so the layout's scale stays above zero.
void WatchView::setScreen(int w, int h) {
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
}

// Also remembered in render_, because restart() has to pass it on to each new engine.
void WatchView::setRenderBackend(RenderBackend* render) {
  render_ = render;
  rerun_->engine().setRenderBackend(render);
}

// Returns to frame 0 and forgets the finger's trail and ring, which belong to the old position.
// Pause, speed and an ongoing scrub are left as they are, so a scrub back does not change how
// playback goes on.
void WatchView::restart() {
  rerun_.reset();  // its pictures go before the next re-run's come
  rerun_ = std::make_unique<replay::Rerun>(run_);
  rerun_->engine().setRenderBackend(render_);
  trail_.clear();
  releasedAt_.reset();
  timeFirstDraw_ = true;
}

// The money after `frames` frames is in entry frames-1: frame 300 reads entry 299. Frame 0 or an
// empty series gives 0, and a number past the end gives the last entry.
int WatchView::moneyAt(int frames) const {
  if (frames <= 0 || series_.empty()) return 0;
  return series_[static_cast<std::size_t>(std::min(frames, framesTotal()) - 1)].money;
}

// Indexed as in moneyAt, giving the match time played and not the viewer's time.
float WatchView::secondsAt(int frames) const {
  if (frames <= 0 || series_.empty()) return 0;
  return series_[static_cast<std::size_t>(std::min(frames, framesTotal()) - 1)].seconds;
}

// Going from frame 900 to 600 costs a restart and 600 steps, while 900 to 1000 costs only 100.
void WatchView::scrubTo(int frames) {
  frames = std::clamp(frames, 0, framesTotal());
  // A finger resting on the scrubber asks for the same frame again and again; leaving here saves
  // the work and keeps the finger marks.
  if (frames == framesShown()) return;
  const auto t0 = std::chrono::steady_clock::now();
  // Going back starts afresh; going on runs the same re-run further: either
  // way the match stands exactly where a straight run would be at that frame.
  if (frames < framesShown()) restart();
  while (framesShown() < frames && rerun_->step()) {
  }
  // The old trail does not lead up to the new position, so it is dropped, and only the input of
  // the frame reached is noted.
  trail_.clear();
  releasedAt_.reset();
  noteFinger();
  log::info("watch: scrub to frame " + std::to_string(frames) + " in " + std::to_string(millisSince(t0)) + " ms");
}

// At the end, the jump to frame 0 has to come first: otherwise frame() would find no frames left
// and pause again at once.
void WatchView::togglePlay() {
  if (paused_ && framesShown() >= framesTotal()) scrubTo(0);  // play again from the start
  paused_ = !paused_;
}

// Goes 1, 2, 4 and back to 1; the number is how many recorded frames run per viewer frame.
void WatchView::cycleSpeed() { speed_ = speed_ >= 4 ? 1 : speed_ * 2; }

// Turns a screen x into the nearest frame. With the track from 70 to 1010 and 5000 frames, x 540
// gives 0.5 and frame 2500; positions beyond either end give the first or last frame.
void WatchView::scrubToX(float x) {
  const Layout l = layout();
  const float f = std::clamp((x - l.trackX0) / std::max(1.f, l.trackX1 - l.trackX0), 0.f, 1.f);
  scrubTo(static_cast<int>(std::lround(f * static_cast<float>(framesTotal()))));
}

// Buttons react only to the press itself, and the first area hit wins. The areas reach past the
// drawn controls, the round ones by a fifth of their radius, to make them easier to hit.
void WatchView::handle(const InputState& in) {
  if (in.backPressed) closed_ = true;
  const Layout l = layout();
  const Vec2 p = in.pointerPosition;
  if (in.pointerDown) {
    auto within = [&](Vec2 c, float r) { return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r; };
    if (within(l.back, l.buttonR * 1.2f)) {
      closed_ = true;
    } else if (within(l.play, l.buttonR * 1.2f)) {
      togglePlay();
    } else if (p.x >= l.speedX - 10 * l.u && p.x <= l.speedX + l.speedW + 10 * l.u && p.y >= l.speedY - 10 * l.u &&
               p.y <= l.speedY + l.speedH + 10 * l.u) {
      cycleSpeed();
    } else if (p.y >= l.trackY - 60 * l.u && p.y <= l.trackY + l.trackH + 60 * l.u && p.x >= l.trackX0 - 40 * l.u &&
               p.x <= l.trackX1 + 40 * l.u) {
      // Once begun, the scrub follows x alone, so the finger may slide off the track without
      // losing it.
      scrubbing_ = true;
    }
  }
  // Runs before the flag is cleared below, so the press and the lift both count: a tap jumps
  // straight there, and the last position is the one that stays.
  if (scrubbing_ && (in.pointerHeld || in.pointerDown || in.pointerUp)) scrubToX(p.x);
  if (in.pointerUp || !in.pointerHeld) scrubbing_ = false;
}

// Called after a step to record where the match's finger is. Positions stay in the match's own
// pixels, and draw() maps them to the screen, so they survive a change of screen size.
void WatchView::noteFinger() {
  const InputState* in = rerun_->lastInput();
  if (!in) return;
  // A new press starts its own trail, so no tail is drawn from where the last one ended.
  if (in->pointerDown) trail_.clear();
  if (in->pointerDown || in->pointerHeld) {
    trail_.push_back(in->pointerPosition);
    while (trail_.size() > kTrail) trail_.pop_front();
  }
  // The frame number is kept with the position to give the ring its age. Clearing the trail makes
  // the ring take the place of the touch mark.
  if (in->pointerUp) {
    releasedAt_ = in->pointerPosition;
    releasedFrame_ = framesShown();
    trail_.clear();
  }
}

// Input comes first, so a press takes effect in the same frame. A scrub holds playback without
// setting paused_, so a match that was running goes on when the finger lifts.
void WatchView::frame(const InputState& viewer) {
  handle(viewer);
  if (paused_ || scrubbing_) return;
  // The finger is noted after every single step, so at speed 4 a short press between two drawn
  // frames is not missed.
  for (int i = 0; i < speed_ && rerun_->step(); ++i) noteFinger();
  if (framesShown() >= framesTotal()) paused_ = true;  // the end stays until play or a scrub
}

// Builds the list from back to front: kitchen, recorded finger, bars, then the controls. Without a
// back end nothing is drawn, and the text measuring below depends on having one.
void WatchView::draw() {
  if (!render_) return;
  const Layout l = layout();
  const float W = static_cast<float>(screenW_), H = static_cast<float>(screenH_);
  const Color bar = Color::hex(kBar);
  std::vector<DrawItem> kitchen;
  const Color clear = collectDrawItems(match(), kitchen);
  std::vector<DrawItem> items;
  items.reserve(kitchen.size() + 32);
  // The match's own background colour fills just the kitchen's rectangle, since the rest of the
  // screen belongs to the viewer.
  items.push_back(rect(l.kx, l.ky, l.kw, l.kh, clear));
  for (DrawItem& d : kitchen) {
    // Moves an item from match pixels to the screen: with a scale of 0.849 and the kitchen at x
    // 81.6, x 100 lands at about 166.5. Text height, outline and box must scale along, or labels
    // would outgrow their places.
    d.x = l.kx + d.x * l.k;
    d.y = l.ky + d.y * l.k;
    d.w *= l.k;
    d.h *= l.k;
    d.textStyle.pixelHeight *= l.k;
    d.textStyle.outlineWidth *= l.k;
    d.textBox = {l.kx + d.textBox.x * l.k, l.ky + d.textBox.y * l.k, d.textBox.w * l.k, d.textBox.h * l.k};
    items.push_back(std::move(d));
  }

  // The recorded finger, over the kitchen.
  const float mark = 120 * l.u;
  auto onKitchen = [&](Vec2 p) { return Vec2{l.kx + p.x * l.k, l.ky + p.y * l.k}; };
  // Older points are fainter and smaller. With eight points, opacity runs from about 0.19 to 0.46
  // and size from 0.55 to 0.85 of the full mark; the newest is left to the block below, which
  // draws it whole.
  for (std::size_t i = 0; i + 1 < trail_.size(); ++i) {
    const Vec2 q = onKitchen(trail_[i]);
    const float a = 0.15f + 0.35f * static_cast<float>(i + 1) / static_cast<float>(trail_.size());
    const float s = mark * (0.5f + 0.4f * static_cast<float>(i + 1) / static_cast<float>(trail_.size()));
    items.push_back(picture(art_.touchMark(static_cast<int>(s)), q.x, q.y, s, s, a));
  }
  if (!trail_.empty()) {
    const Vec2 q = onKitchen(trail_.back());
    items.push_back(picture(art_.touchMark(static_cast<int>(mark)), q.x, q.y, mark, mark));
  }
  // The ring grows as it fades: ten frames after the lift it is 1.15 marks wide at half opacity.
  // Each jump resets releasedAt_, so the age does not turn negative.
  if (releasedAt_ && framesShown() - releasedFrame_ < kReleaseFrames) {
    const float t = static_cast<float>(framesShown() - releasedFrame_) / kReleaseFrames;
    const float s = mark * (0.8f + 0.7f * t);
    const Vec2 q = onKitchen(*releasedAt_);
    items.push_back(picture(art_.releaseRing(static_cast<int>(s)), q.x, q.y, s, s, 1 - t));
  }

  // The bars: over whatever of the kitchen reaches past its screen.
  // (Whole-height sides and whole-width bands overlap: no seam between them.)
  items.push_back(rect(0, 0, l.kx, H, bar));
  items.push_back(rect(l.kx + l.kw, 0, W - l.kx - l.kw, H, bar));
  items.push_back(rect(0, 0, W, l.ky, bar));
  items.push_back(rect(0, l.ky + l.kh, W, H - l.ky - l.kh, bar));

  // A line of text, its left (anchor 0), middle (0.5) or right (1) at x; with
  // a room, no wider than it: a longer one (a long chef's name, another
  // language's words) is drawn smaller.
  auto text = [&](std::string s, float x, float y, float px, Color c, float anchor = 0, float room = 0, bool cutShort = false) {
    DrawItem d;
    d.kind = DrawItem::Kind::Text;
    d.textStyle = {px, px * 0.12f, Color::hex(0x1A0F08)};
    d.color = c;
    if (room > 0) {
      const FittedText f = fitText({.text = s, .pixelHeight = px, .outlineWidth = d.textStyle.outlineWidth,
                                    .outlineColor = d.textStyle.outlineColor, .boxW = room},
                                   [this](const std::string& t, const TextStyle& st) { return render_->measureInk(t, st); });
      d.textStyle.pixelHeight = f.pixelHeight;
      d.textStyle.outlineWidth = f.outlineWidth;
      const float least = px * UiText::kDefaultMinScale;
      if (cutShort && f.pixelHeight < least) {
        // A name: at its smallest readable size, cut short with an ellipsis.
        d.textStyle = {least, least * 0.12f, d.textStyle.outlineColor};
        // Leaves room for the outline on both sides and one spare pixel.
        s = art::ellipsized(s, least, room - 2 * d.textStyle.outlineWidth - 1);
      }
      // Marks text that is still below its smallest readable size; the small margin absorbs float
      // rounding.
      d.textTooSmall = d.textStyle.pixelHeight < least - 0.01f;
    }
    d.text = s;
    const Vec2 m = render_->measureText(s, d.textStyle);
    // A text 200 wide with anchor 0.5 at x 540 starts at 440.
    d.x = x - m.x * anchor;
    d.y = y;
    d.w = m.x;
    d.h = m.y;
    if (room > 0) d.textBox = {x - room * anchor, y, room, m.y};
    items.push_back(std::move(d));
    return m.x;
  };
  const int shown = framesShown();
  const bool atEnd = shown >= framesTotal();

  // Top: back, what is being watched, the final score.
  items.push_back(picture(art_.button(Glyph::Back, static_cast<int>(2 * l.buttonR)), l.back.x, l.back.y, 2 * l.buttonR,
                          2 * l.buttonR));
  // The score keeps its size; what is watched has the room left of it.
  const float titleX = l.back.x + l.buttonR + 26 * l.u;
  // Written before the title, because its measured width decides how much room the title gets.
  const float scoreW = text(fill(tr("Score {score}"), {{"score", TournamentLobbyScreen::grouped(score_)}}), W - 40 * l.u, l.top / 2 - 26 * l.u, 46 * l.u,
                            Color::hex(0xFFD27A), 1, W - 40 * l.u - titleX);
  text(title_, titleX, l.top / 2 - 30 * l.u, 54 * l.u, Color::white(), 0, W - 40 * l.u - scoreW - 24 * l.u - titleX, true);

  // Bottom: the time and money so far, the scrubber, play and speed.
  text(clockText(secondsAt(shown)), l.trackX0, l.labelY, 56 * l.u, Color::white());
  text(lang::money(moneyAt(shown), lang::Grouping::Locale), W / 2, l.labelY, 64 * l.u, Color::hex(0xFFD27A), 0.5f);
  text(clockText(secondsAt(framesTotal())), l.trackX1, l.labelY, 56 * l.u, Color::grey(0.8f), 1);
  const float tw = l.trackX1 - l.trackX0;
  const float f = framesTotal() > 0 ? static_cast<float>(shown) / static_cast<float>(framesTotal()) : 0.f;
  items.push_back(picture(art_.pill(static_cast<int>(tw), static_cast<int>(l.trackH), kTrack), l.trackX0 + tw / 2,
                          l.trackY + l.trackH / 2, tw, l.trackH));
  if (f > 0) {
    // No narrower than the track is high, so the pill keeps its round ends: at one percent of a
    // 940 track, 9.4 becomes 26 at full scale.
    const float fw = std::max(l.trackH, tw * f);
    items.push_back(picture(art_.pill(static_cast<int>(fw), static_cast<int>(l.trackH), kFilled), l.trackX0 + fw / 2,
                            l.trackY + l.trackH / 2, fw, l.trackH));
  }
  const float knob = 76 * l.u;
  items.push_back(picture(art_.knob(static_cast<int>(knob)), l.trackX0 + tw * f, l.trackY + l.trackH / 2, knob, knob));

  // How the match went, with where the view is in it.
  const int cw = static_cast<int>(l.chartW), ch = static_cast<int>(l.chartH);
  // Painted only when missing or at a new size. The line for the current time is a separate item
  // on top, so playback does not repaint the chart.
  if (!chart_ || chart_->image.width() != cw || chart_->image.height() != ch) {
    chart_ = std::make_shared<RawTexture>();
    chart_->image =
        paintMatchChart(timeline_, leader_ ? &*leader_ : nullptr, cw, ch, ChartLook{.title = tr("Money"), .onDark = true});
  }
  items.push_back(picture(chart_, l.chartX + l.chartW / 2, l.chartY + l.chartH / 2, l.chartW, l.chartH));
  {
    // The chart's own helpers place the line, so it agrees with the time axis the curve was
    // painted on.
    const float x = l.chartX + chartTimeX(cw, ch, secondsAt(shown), timeline_.length);
    const auto [y0, y1] = chartPlotSpan(ch);
    items.push_back(rect(x - 2 * l.u, l.chartY + y0 - 6 * l.u, 4 * l.u, y1 - y0 + 12 * l.u, Color::white()));
  }

  // Shows what a press will do: pause while running, start over when paused at the end, otherwise
  // go on, as togglePlay does.
  const Glyph g = !paused_ ? Glyph::Pause : atEnd ? Glyph::Replay : Glyph::Play;
  items.push_back(picture(art_.button(g, static_cast<int>(2 * l.buttonR)), l.play.x, l.play.y, 2 * l.buttonR, 2 * l.buttonR));
  items.push_back(picture(art_.pill(static_cast<int>(l.speedW), static_cast<int>(l.speedH), 0x7A4A26),
                          l.speedX + l.speedW / 2, l.speedY + l.speedH / 2, l.speedW, l.speedH));
  // The two bytes are the multiplication sign in UTF-8, so speed 2 reads 2×.
  text(std::to_string(speed_) + "\xC3\x97", l.speedX + l.speedW / 2, l.speedY + 14 * l.u, 58 * l.u, Color::white(), 0.5f);

  const auto t0 = std::chrono::steady_clock::now();
  render_->drawFrame(bar, items);
  // A fresh re-run's pictures are new to the back end: its first frame takes
  // them from the picture cache (the cost of a scrub back beyond the re-run).
  if (timeFirstDraw_) {
    log::info("watch: the first frame of a fresh re-run drawn in " + std::to_string(millisSince(t0)) + " ms");
    timeFirstDraw_ = false;
  }
}

}  // namespace ss::watch
