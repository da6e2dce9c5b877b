// Game benchmarks: the real kitchen match played by the autoplayer. What one
// update of a busy match costs (customers seated, the bot cooking), a whole
// tournament match headless without drawing, and what drawing one kitchen
// frame at 1080x1920 costs on SDL's software renderer off screen.
// A summary is printed after the runs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "autoplay/Autoplayer.h"
#include "bench/game/AutoplayMatch.h"
#include "bench/support/OffscreenSdl.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprites.h"
#include "matchmodel/MatchState.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace ss::bench {
namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// The opening of a match is quiet (countdown, first customers walking in);
// the timed frames start once the kitchen is busy.
constexpr double kWarmSeconds = 20;

using bench::OffscreenSdl;

// A match kept busy across the benchmark's runs: warmed up once, and replaced
// by a fresh one (warmed up again, off the clock) whenever it ends.
class BusyMatch {
 public:
  explicit BusyMatch(RenderBackend* backend) : backend_(backend) { restart(); }

  AutoplayMatch& match() { return *match_; }
  bool needsRestart() const { return match_->finished(); }
  void restart() {
    match_.reset();  // the previous engine goes before the next is built
    match_ = std::make_unique<AutoplayMatch>(backend_);
    match_->skipSeconds(kWarmSeconds);
    ++matches_;
  }
  int matchesStarted() const { return matches_; }

 private:
  RenderBackend* backend_;
  std::unique_ptr<AutoplayMatch> match_;
  int matches_ = 0;
};

// Sums what the kitchen holds over sampled frames, for the summary.
struct CountSampler {
  double samples = 0, objects = 0, sprites = 0, sequences = 0, tweens = 0, customers = 0, seated = 0;
  void add(const MatchCounts& c) {
    samples += 1;
    objects += static_cast<double>(c.objects);
    sprites += static_cast<double>(c.sprites);
    sequences += static_cast<double>(c.sequences);
    tweens += static_cast<double>(c.tweens);
    customers += c.customers;
    seated += c.seated;
  }
  void into(benchmark::State& st) const {
    const double n = std::max(samples, 1.0);
    st.counters["objects"] = objects / n;
    st.counters["sprites"] = sprites / n;
    st.counters["sequences"] = sequences / n;
    st.counters["tweens"] = tweens / n;
    st.counters["customers"] = customers / n;
    st.counters["seated"] = seated / n;
  }
};
constexpr int kSampleEvery = 30;

// What Engine::frame does for drawing, on its own.
size_t drawOnce(Engine& engine, RenderBackend& backend, std::vector<DrawItem>& items) {
  items.clear();
  Color clear = collectDrawItems(engine, items);
  backend.drawFrame(clear, items);  // the engine's own path: shortcuts included
  return items.size();
}

// The drawn area of the items over the screen's area, clipped to the screen.
double overdraw(const std::vector<DrawItem>& items) {
  double area = 0;
  for (const auto& d : items) {
    const double w = std::min<double>(d.x + d.w, kWidth) - std::max<double>(d.x, 0);
    const double h = std::min<double>(d.y + d.h, kHeight) - std::max<double>(d.y, 0);
    if (w > 0 && h > 0) area += w * h;
  }
  return area / (static_cast<double>(kWidth) * kHeight);
}

// The busy match, made on first use and kept across a benchmark's runs so the
// warm-up is paid once. Only one engine and one tournament may live at a
// time, so asking for a match with another backend (or a whole match) ends
// the kept one first; it also goes before the SDL renderer it draws with.
class KeptMatch {
 public:
  BusyMatch& with(RenderBackend* backend) {
    if (!busy_ || backend_ != backend) {
      busy_.reset();
      backend_ = backend;
      busy_ = std::make_unique<BusyMatch>(backend);
    }
    return *busy_;
  }
  void end() { busy_.reset(); }

 private:
  RenderBackend* backend_ = nullptr;
  std::unique_ptr<BusyMatch> busy_;
};

void updateBusyMatch(benchmark::State& st, KeptMatch& kept) {
  BusyMatch& busy = kept.with(nullptr);
  CountSampler sampler;
  int64_t n = 0;
  for (auto _ : st) {
    busy.match().frame();
    if (++n % kSampleEvery == 0 || busy.needsRestart()) {
      st.PauseTiming();
      sampler.add(busy.match().counts());
      if (busy.needsRestart()) busy.restart();
      st.ResumeTiming();
    }
  }
  sampler.into(st);
  st.counters["matches"] = busy.matchesStarted();
}

