// The 3-2-1 start countdown, the final five-second countdown and the score
// screen's presentation, each a chain of tweens that run one after another.
#include "match/Countdowns.h"

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"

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

// The score screen's pop: to (1, 1, 0) over 0.5 s with the bounce curve.
TweenPtr bouncePop(GameObject& obj) {
  TweenPtr t = Tweens::scaleTo(obj, kFull, 0.5f);
  t->setEase(Ease::OutBounce);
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
  if (KitchenMatch* mgc = settings.kitchenMatch.get()) mgc->startAfterCountdown();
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

// ---------------------------------------------------------------- ScoreScreen

void ScoreScreen::presentScore() {
  Ref<ScoreScreen> self(this);
  auto chain = Tweens::chain();
  chain->appendInterval(0.5f);
  auto popThen = [&](const Ref<GameObject>& target, std::function<void(ScoreScreen&)> then) {
    auto next = [self, then = std::move(then)] {
      if (auto* s = self.get()) then(*s);
    };
    // A missing line still keeps the rhythm and the stage that follows it.
    if (GameObject* obj = target.get()) chain->append(withEnd(bouncePop(*obj), std::move(next)));
    else chain->append(withEnd(Tweens::interval(0.5f), std::move(next)));
  };
  auto sound = [](audio::ClipPtr Settings::*clip) {
    return [clip](ScoreScreen& s) { s.playEffect(s.settings.*clip); };
  };
  popThen(settings.moneyRow, sound(&Settings::score1));
  popThen(settings.penaltiesRow, sound(&Settings::score2));
  popThen(settings.servedRow, sound(&Settings::score3));
  popThen(settings.bonusRow, sound(&Settings::score3));
  popThen(settings.finalScoreBlock, [](ScoreScreen& s) { s.rollUpTotal(); });
  chain->bindTo(gameObject());
  Tweens::play(engine(), chain);
}

void ScoreScreen::hideReturnBar() {
  if (UiImage* bar = settings.returnBar.get())
    if (Transform* frame = bar->transform().parent()) frame->gameObject().setActive(false);
}

// The score screen's sounds are sound effects like any other: the sound switch silences them.
void ScoreScreen::playEffect(const audio::ClipPtr& clip) {
  if (AudioSource* s = settings.source.get(); s && Feedback::of(engine()).sound) s->playOneShot(clip);
}

void ScoreScreen::rollUpTotal() {
  if (match(*this).tutorial) {
    if (GameObject* menu = settings.menuButton.get()) Tweens::play(engine(), bouncePop(*menu));
    return;
  }
  playEffect(settings.scoreRollup);
  KitchenMatch* mgc = settings.kitchenMatch.get();
  const int target = mgc ? mgc->finalScore() : 0;
  const float length = settings.scoreRollup ? static_cast<float>(settings.scoreRollup->lengthSeconds()) : 0.f;
  Ref<ScoreScreen> self(this);
  auto roll = Tweens::value(0, static_cast<float>(target), length, [self](float v) {
    if (auto* s = self.get())
      if (UiText* label = s->settings.finalScoreText.get()) {
        double whole = std::trunc(static_cast<double>(v));
        label->text = std::to_string(static_cast<long long>(whole));
      }
  });
  roll->onComplete([self, target] {
    if (auto* s = self.get()) {
      // The float roll cannot hold every large score exactly; end on the score itself.
      if (UiText* label = s->settings.finalScoreText.get()) label->text = std::to_string(target);
      s->popFinalScore();
    }
  });
  roll->bindTo(gameObject());
  Tweens::play(engine(), roll);
}

void ScoreScreen::popFinalScore() {
  playEffect(settings.scorePopup);
  UiText* label = settings.finalScoreText.get();
  if (!label) {
    showSubmitButton();
    return;
  }
  Ref<ScoreScreen> self(this);
  TweenPtr pulse = Tweens::scaleTo(label->gameObject(), Vec3{2, 2, 0}, 0.1f);
  pulse->setLoops(2, true);
  pulse->onComplete([self] {
    if (auto* s = self.get()) s->showSubmitButton();
  });
  Tweens::play(engine(), pulse);
}

void ScoreScreen::showSubmitButton() {
  Ref<ScoreScreen> self(this);
  if (GameObject* button = settings.submitScoreButton.get()) {
    Tweens::play(engine(), withEnd(bouncePop(*button), [self] {
      if (auto* s = self.get()) s->startReturnWait();
    }));
  } else {
    startReturnWait();
  }
}

void ScoreScreen::startReturnWait() { returnWait_ = startCoroutine(waitThenReturnToTournament()); }

Task ScoreScreen::waitThenReturnToTournament() {
  const float runtime = 5;
  float f = 0;
  if (UiImage* bar = settings.returnBar.get()) bar->fillAmount = 0;
  co_await nextFrame();
  for (;;) {
    f += engine().deltaTime();
    if (f > runtime) break;
    if (UiImage* bar = settings.returnBar.get()) bar->fillAmount = f / runtime;
    co_await nextFrame();
  }
  co_await waitSeconds(0.1);
  if (KitchenMatch* mgc = settings.kitchenMatch.get()) mgc->returnToTournament();
  stopCoroutine(returnWait_);
}

void ScoreScreen::dump(nlohmann::json& out) const {
  out["scoreRoutine"] = static_cast<bool>(returnWait_);
  if (const UiText* label = settings.finalScoreText.get()) out["FinalScoreText"] = label->text;
  if (const UiImage* bar = settings.returnBar.get()) out["progress"] = bar->fillAmount;
}

}  // namespace ss
