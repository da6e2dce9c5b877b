/*
 * Drives values over time: TweenRunner::update() calls advance() on each tween, which passes
 * live(), turns the elapsed time into a position within a loop, eases it and hands it to the
 * subclass's apply(). Start values are read in begin() on the first advance, so a chained move
 * begins where the step before left the object. TweenChain overrides advance() to feed its steps
 * in order. Finished and killed tweens leave the runner's list after the pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

float evaluateEase(Ease e, float t) {
  t = clamp01(t);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InCirc:
      return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutBounce: {
      // The parabolas meet at height 1 and dip to 0.75, 0.9375 and 0.984375 between: at t = 1/2.75
      // the first gives 1, and so does the second (0.25 + 0.75).
      const float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
    case Ease::InOutElastic: {
      // The formula leaves a tiny residue at both ends, so exact 0 and 1 are returned here.
      if (t == 0 || t == 1) return t;
      const float period = 0.45f, s = period / 4.f;
      const float twoPi = 6.28318530718f;
      float u = t * 2.f - 1.f;
      if (u < 0) return -0.5f * std::pow(2.f, 10.f * u) * std::sin((u - s) * twoPi / period);
      return std::pow(2.f, -10.f * u) * std::sin((u - s) * twoPi / period) * 0.5f + 1.f;
    }
  }
  return t;
}

bool Tween::targetGone() const {
  if (!hasTarget_) return false;
  auto sp = target_.lock();
  return !sp || sp->isDestroyedForRefs();
}

bool Tween::live() {
  if (finished_ || killed_) return false;
  if (targetGone()) {
    killed_ = true;
    return false;
  }
  if (!started_) {
    started_ = true;
    begin();
    if (onStart_) onStart_();
  }
  return true;
}

float Tween::advance(float dt) {
  if (!live()) return dt;
  float total = totalDuration();
  elapsed_ += dt;
  float leftover = 0;
  if (elapsed_ >= total) {
    leftover = elapsed_ - total;
    elapsed_ = total;
  }
  int loops = loops_ < 1 ? 1 : loops_;
  float t;
  // A zero duration would divide by zero below; it lands on the end value at once and leaves the
  // whole dt over.
  if (duration_ <= 0) {
    t = 1;
  } else {
    // With duration 2 and 3 ping-pong loops, elapsed 2.5 gives loop 1 and t 0.25, flipped to 0.75.
    // Elapsed 6 would give loop 3, so it is held at loop 2 with t 1.
    int loop = static_cast<int>(elapsed_ / duration_);
    float local = elapsed_ - static_cast<float>(loop) * duration_;
    if (loop >= loops) {
      loop = loops - 1;
      local = duration_;
    }
    t = local / duration_;
    if (pingPong_ && (loop % 2 == 1)) t = 1.f - t;
  }
  apply(evaluateEase(ease_, t));
  if (onUpdate_) onUpdate_();
  if (elapsed_ >= total) {
    finished_ = true;
    end();
    if (onComplete_) onComplete_();
    return leftover;
  }
  return 0;
}

TweenChain& TweenChain::append(TweenPtr t) {
  duration_ += t->totalDuration();
  steps_.push_back(std::move(t));
  return *this;
}

TweenChain& TweenChain::appendInterval(float seconds) { return append(Tweens::interval(seconds)); }

TweenChain& TweenChain::appendCallback(std::function<void()> f) {
  auto t = Tweens::interval(0);
  t->onComplete(std::move(f));
  return append(t);
}

float TweenChain::advance(float dt) {
  if (!live()) return dt;
  float left = dt;
  while (current_ < steps_.size()) {
    auto& step = steps_[current_];
    if (step->killed()) {
      ++current_;
      continue;
    }
    // With steps of 0.3 and 0.5 s, a dt of 0.4 ends the first and gives the second 0.1. A step
    // whose target is gone returns its time unused.
    left = step->advance(left);
    if (!step->finished() && !step->killed()) {
      left = 0;
      break;
    }
    ++current_;
  }
  if (onUpdate_) onUpdate_();
  if (current_ >= steps_.size()) {
    finished_ = true;
    if (onComplete_) onComplete_();
    return left;
  }
  return 0;
}

void TweenRunner::update(float dt) {
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenPtr t = tweens_[i];  // callbacks may add tweens
    // Played earlier in this frame: it starts now, with no time gone by yet.
    t->advance(t->playedInFrame_ == frame_ ? 0.f : dt);
  }
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->finished() || t->killed(); });
}

void TweenRunner::dropOrphans() {
  // An unbound chain goes too, even if its steps' targets live on; bindTo() keeps it while its
  // owner lives.
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->hasTarget_ || t->targetGone(); });
}

namespace {

// begin() and apply() lock target_ unchecked, relying on live() having found the object earlier in
// the same advance().
class MoveTween : public Tween {
 public:
  MoveTween(GameObject& o, Vec3 to, float d) : Tween(d, o.weak_from_this(), true), to_(to) {}
  void begin() override { from_ = target_.lock()->transform().position(); }
  void apply(float e) override { target_.lock()->transform().setPosition(lerp(from_, to_, e)); }

 private:
  Vec3 from_, to_;
};

// The largest size (each axis) a scale tween from `from` to `to` passes
// through: an overshooting curve (elastic, bounce) goes past its end.
Vec3 scaleReach(Vec3 from, Vec3 to, Ease ease) {
  // Sizes are absolute, so a negative scale counts by its extent. From 0 to 1, InOutElastic peaks
  // near 1.12.
  Vec3 reach{std::fabs(from.x), std::fabs(from.y), std::fabs(from.z)};
  constexpr int kSamples = 256;
  for (int i = 1; i <= kSamples; ++i) {
    const Vec3 s = lerp(from, to, evaluateEase(ease, static_cast<float>(i) / kSamples));
    reach = {std::max(reach.x, std::fabs(s.x)), std::max(reach.y, std::fabs(s.y)), std::max(reach.z, std::fabs(s.z))};
  }
  return reach;
}

class ScaleTween : public Tween {
 public:
  ScaleTween(GameObject& o, Vec3 to, float d) : Tween(d, o.weak_from_this(), true), to_(to) {}
  // The reach is worked out from ease_ here, so setEase() must come before the first advance.
  void begin() override {
    Transform& t = target_.lock()->transform();
    from_ = t.localScale();
    // Ping-pong loops come back through the same sizes.
    t.setScaleReach(scaleReach(from_, to_, ease_));
  }
  void apply(float e) override { target_.lock()->transform().setLocalScale(lerp(from_, to_, e)); }
  void end() override {
    // onUpdate_ runs between the last apply() and this, and may have let the object go, hence the
    // check.
    if (auto o = target_.lock()) o->transform().setScaleReach({});
  }

 private:
  Vec3 from_, to_;
};

// The first coloured component in the list wins; with none the result is null, and an alpha tween
// then only lets time pass.
Colored* coloredOf(GameObject& o) {
  for (const auto& c : o.components())
    if (auto* col = dynamic_cast<Colored*>(c.get())) return col;
  return nullptr;
}

class AlphaTween : public Tween {
 public:
  AlphaTween(GameObject& o, float to, float d) : Tween(d, o.weak_from_this(), true), to_(to) {}
  void begin() override {
    if (auto* c = coloredOf(*target_.lock())) from_ = c->color().a;
  }
  void apply(float e) override {
    // Takes the current colour anew each time, so red, green and blue set elsewhere during the
    // fade are kept.
    if (auto* c = coloredOf(*target_.lock())) c->setColor(c->color().withAlpha(lerp(from_, to_, e)));
  }

 private:
  float from_ = 1, to_;
};

class ValueTween : public Tween {
 public:
  ValueTween(float from, float to, float d, std::function<void(float)> f)
      : Tween(d, {}, false), from_(from), to_(to), fn_(std::move(f)) {}
  void apply(float e) override {
    if (fn_) fn_(lerp(from_, to_, e));
  }

 private:
  float from_, to_;
  std::function<void(float)> fn_;
};

class IntervalTween : public Tween {
 public:
  explicit IntervalTween(float d) : Tween(d, {}, false) {}
};

}  // namespace

namespace Tweens {
TweenPtr moveTo(GameObject& obj, Vec3 to, float d) { return std::make_shared<MoveTween>(obj, to, d); }
TweenPtr scaleTo(GameObject& obj, Vec3 to, float d) { return std::make_shared<ScaleTween>(obj, to, d); }
TweenPtr alphaTo(GameObject& obj, float to, float d) { return std::make_shared<AlphaTween>(obj, to, d); }
TweenPtr value(float from, float to, float d, std::function<void(float)> f) {
  return std::make_shared<ValueTween>(from, to, d, std::move(f));
}
TweenPtr interval(float d) { return std::make_shared<IntervalTween>(d); }
std::shared_ptr<TweenChain> chain() { return std::make_shared<TweenChain>(); }
TweenPtr play(Engine& engine, TweenPtr t) {
  // Only the tween handed over gets the frame stamp; a chain's steps take their time from the
  // chain.
  engine.tweens().add(t);
  return t;
}
}  // namespace Tweens

}  // namespace ss