void wholeMatch(benchmark::State& st, KeptMatch& kept) {
  kept.end();
  int frames = 0;
  double seconds = 0;
  int served = 0, money = 0, penalties = 0, gestures = 0;
  bool ended = true;
  for (auto _ : st) {
    AutoplayMatch match;
    frames = match.playToEnd();
    ended = ended && match.finished();
    seconds = match.secondsIn();
    const MatchState& state = MatchState::of(match.harness().engine());
    served = state.served;
    money = state.money;
    penalties = state.penalties;
    if (GameObject* bot = match.harness().scene().find("Autoplayer"))
      if (auto* a = bot->getComponent<Autoplayer>()) gestures = a->gesturesMade();
  }
  if (!ended) st.SkipWithError("the match did not end in time");
  st.counters["frames"] = frames;
  st.counters["game_s"] = seconds;
  st.counters["served"] = served;
  st.counters["money"] = money;
  st.counters["penalties"] = penalties;
  st.counters["gestures"] = gestures;
  st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()) * frames, benchmark::Counter::kIsRate);
}

void drawKitchen(benchmark::State& st, OffscreenSdl& sdl, KeptMatch& kept) {
  auto* backend = sdl.backend();
  if (!backend) {
    st.SkipWithError(("no SDL software renderer: " + sdl.error()).c_str());
    return;
  }
  // Every picture is painted (at its size on screen) by the first two frames, before the clock starts.
  BusyMatch& busy = kept.with(backend);
  std::vector<DrawItem> items;
  for (int i = 0; i < 2; ++i) drawOnce(busy.match().harness().engine(), *backend, items);
  size_t drawn = 0;
  double coverage = 0;
  int64_t n = 0;
  for (auto _ : st) {
    st.PauseTiming();
    busy.match().frame();  // the match moves on between drawn frames
    if (busy.needsRestart()) {
      busy.restart();
      for (int i = 0; i < 2; ++i) drawOnce(busy.match().harness().engine(), *backend, items);
    }
    st.ResumeTiming();
    drawn = drawOnce(busy.match().harness().engine(), *backend, items);
    if (++n % kSampleEvery == 0) {
      st.PauseTiming();
      coverage += overdraw(items);
      st.ResumeTiming();
    }
  }
  st.counters["items"] = static_cast<double>(drawn);
  st.counters["overdraw"] = n >= kSampleEvery ? coverage / static_cast<double>(n / kSampleEvery) : overdraw(items);
}

// A full kitchen: every seat taken by waiting customers (nobody serves them)
// and the three upgrades' decorations hanging, drawn frame after frame.
void drawFullKitchen(benchmark::State& st, OffscreenSdl& sdl, KeptMatch& kept) {
  auto* backend = sdl.backend();
  if (!backend) {
    st.SkipWithError(("no SDL software renderer: " + sdl.error()).c_str());
    return;
  }
  kept.end();
  auto fresh = [&] {
    auto m = std::make_unique<AutoplayMatch>(backend, kMatchSeed, false, 3);
    m->skipSeconds(30);  // the seats fill up
    return m;
  };
  std::unique_ptr<AutoplayMatch> match = fresh();
  std::vector<DrawItem> items;
  for (int i = 0; i < 2; ++i) drawOnce(match->harness().engine(), *backend, items);
  CountSampler sampler;
  size_t drawn = 0;
  int64_t n = 0;
  for (auto _ : st) {
    st.PauseTiming();
    match->frame();
    if (match->finished()) {
      match.reset();
      match = fresh();
      for (int i = 0; i < 2; ++i) drawOnce(match->harness().engine(), *backend, items);
    }
    if (++n % kSampleEvery == 0) sampler.add(match->counts());
    st.ResumeTiming();
    drawn = drawOnce(match->harness().engine(), *backend, items);
  }
  sampler.into(st);
  st.counters["items"] = static_cast<double>(drawn);
}

