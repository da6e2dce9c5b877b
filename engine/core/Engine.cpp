#include "engine/core/Engine.h"

#include <cstdio>
#include <algorithm>

#include "engine/core/DumpRegistry.h"
#include "engine/core/InputRouter.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/PrefsStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tween.h"


namespace ss {

bool Device::openUrl(const std::string& url) {
  // Only web addresses with a host: no files, no other schemes, nothing a
  // shell could read (the address reaches the browser as one argument).
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  const size_t host = url.find("://") + 3;
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
  if (!web || host >= url.size() || url[host] == '/' || !clean) {
    log::warn("refusing to open a non-web address");
    return false;
  }
  lastOpenedUrl_ = url;
  ++openedUrls_;
  return launchBrowser(url);
}

Engine::Engine()
    : haptics_(&nullHaptics_),
      device_(&nullDevice_),
      tweens_(std::make_unique<TweenRunner>()),
      rayCache_(std::make_unique<RayCache>()),
      router_(std::make_unique<InputRouter>(*this)),
      dumps_(std::make_unique<DumpRegistry>()),
      sprites_(std::make_unique<SpriteRegistry>()) {
  scene_ = std::make_unique<Scene>(*this, "");
  scene_->finishLoading();
  persistent_ = std::make_unique<Scene>(*this, "persistent");
  persistent_->finishLoading();
}

Engine::~Engine() {
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
  sequences_.clear();
  tweens_->clear();
  scene_.reset();
  persistent_.reset();
}

void Engine::seed(uint64_t s) {
  gameplayRng_.seed(s * 2 + 1);
  cosmeticRng_.seed(s * 2 + 2);
}

PrefsStore& Engine::store() {
  if (store_) return *store_;
  if (!fallbackStore_) fallbackStore_ = std::make_unique<MemoryPrefsStore>();
  return *fallbackStore_;
}

void Engine::setRenderBackend(RenderBackend* r) {
  render_ = r;
  if (r) r->useSprites(*sprites_);
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void Engine::setTimeScale(float s) {
  if (!(s <= kMaxTimeScale)) {  // also catches NaN
    char line[128];
    std::snprintf(line, sizeof line, "engine: refused time scale %g (0 to %g); keeping %g", static_cast<double>(s),
                  static_cast<double>(kMaxTimeScale), static_cast<double>(timeScale_));
    log::warn(line);
    return;
  }
  timeScale_ = s < 0 ? 0 : s;
}

float Engine::timeSinceLevelLoad() const { return static_cast<float>(time_ - scene_->loadTime()); }

void Engine::loadScene(const std::string& name) { pendingScene_ = name; }

Engine::ReplayPoint Engine::replayPoint() const {
  return {.time = time_,
          .unscaledTime = unscaledTime_,
          .timeScale = timeScale_,
          .frameCount = frameCount_,
          .gameplay = gameplayRng_.state(),
          .cosmetic = cosmeticRng_.state()};
}

void Engine::restoreReplayPoint(const ReplayPoint& p) {
  time_ = p.time;
  unscaledTime_ = p.unscaledTime;
  setTimeScale(p.timeScale);
  frameCount_ = p.frameCount;
  gameplayRng_.setState(p.gameplay);
  cosmeticRng_.setState(p.cosmetic);
}

void Engine::loadSceneNow(const std::string& name) {
  pendingScene_ = name;
  doSceneLoad();
}

void Engine::doSceneLoad() {
  std::string name = std::exchange(pendingScene_, {});
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    log::error("no scene named '" + name + "'");
    return;
  }
  // The old scene goes first, so that references to its objects read null
  // before the new scene's creation steps run.
  scene_.reset();
  for (auto& s : sequences_)
    if (s.owner.expired() || s.owner.lock()->isDestroyedForRefs()) s.stopped = true;
  std::erase_if(sequences_, [](Sequence& s) {
    if (!s.stopped) return false;
    if (s.handle) s.handle.destroy();
    return true;
  });
  tweens_->dropOrphans();
  if (sceneLoadHook_) sceneLoadHook_(name);
  scene_ = std::make_unique<Scene>(*this, name);
  scene_->setLoadTime(time_);
  ++sceneLoads_;
  it->second(*scene_);
  scene_->finishLoading();
}

void Engine::dontDestroyOnLoad(GameObject& root) {
  if (&root.scene() == persistent_.get()) return;
  if (root.transform().parent()) root.transform().setParent(nullptr, true);
  root.scene().moveTreeTo(root, *persistent_);
}

// A per-frame step of every started, enabled component of the active objects
// that have the step, in creation order: the kept scene's, then the running
// scene's. The lists are the scenes' as they stood when the pass began.
template <class Step>
void Engine::runStep(unsigned which, Step step) {
  for (Scene* sc : {persistent_.get(), scene_.get()}) {
    for (GameObject* o : sc->objectsWithStep(which)) {
      GameObject& obj = *o;
      if (obj.isDestroyedForRefs() || !obj.activeInHierarchy()) continue;
      size_t n = obj.components().size();
      for (size_t k = 0; k < n; ++k) {
        Component* c = obj.componentAt(static_cast<int>(k));
        if (!c || !c->enabled() || !c->started_) continue;
        step(*c);
        if (!obj.activeInHierarchy()) break;
      }
    }
  }
}

// First-frame steps of components that have not had theirs, in the scenes
// where one may have become ready since the last pass (Scene::takeStartsDue).
// The flag is taken before a scene's walk, so whatever a start() changes there
// brings the walk back next frame.
void Engine::runFirstFrameSteps() {
  auto startAll = [](GameObject& obj) {
    if (obj.allStarted_ || !obj.activeInHierarchy()) return;
    size_t n = obj.components().size();
    bool all = true;
    for (size_t k = 0; k < n; ++k) {
      Component* c = obj.componentAt(static_cast<int>(k));
      if (!c || c->started_) continue;
      if (c->enabled() && c->awoken_) {
        c->started_ = true;
        c->start();
      } else {
        all = false;
      }
    }
    // One added during the pass waits for the next frame's.
    if (all && obj.components().size() == n) obj.allStarted_ = true;
  };
  for (Scene* sc : {persistent_.get(), scene_.get()})
    if (sc->takeStartsDue()) forEachLiveObjectOf(*sc, startAll);
}

void Engine::frame(double unscaledDt, const InputState& input, bool drawFrame) {
  unscaledDt_ = unscaledDt;
  dt_ = unscaledDt * timeScale_;
  unscaledTime_ += unscaledDt_;
  time_ += dt_;
  ++frameCount_;
  input_ = input;
  if (inputOverride_) inputOverride_(input_);
  if (inputTap_) inputTap_(input_);
  tweens_->beginFrame(frameCount_);

  runFirstFrameSteps();
  router_->route();
  runStep(Component::kUpdateStep, [this](Component& c) {
    // A class without any of the router's handlers would hear nothing from it.
    if (c.hasHandlers_) router_->deliver(c);
    c.update();
  });
  resumeSequences();
  tweens_->update(static_cast<float>(dt_));
  runStep(Component::kLateUpdateStep, [](Component& c) { c.lateUpdate(); });
  if (drawFrame) draw();
  persistent_->tickDelayedDestroys(unscaledTime_, time_);
  scene_->tickDelayedDestroys(unscaledTime_, time_);
  persistent_->flushDestroyed();
  scene_->flushDestroyed();
  if (!pendingScene_.empty()) doSceneLoad();
}

void Engine::draw() {
  if (!render_) return;
  std::vector<DrawItem> items;
  Color clear = collectDrawItems(*this, items);
  if (overlay_) overlay_(items);
  render_->drawFrame(clear, items);
}

// ---------------------------------------------------------------- sequences

bool Engine::stepSequence(Sequence& s) {
  s.handle.resume();
  auto& p = s.handle.promise();
  if (p.finished) return false;
  s.suspendedFrame = frameCount_;
  s.resumeAt = p.wait.kind == WaitKind::Seconds ? time_ + p.wait.seconds : time_;
  return true;
}

SequenceHandle Engine::startSequence(Component& owner, Task task) {
  auto h = task.release();
  if (!h) return {};
  Sequence s{nextSequence_++, owner.gameObject().weak_from_this(), &owner, h, frameCount_, time_};
  uint64_t id = s.id;
  if (!stepSequence(s)) {
    h.destroy();
    return {id};
  }
  sequences_.push_back(s);
  return {id};
}

void Engine::stopSequence(SequenceHandle h) {
  for (auto& s : sequences_)
    if (s.id == h.id) s.stopped = true;
}

void Engine::stopSequencesOf(const Component& owner) {
  for (auto& s : sequences_)
    if (s.component == &owner) s.stopped = true;
}

size_t Engine::runningSequences() const {
  size_t n = 0;
  for (auto& s : sequences_)
    if (!s.stopped) ++n;
  return n;
}

void Engine::resumeSequences() {
  // Sequences started during this pass have had their first pass already;
  // they wait for the next frame like every other.
  size_t n = sequences_.size();
  for (size_t i = 0; i < n; ++i) {
    if (sequences_[i].stopped) continue;
    auto owner = sequences_[i].owner.lock();
    if (!owner || owner->isDestroyedForRefs()) {
      sequences_[i].stopped = true;
      continue;
    }
    if (!owner->activeInHierarchy()) continue;
    if (sequences_[i].suspendedFrame >= frameCount_) continue;
    if (time_ + kTimeTolerance < sequences_[i].resumeAt) continue;
    Sequence s = sequences_[i];
    bool alive = stepSequence(s);
    // The vector may have grown while the sequence ran.
    sequences_[i].suspendedFrame = s.suspendedFrame;
    sequences_[i].resumeAt = s.resumeAt;
    if (!alive) sequences_[i].stopped = true;
  }
  std::erase_if(sequences_, [](Sequence& s) {
    if (!s.stopped) return false;
    if (s.handle) s.handle.destroy();
    return true;
  });
}

}  // namespace ss
