// Tweens of position, scale, alpha and plain values over a duration, with the
// easing curves the game uses, ping-pong loops, callbacks, and chains that run
// tweens one after another. They run in scaled game time and die with their
// target object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace ss {

enum class Ease { Linear, InCirc, OutBounce, InOutElastic };

float evaluateEase(Ease e, float t);

class Tween {
 public:
  virtual ~Tween() = default;

  Tween& setEase(Ease e) { ease_ = e; return *this; }
  // loops = number of plays; ping-pong plays every second loop backwards.
  Tween& setLoops(int loops, bool pingPong) { loops_ = loops; pingPong_ = pingPong; return *this; }
  Tween& onStart(std::function<void()> f) { onStart_ = std::move(f); return *this; }
  Tween& onUpdate(std::function<void()> f) { onUpdate_ = std::move(f); return *this; }
  Tween& onComplete(std::function<void()> f) { onComplete_ = std::move(f); return *this; }
  // Ties a tween without a target (a value, a chain) to an object's life.
  Tween& bindTo(GameObject& owner) { target_ = owner.weak_from_this(); hasTarget_ = true; return *this; }

  float duration() const { return duration_; }
  float totalDuration() const { return duration_ * static_cast<float>(loops_ < 1 ? 1 : loops_); }
  bool finished() const { return finished_; }
  void kill() { killed_ = true; }
  bool killed() const { return killed_; }

  // Advances by dt; returns the time left over after the tween ended (for chains).
  virtual float advance(float dt);

 protected:
  Tween(float duration, std::weak_ptr<GameObject> target, bool hasTarget)
      : duration_(duration), target_(std::move(target)), hasTarget_(hasTarget) {}
  virtual void begin() {}                 // captures the start value
  virtual void end() {}                   // after the last apply() of a finished tween
  // False once the tween is over (finished, killed, or its target gone);
  // otherwise starts it on its first call and returns true.
  bool live();
  virtual void apply(float eased) { (void)eased; }
  bool targetGone() const;

  float duration_;
  std::weak_ptr<GameObject> target_;
  bool hasTarget_;
  Ease ease_ = Ease::Linear;
  int loops_ = 1;
  bool pingPong_ = false;
  std::function<void()> onStart_, onUpdate_, onComplete_;
  float elapsed_ = 0;
  bool started_ = false, finished_ = false, killed_ = false;
  int playedInFrame_ = -1;

  friend class TweenChain;
  friend class TweenRunner;
};

using TweenPtr = std::shared_ptr<Tween>;

// Runs its steps one after another; a step starts when the one before ends,
// carrying over the time left in that frame.
class TweenChain : public Tween {
 public:
  TweenChain() : Tween(0, {}, false) {}
  TweenChain& append(TweenPtr t);
  TweenChain& appendInterval(float seconds);
  TweenChain& appendCallback(std::function<void()> f);
  float advance(float dt) override;

 private:
  std::vector<TweenPtr> steps_;
  size_t current_ = 0;
};

class TweenRunner {
 public:
  // The engine names each frame before its steps run, so that a tween played
  // during a frame starts at that frame's time instead of a frame early.
  void beginFrame(int frame) { frame_ = frame; }
  void add(TweenPtr t) {
    t->playedInFrame_ = frame_;
    tweens_.push_back(std::move(t));
  }
  void update(float dt);
  size_t active() const { return tweens_.size(); }
  // After a scene change: tweens whose target is gone, and unbound ones
  // (their callbacks may point into the old scene), end without completing.
  void dropOrphans();
  void clear() { tweens_.clear(); }

 private:
  std::vector<TweenPtr> tweens_;
  int frame_ = 0;
};

// Factories. A tween made here is started with play() (or appended to a chain).
namespace Tweens {
TweenPtr moveTo(GameObject& obj, Vec3 worldTarget, float duration);
TweenPtr scaleTo(GameObject& obj, Vec3 target, float duration);
// Alpha of the object's coloured component (label, image, sprite, 3D text).
TweenPtr alphaTo(GameObject& obj, float target, float duration);
TweenPtr value(float from, float to, float duration, std::function<void(float)> onValue);
TweenPtr interval(float duration);
std::shared_ptr<TweenChain> chain();
// Hands the tween to the engine; returns it for later kill().
TweenPtr play(Engine& engine, TweenPtr t);
}  // namespace Tweens

}  // namespace ss
