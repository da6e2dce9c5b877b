// The engine: one frame function that runs every step in a fixed order, the
// clock, input, scenes, and the services game code reaches (store, audio,
// haptics, device). Game code reads time and input only through here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/Rng.h"
#include "engine/core/RunOptions.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"

namespace ss {

class PrefsStore;
struct DrawItem;
class TweenRunner;
struct RayCache;
class InputRouter;
class RenderBackend;
class AudioSystem;
class DumpRegistry;
class SpriteRegistry;

namespace audio {
class AudioOutput;
}

// Platform services with small interfaces and null variants.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void lightImpact() { ++pulses_; }
  int pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual std::string modelName() const { return "Desktop"; }
  virtual void setNeverSleep(bool on) { neverSleep_ = on; }
  bool neverSleep() const { return neverSleep_; }
  // Opens a web address in the user's browser. Only http(s) addresses are
  // accepted; the platform hands them over as one argument, never through a shell.
  bool openUrl(const std::string& url);
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }
  int openedUrls() const { return openedUrls_; }

 protected:
  // The platform's part of openUrl, with an address already checked. The
  // null device (tests, headless runs) opens nothing.
  virtual bool launchBrowser(const std::string& url) {
    (void)url;
    return true;
  }

 private:
  bool neverSleep_ = false;
  std::string lastOpenedUrl_;
  int openedUrls_ = 0;
};

