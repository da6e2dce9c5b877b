// Engine benchmarks: what one frame of a busy 1080x1920 scene costs to update
// and to draw on SDL's software renderer off screen, next to an empty frame
// (clear and present) in the same run, and headless frames per second.
// A summary with the ratios is printed after the runs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "bench/engine/BusyScene.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "bench/support/OffscreenSdl.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace ss::bench {
namespace {

constexpr double kDt = 1.0 / 60;
constexpr int kWidth = 1080, kHeight = 1920;

using bench::OffscreenSdl;

// The busy scene, loaded and run for a moment so that every cache is warm.
struct BusyRun {
  explicit BusyRun(RenderBackend* backend, const BusySceneSize& size = {}) {
    engine.setScreenSize(kWidth, kHeight);
    engine.setRenderBackend(backend);
    engine.seed(1);
    registerBusyScenes(engine, size);
    engine.loadSceneNow("Busy");
    for (int i = 0; i < 30; ++i) engine.frame(kDt, {}, false);
    if (backend)
      for (int i = 0; i < 2; ++i) engine.frame(kDt, {}, true);
  }

  void countersInto(benchmark::State& st) {
    BusySceneCounts c = countBusyScene(engine);
    st.counters["objects"] = static_cast<double>(c.objects);
    st.counters["sprites"] = static_cast<double>(c.sprites);
    st.counters["labels"] = static_cast<double>(c.labels);
    st.counters["sequences"] = static_cast<double>(c.sequences);
    st.counters["tweens"] = static_cast<double>(c.tweens);
  }