// Clear and present only, in the same process as the kitchen frame, for the ratio.
void emptyFrame(benchmark::State& st, OffscreenSdl& sdl) {
  auto* backend = sdl.backend();
  if (!backend) {
    st.SkipWithError(("no SDL software renderer: " + sdl.error()).c_str());
    return;
  }
  for (auto _ : st) {
    backend->beginFrame({0.1f, 0.1f, 0.12f, 1});
    backend->endFrame();
  }
}

// Keeps each run's time per iteration, in milliseconds, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const double ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e3;
      results[r.run_name.function_name] = {ms, r.counters};
    }
  }

  struct Result {
    double ms = 0;
    benchmark::UserCounters counters;
    double at(const char* k) const { return counters.count(k) ? counters.at(k).value : 0.0; }
  };
  std::map<std::string, Result> results;
};

void printSummary(const SummaryReporter& rep) {
  auto get = [&](const char* name) -> const SummaryReporter::Result* {
    auto it = rep.results.find(name);
    return it == rep.results.end() ? nullptr : &it->second;
  };
  const auto* update = get("update/busy_match");
  const auto* match = get("match/tournament_headless");
  const auto* draw = get("draw/kitchen_sdl_software");
  std::printf("\n== Game frame costs, the kitchen match played by the autoplayer (seed %llu) ==\n",
              static_cast<unsigned long long>(kMatchSeed));
  if (update) {
    std::printf("kitchen from %.0f s on (mean): %.0f objects, %.0f sprites, %.0f sequences, %.0f tweens, %.1f customers in (%.1f seated and waiting)\n",
                kWarmSeconds, update->at("objects"), update->at("sprites"), update->at("sequences"), update->at("tweens"),
                update->at("customers"), update->at("seated"));
    std::printf("(1) update per busy frame (no drawing)  %8.3f ms = %.0f fps, %.2f %% of a 60 Hz frame\n", update->ms,
                1e3 / update->ms, update->ms / (1e3 / 60) * 100);
  }
  if (match) {
    const double frames = match->at("frames");
    std::printf("(2) whole tournament match, headless    %8.1f ms for %.1f game s (%.0f frames)\n", match->ms,
                match->at("game_s"), frames);
    std::printf("    frames per second                   %8.0f fps = %.0f x real time\n", frames * 1e3 / match->ms,
                match->at("game_s") * 1e3 / match->ms);
    std::printf("    mean update per frame               %8.3f ms (whole match, scene load included)\n",
                match->ms / std::max(frames, 1.0));
    std::printf("    the bot's match: %.0f served, %.0f money, %.0f penalties, %.0f gestures\n", match->at("served"),
                match->at("money"), match->at("penalties"), match->at("gestures"));
  }
  if (draw) {
    std::printf("(3) drawing per frame (SDL software)    %8.3f ms  (%.0f items covering %.1f screens, %dx%d)\n", draw->ms,
                draw->at("items"), draw->at("overdraw"), kWidth, kHeight);
    if (update)
      std::printf("    whole drawn frame (1) + (3)         %8.3f ms = %.0f fps; drawing / update %.1f x\n",
                  draw->ms + update->ms, 1e3 / (draw->ms + update->ms), draw->ms / update->ms);
  }
}

}  // namespace
}  // namespace ss::bench

int main(int argc, char** argv) {
  using namespace ss::bench;
  ss::log::setQuiet(true);
  OffscreenSdl sdl("ss_game_bench", kWidth, kHeight);
  KeptMatch kept;
  benchmark::RegisterBenchmark("update/busy_match", [&](benchmark::State& st) { updateBusyMatch(st, kept); })->Unit(benchmark::kMillisecond)->MinTime(2.0);
  benchmark::RegisterBenchmark("match/tournament_headless", [&](benchmark::State& st) { wholeMatch(st, kept); })->Unit(benchmark::kMillisecond)->Iterations(3);
  benchmark::RegisterBenchmark("empty_frame/sdl_software", [&](benchmark::State& st) { emptyFrame(st, sdl); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(1.0);
  benchmark::RegisterBenchmark("draw/kitchen_sdl_software", [&](benchmark::State& st) { drawKitchen(st, sdl, kept); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
  benchmark::RegisterBenchmark("draw/full_kitchen_sdl_software", [&](benchmark::State& st) { drawFullKitchen(st, sdl, kept); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(3.0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary(reporter);
  kept.end();
  benchmark::Shutdown();
  return 0;
}
