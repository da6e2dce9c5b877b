// Runs the real game headless for tests: an engine with an in-memory store,
// the game's scenes, a fixed frame time, and input that goes through the same
// path a finger does (pointer records fed to Engine::frame).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "matchmodel/MatchState.h"
#include "startup/Scenes.h"
#include "tournament/TournamentService.h"

namespace ss::test {

class GameHarness {
 public:
  static constexpr double kDt = 1.0 / 60.0;

  explicit GameHarness(uint64_t seed = 1, int width = 1080, int height = 1920) : seed_(seed) {
    TournamentService::of(engine_).configure({seed, seed});
    engine_.setStore(&store_);
    engine_.setScreenSize(width, height);
    engine_.seed(seed);
    registerGameScenes(engine_);
  }

  Engine& engine() { return engine_; }
  MemoryPrefsStore& store() { return store_; }
  Scene& scene() { return engine_.scene(); }
  MatchState& match() { return MatchState::of(engine_); }

  // Loads a scene before the next frame. For "Game" in the tournament mode a
  // tournament match is begun first, so the shared random sequence is used.
  void load(const std::string& name, bool beginTournamentMatch = true) {
    if (beginTournamentMatch && name == "Game") {
      std::string mode = store_.getString("gameMode");
      if ((mode.empty() || mode == "CHALLENGE") && store_.getInt("IsTutorial") != 1) TournamentService::of(engine_).startMatch(seed_);
    }
    engine_.loadSceneNow(name);
  }

  // ---- stepping
  void frame() {
    InputState in = input_.build();
    engine_.frame(kDt, in, drawing_);
    TournamentService::of(engine_).pump();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }
  // Steps until the predicate holds or the time runs out; true if it held.
  bool until(const std::function<bool()>& pred, double maxSeconds) {
    int n = static_cast<int>(maxSeconds / kDt + 0.5);
    for (int i = 0; i < n; ++i) {
      if (pred()) return true;
      frame();
    }
    return pred();
  }

  // ---- the pointer (mouse-like primary pointer)
  Vec2 toScreen(Vec3 world) {
    Camera* cam = engine_.scene().mainCamera();
    return cam ? cam->worldToScreen(world) : Vec2{};
  }
  void downAt(Vec2 screen) { input_.pointerPress(screen); }
  void moveTo(Vec2 screen) { input_.pointerMove(screen); }
  void up() { input_.pointerRelease(); }
  void downWorld(Vec3 w) { downAt(toScreen(w)); }
  void moveWorld(Vec3 w) { moveTo(toScreen(w)); }

  // The screen point of a named object: the centre of its collider, or of its
  // interface rectangle, or its position.
  Vec2 screenPointOf(const std::string& name) {
    GameObject* o = engine_.scene().find(name);
    if (!o) return {-1, -1};
    if (auto* box = o->getComponent<BoxCollider>()) {
      Vec3 mn, mx;
      box->worldBounds(mn, mx);
      return toScreen((mn + mx) * 0.5f);
    }
    if (auto* rt = o->getComponent<RectTransform>()) return Ui::screenCenter(*rt);
    return toScreen(o->transform().position());
  }
  bool exists(const std::string& name) { return engine_.scene().find(name) != nullptr; }

  // Down on an object, up one frame later.
  void press(const std::string& name) {
    downAt(screenPointOf(name));
    frame();
    up();
    frame();
  }
  // Down on an object, hold, up after the given time.
  void hold(const std::string& name, double s) {
    downAt(screenPointOf(name));
    frame();
    seconds(s);
    up();
    frame();
  }
  // Down on an object, move in steps to a world point, release there.
  void drag(const std::string& from, Vec3 toWorld, int steps = 12) {
    Vec2 a = screenPointOf(from);
    Vec2 b = toScreen(toWorld);
    downAt(a);
    frame();
    for (int i = 1; i <= steps; ++i) {
      moveTo(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
    up();
    frame();
  }

  // Whether frames are drawn (through the engine's render backend).
  void setDrawing(bool on) { drawing_ = on; }

  // Platform events (focus, the back key) go in through the same builder.
  InputBuilder& input() { return input_; }

  uint64_t seed() const { return seed_; }

 private:
  uint64_t seed_ = 1;
  MemoryPrefsStore store_;
  Engine engine_;
  InputBuilder input_;
  bool drawing_ = false;
};

}  // namespace ss::test