  Engine engine;
};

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

// What Engine::frame does for drawing, on its own.
size_t drawOnce(Engine& engine, RenderBackend& backend, std::vector<DrawItem>& items) {
  items.clear();
  Color clear = collectDrawItems(engine, items);
  // The backend's whole-frame path, as the engine draws (a frame identical to
  // the last one would be skipped; the scenes here move every frame).
  backend.drawFrame(clear, items);
  return items.size();
}

void updateBusy(benchmark::State& st) {
  BusyRun run(nullptr);
  for (auto _ : st) run.engine.frame(kDt, {}, false);
  run.countersInto(st);
  st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
}

// The update cost as the scene grows: the sprites scale with the argument, the
// rest of the busy scene with it, so the cost per object shows whether it stays linear.
void updateScaled(benchmark::State& st) {
  const int n = static_cast<int>(st.range(0));
  BusySceneSize size;
  const double k = n / 511.0;  // the default busy scene holds about 511 objects
  size.sprites = static_cast<int>(size.sprites * k);
  size.walkers = static_cast<int>(size.walkers * k);
  size.pulsers = static_cast<int>(size.pulsers * k);
  size.colliders = static_cast<int>(size.colliders * k);
  BusyRun run(nullptr, size);
  for (auto _ : st) run.engine.frame(kDt, {}, false);
  run.countersInto(st);
  st.counters["ns_per_object"] =
      benchmark::Counter(st.counters["objects"] * static_cast<double>(st.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void drawBusy(benchmark::State& st, OffscreenSdl& sdl) {
  auto* backend = sdl.backend();
  if (!backend) {
    st.SkipWithError(("no SDL software renderer: " + sdl.error()).c_str());
    return;
  }
  BusyRun run(backend);
  std::vector<DrawItem> items;
  size_t drawn = 0;
  for (auto _ : st) {
    st.PauseTiming();
    run.engine.frame(kDt, {}, false);  // the scene moves on between drawn frames
    st.ResumeTiming();
    drawn = drawOnce(run.engine, *backend, items);
  }
  run.countersInto(st);
  st.counters["items"] = static_cast<double>(drawn);
  st.counters["overdraw"] = overdraw(items);
}

void drawListBusy(benchmark::State& st, OffscreenSdl& sdl) {
  BusyRun run(sdl.backend());  // labels are measured through the backend when there is one
  std::vector<DrawItem> items;
  for (auto _ : st) {
    st.PauseTiming();
    run.engine.frame(kDt, {}, false);
    st.ResumeTiming();
    items.clear();
    benchmark::DoNotOptimize(collectDrawItems(run.engine, items));
  }
  st.counters["items"] = static_cast<double>(items.size());
}

void emptyFrame(benchmark::State& st, OffscreenSdl& sdl) {
  auto* backend = sdl.backend();
  if (!backend) {
    st.SkipWithError(("no SDL software renderer: " + sdl.error()).c_str());
    return;
  }
  const Color clear{0.1f, 0.1f, 0.12f, 1};
  for (auto _ : st) {
    // Cleared and presented every time (drawFrame would skip a repeat).
    backend->beginFrame(clear);
    backend->endFrame();
  }
}

// A second of headless play: frames without drawing while a finger presses a
// piece, drags it about and lets go, so press reports and button checks run too.
void headlessSecond(benchmark::State& st) {
  BusyRun run(nullptr);
  constexpr int kFrames = 60;
  for (auto _ : st) {
    for (int i = 0; i < kFrames; ++i) {
      InputState in;
      in.pointerPosition = {540.f + static_cast<float>(i) * 3.f, 1500.f - static_cast<float>(i) * 5.f};
      in.pointerDown = i == 0;
      in.pointerUp = i == kFrames - 1;
      in.pointerHeld = i < kFrames - 1;
      in.touches.push_back({0, in.pointerPosition, i == 0 ? TouchPhase::Began : in.pointerUp ? TouchPhase::Ended : TouchPhase::Moved});
      run.engine.frame(kDt, in, false);
    }
  }
  st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()) * kFrames, benchmark::Counter::kIsRate);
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
  };
  std::map<std::string, Result> results;
};

void printSummary(const SummaryReporter& rep) {
  auto get = [&](const char* name) -> const SummaryReporter::Result* {
    auto it = rep.results.find(name);
    return it == rep.results.end() ? nullptr : &it->second;
  };
  const auto* update = get("update/busy");
  const auto* draw = get("draw/busy_sdl_software");
  const auto* list = get("draw_list/busy");
  const auto* empty = get("empty_frame/sdl_software");
  const auto* headless = get("headless/one_second_with_drag");
  std::printf("\n== Engine frame costs, busy scene at %dx%d ==\n", kWidth, kHeight);
  if (update) {
    const auto& c = update->counters;
    auto n = [&](const char* k) { return c.count(k) ? static_cast<int>(c.at(k).value) : 0; };
    std::printf("scene: %d objects, %d sprites, %d labels, %d sequences, %d tweens running\n", n("objects"), n("sprites"),
                n("labels"), n("sequences"), n("tweens"));
    std::printf("(a) update per frame (no drawing)      %8.3f ms\n", update->ms);
  }
  if (draw) {
    const auto& c = draw->counters;
    std::printf("(b) drawing per frame (SDL software)   %8.3f ms  (%d items covering %.1f screens)\n", draw->ms,
                c.count("items") ? static_cast<int>(c.at("items").value) : 0,
                c.count("overdraw") ? c.at("overdraw").value : 0.0);
  }
  if (list) std::printf("    of which building the draw list    %8.3f ms\n", list->ms);
  if (empty) std::printf("(c) empty frame (clear and present)    %8.3f ms\n", empty->ms);
  if (headless) std::printf("(d) headless frames per second         %8.0f fps (no drawing, pointer drag)\n", 60.0 * 1e3 / headless->ms);
  std::printf("ratios:\n");
  if (draw && empty) std::printf("    drawing / empty frame              %8.2f x\n", draw->ms / empty->ms);
  if (update && empty) std::printf("    update / empty frame               %8.2f x\n", update->ms / empty->ms);
  if (draw && update) std::printf("    drawing / update                   %8.2f x\n", draw->ms / update->ms);
  if (draw && update)
    std::printf("    whole drawn frame (a + b)          %8.3f ms = %.0f fps\n", draw->ms + update->ms,
                1e3 / (draw->ms + update->ms));
  if (update) std::printf("    update share of a 60 Hz frame      %8.2f %%\n", update->ms / (1e3 / 60) * 100);
}

}  // namespace
}  // namespace ss::bench

int main(int argc, char** argv) {
  using namespace ss::bench;
  ss::log::setQuiet(true);
  OffscreenSdl sdl("ss_engine_bench", kWidth, kHeight);
  benchmark::RegisterBenchmark("update/busy", updateBusy)->Unit(benchmark::kMillisecond)->MinTime(1.0);
  benchmark::RegisterBenchmark("update/objects", updateScaled)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
  benchmark::RegisterBenchmark("draw/busy_sdl_software", [&](benchmark::State& st) { drawBusy(st, sdl); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(2.0);
  benchmark::RegisterBenchmark("draw_list/busy", [&](benchmark::State& st) { drawListBusy(st, sdl); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(1.0);
  benchmark::RegisterBenchmark("empty_frame/sdl_software", [&](benchmark::State& st) { emptyFrame(st, sdl); })
      ->Unit(benchmark::kMillisecond)
      ->MinTime(1.0);
  benchmark::RegisterBenchmark("headless/one_second_with_drag", headlessSecond)->Unit(benchmark::kMillisecond)->MinTime(1.0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