class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  // Waits, delayed destroys and clip ends come due this close to their time:
  // delays kept in float fields are off by a few millionths of a second, which
  // would otherwise push a wait that ends on a frame into the next one.
  static constexpr double kTimeTolerance = 1e-5;
  // The fastest the game clock may run: a hundred times real time already
  // makes a match a blur, and beyond it lie infinities that end it at once.
  static constexpr float kMaxTimeScale = 100;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- set-up
  void registerScene(const std::string& name, SceneBuilder builder);
  bool hasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // The registered scenes' names, sorted.
  std::vector<std::string> sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
  }
  void setScreenSize(int w, int h) { screenW_ = w; screenH_ = h; }
  void setStore(PrefsStore* s) { store_ = s; }
  void setHaptics(Haptics* h) { haptics_ = h; }
  void setDevice(Device* d) { device_ = d; }
  // The backend draws this engine's pictures from then on.
  void setRenderBackend(RenderBackend* r);
  void setAudioOutput(audio::AudioOutput* out) { audio_ = out; }
  void seed(uint64_t s);
  // How this run was started (set by whoever builds the engine, before the
  // first scene loads).
  RunOptions& runOptions() { return runOptions_; }
  const RunOptions& runOptions() const { return runOptions_; }

  // ---- the frame: input, first-frame steps, the pointer's routing (interface,
  // press reports), per-frame steps (each after its pointer handlers),
  // sequences and tweens, late per-frame steps, drawing, end-of-frame work.
  void frame(double unscaledDt, const InputState& input, bool draw);
  void loadSceneNow(const std::string& name);  // outside a frame (start-up, tests)

  // ---- clock
  double time() const { return time_; }                 // scaled game time
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return static_cast<float>(dt_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDt_); }
  float timeScale() const { return timeScale_; }
  // Negative scales stop the clock (0). A scale that is not a number, infinite
  // or above kMaxTimeScale is refused with a log line and the clock keeps its scale.
  void setTimeScale(float s);
  float timeSinceLevelLoad() const;
  int frameCount() const { return frameCount_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // ---- input
  const InputState& input() const { return input_; }
  // Lets an in-game driver (the autoplayer) rewrite each frame's input record
  // before any step reads it, so it plays through the same path as a finger.
  // An empty function stops it.
  void setInputOverride(std::function<void(InputState&)> fn) { inputOverride_ = std::move(fn); }
  // Where the pointer goes: interface first, then the world (InputRouter.h).
  InputRouter& router() { return *router_; }
  // Sees each frame's input record exactly as the steps will read it (after
  // any override): the run recorder listens here. An empty function stops it.
  void setInputTap(std::function<void(const InputState&)> fn) { inputTap_ = std::move(fn); }

  // ---- replays
  // What a recorded match depends on besides its input: the clock and the
  // local generators as they stood when its scene loaded. Restoring it before
  // loading the same scene re-runs the match from the very same point.
  struct ReplayPoint {
    double time = 0, unscaledTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    Rng::State gameplay, cosmetic;
  };
  ReplayPoint replayPoint() const;
  void restoreReplayPoint(const ReplayPoint& p);
  // Called with a scene's name just before it is built (both load paths).
  void setSceneLoadHook(std::function<void(const std::string&)> fn) { sceneLoadHook_ = std::move(fn); }
  // Adds to every drawn frame, over the scene (a notice of the app around the game).
  void setOverlay(std::function<void(std::vector<DrawItem>&)> fn) { overlay_ = std::move(fn); }

  // ---- scenes
  Scene& scene() { return *scene_; }
  Scene* scenePtr() { return scene_.get(); }
  Scene& persistentScene() { return *persistent_; }
  void loadScene(const std::string& name);  // replaces the scene at the end of this frame
  const std::string& pendingScene() const { return pendingScene_; }
  void dontDestroyOnLoad(GameObject& root);
  int sceneLoads() const { return sceneLoads_; }
  // The game asks to end the run (the menu's quit); the runner that drives
  // the frames decides what that means on its platform.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // ---- services
  PrefsStore& store();
  Haptics& haptics() { return *haptics_; }
  Device& device() { return *device_; }
  RenderBackend* renderBackend() { return render_; }
  audio::AudioOutput* audioOutput() { return audio_; }
  TweenRunner& tweens() { return *tweens_; }
  RayCache& rayCache() { return *rayCache_; }
  // The readers of the match-wide figures the automation dump shows.
  DumpRegistry& dumpRegistry() { return *dumps_; }
  // The pictures this engine's scenes name and its backend draws.
  SpriteRegistry& sprites() { return *sprites_; }
  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  // Local generators: gameplay draws outside a tournament match, and cosmetic
  // draws (sway, random sounds), which never touch the gameplay stream.
  Rng& gameplayRandom() { return gameplayRng_; }
  Rng& cosmeticRandom() { return cosmeticRng_; }
  // The game's own services for this run, kept across scene loads (the match
  // state); one of each type.
  template <class T, class... Args>
  T& addService(Args&&... args) {
    return services_.add<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T* service() const {
    return services_.find<T>();
  }

  // ---- sequences
  SequenceHandle startSequence(Component& owner, Task task);
  void stopSequence(SequenceHandle h);
  void stopSequencesOf(const Component& owner);
  size_t runningSequences() const;

  // Objects whose components must be visited this frame, in order: those of
  // the kept-across-loads scene, then the running scene's, as they stood when
  // the pass began (objects made during the pass wait for the next one).
  // Objects are removed from a scene only at the end of a frame (or moved to
  // the kept scene, which holds them), so the pass takes no handle per object.
  template <class Fn>
  void forEachLiveObject(Fn&& fn) {
    for (Scene* sc : {persistent_.get(), scene_.get()}) forEachLiveObjectOf(*sc, fn);
  }

 private:
  struct Sequence {
    uint64_t id;
    std::weak_ptr<GameObject> owner;
    const Component* component;
    std::coroutine_handle<Task::promise_type> handle;
    int suspendedFrame;
    double resumeAt;
    bool stopped = false;
  };
  void resumeSequences();
  // forEachLiveObject for one scene.
  template <class Fn>
  static void forEachLiveObjectOf(Scene& sc, Fn& fn) {
    const auto& objects = sc.objects();
    const size_t n = objects.size();
    for (size_t i = 0; i < n && i < objects.size(); ++i) {
      GameObject& obj = *objects[i];
      if (!obj.isDestroyedForRefs()) fn(obj);
    }
  }
  void runFirstFrameSteps();
  // The components' per-frame steps of one kind (Component::Step), on the
  // objects that have it.
  template <class Step>
  void runStep(unsigned which, Step step);
  void doSceneLoad();
  void draw();
  bool stepSequence(Sequence& s);

  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::string pendingScene_;
  int sceneLoads_ = 0;
  bool quitRequested_ = false;

  double time_ = 0, unscaledTime_ = 0, dt_ = 0, unscaledDt_ = 0;
  float timeScale_ = 1;
  int frameCount_ = 0;
  int targetFrameRate_ = 60;
  InputState input_;
  std::function<void(InputState&)> inputOverride_;
  std::function<void(const InputState&)> inputTap_;
  std::function<void(const std::string&)> sceneLoadHook_;
  std::function<void(std::vector<DrawItem>&)> overlay_;
  int screenW_ = 1080, screenH_ = 1920;

  std::vector<Sequence> sequences_;
  uint64_t nextSequence_ = 1;

  PrefsStore* store_ = nullptr;
  std::unique_ptr<PrefsStore> fallbackStore_;
  Haptics* haptics_;
  Device* device_;
  Haptics nullHaptics_;
  Device nullDevice_;
  RenderBackend* render_ = nullptr;
  audio::AudioOutput* audio_ = nullptr;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<RayCache> rayCache_;
  std::unique_ptr<InputRouter> router_;
  std::unique_ptr<DumpRegistry> dumps_;
  std::unique_ptr<SpriteRegistry> sprites_;
  RunOptions runOptions_;
  ServiceSet services_;
  Rng gameplayRng_{1};
  Rng cosmeticRng_{2};
};

}  // namespace ss
