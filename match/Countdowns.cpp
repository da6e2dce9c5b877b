// The 3-2-1 start countdown and the final five-second countdown, each a chain
// of tweens that run one after another.
#include "match/Countdowns.h"

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

constexpr Vec3 kFull{1, 1, 0};

// A scale tween of the object to (1, 1, 0) with the elastic curve: the numbers' pop.
TweenPtr elasticPop(GameObject& obj, float duration) {
  TweenPtr t = Tweens::scaleTo(obj, kFull, duration);
  t->setEase(Ease::InOutElastic);
  return t;
}

TweenPtr fade(GameObject& obj, float duration, Ease ease) {
  TweenPtr t = Tweens::alphaTo(obj, 0, duration);
  t->setEase(ease);
  return t;
}

TweenPtr shrink(GameObject& obj) { return Tweens::scaleTo(obj, Vec3{0, 0, 0}, 0.1f); }

TweenPtr withStart(TweenPtr t, std::function<void()> f) {
  t->onStart(std::move(f));
  return t;
}

TweenPtr withEnd(TweenPtr t, std::function<void()> f) {
  t->onComplete(std::move(f));
  return t;
}

}  // namespace

// ---------------------------------------------------------------- CountDown

void CountDown::start() {
  GameObject* t3 = settings.number3.get();
  GameObject* t2 = settings.number2.get();
  GameObject* t1 = settings.number1.get();
  if (!t3 || !t2 || !t1) {
    // Without its numbers the countdown still has to open the kitchen.
    finishCountdown();
    return;
  }
  Ref<CountDown> self(this);
  auto saying = [self](audio::ClipPtr CountDown::Settings::*clip) {
    return [self, clip] {
      if (auto* c = self.get()) c->say(c->settings.*clip);
    };
  };
  auto chain = Tweens::chain();
  chain->append(withStart(elasticPop(*t3, 0.7f), saying(&Settings::sfx3)));
  chain->append(fade(*t3, 0.5f, Ease::InCirc));
  chain->append(withStart(elasticPop(*t2, 0.7f), saying(&Settings::sfx2)));
  chain->append(fade(*t2, 0.5f, Ease::InCirc));
  chain->append(withStart(elasticPop(*t1, 0.7f), saying(&Settings::sfx1)));
  chain->append(withEnd(fade(*t1, 0.5f, Ease::InCirc), [self] {
    if (auto* c = self.get()) c->finishCountdown();
  }));
  chain->bindTo(gameObject());
  Tweens::play(engine(), chain);
}

void CountDown::say(const audio::ClipPtr& clip) {
  if (AudioSource* s = settings.source.get(); s && Feedback::of(engine()).sound) s->playOneShot(clip);
}

void CountDown::finishCountdown() {
  gameObject().setActive(false);
  if (KitchenMatch* kitchenMatch = settings.kitchenMatch.get()) kitchenMatch->startAfterCountdown();
}

// ---------------------------------------------------------------- CounterFinal

void CounterFinal::startFinalCountdown() {
  if (started_) return;
  started_ = true;
  gameObject().setActive(true);
  // The sound switch silences every sound effect, the countdown's beeps too.
  if (AudioSource* s = settings.source.get(); s && Feedback::of(engine()).sound) s->play();
  auto chain = Tweens::chain();
  const Ref<GameObject> numbers[] = {settings.number5, settings.number4, settings.number3, settings.number2, settings.number1};
  bool first = true;
  for (const auto& ref : numbers) {
    if (GameObject* n = ref.get()) {
      chain->append(elasticPop(*n, 0.5f));
      // Only the five fades linearly; the rest ease in.
      chain->append(fade(*n, 0.5f, first ? Ease::Linear : Ease::InCirc));
      chain->append(shrink(*n));
    } else {
      chain->appendInterval(1.1f);
    }
    first = false;
  }
  chain->bindTo(gameObject());
  Tweens::play(engine(), chain);
}

void CounterFinal::stopFinalCountdown() {
  gameObject().setActive(false);
  if (AudioSource* s = settings.source.get()) s->stop();
}

void CounterFinal::dump(nlohmann::json& out) const { out["isStarted"] = started_; }

}  // namespace ss
