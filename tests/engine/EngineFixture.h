// Shared set-up for the engine tests: one engine per test, a scene built by
// the test itself, fixed-step frames without drawing, and a probe component
// that writes every step it receives into a log.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace ss::test {

using Log = std::vector<std::string>;

// Records its steps as "<label>.<step>" and runs optional hooks after recording.
class Probe : public ComponentT<Probe> {
 public:
  static constexpr const char* kTypeName = "Probe";
  using Hook = std::function<void(Probe&)>;

  Probe() = default;
  Probe(Log* l, std::string name) : label(std::move(name)), log(l) {}

  std::string label;
  Log* log = nullptr;
  Hook onAwake, onStart, onUpdate, onLate, onPress;
  int updates = 0;

  void awake() override { step("awake", onAwake); }
  void start() override { step("start", onStart); }
  void update() override {
    ++updates;
    step("update", onUpdate);
  }
  void lateUpdate() override { step("late", onLate); }
  void onPointerDown() override { step("press", onPress); }

 private:
  void step(const char* what, const Hook& hook) {
    if (log) log->push_back(label + "." + what);
    if (hook) hook(*this);
  }
};

class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kDt = 0.1;

  // Builds the scene "Test" with the given builder and loads it outside a frame.
  void load(Engine::SceneBuilder build) {
    engine.registerScene("Test", std::move(build));
    engine.loadSceneNow("Test");
  }

  // Adds a probe on a new object of the scene being built (or the live scene).
  Probe& probe(Scene& scene, const std::string& label, GameObject* parent = nullptr) {
    auto& p = scene.create(label, parent).addComponent<Probe>();
    p.label = label;
    p.log = &log;
    return p;
  }

  void frame(const InputState& in = {}, double dt = kDt) { engine.frame(dt, in, false); }
  void frames(int n, double dt = kDt) {
    for (int i = 0; i < n; ++i) frame({}, dt);
  }

  // The log written since the last call.
  Log take() { return std::exchange(log, {}); }

  Log log;  // outlives the engine, whose teardown may still touch probes
  Engine engine;
};

}  // namespace ss::test
