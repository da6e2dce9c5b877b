// The 3-2-1 start countdown, the final five-second countdown and the score
// screen's presentation, each a chain of tweens that run one after another.
#include "match/Countdowns.h"

#include <cmath>
#include <functional>

#include <nlohmann/json.hpp>

#include "match/MainGameController.h"
#include "presentation/Audio.h"
#include "state/MatchState.h"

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
  GameObject* t3 = number3.get();
  GameObject* t2 = number2.get();
  GameObject* t1 = number1.get();
  if (!t3 || !t2 || !t1) {
    // Without its numbers the countdown still has to open the kitchen.
    finishCountdown();
    return;
  }
  Ref<CountDown> self(this);
  auto chain = Tweens::chain();
  chain->append(withStart(elasticPop(*t3, 0.7f), [self] {
    if (auto* c = self.get()) c->sayThree();
  }));
  chain->append(fade(*t3, 0.5f, Ease::InCirc));
  chain->append(withStart(elasticPop(*t2, 0.7f), [self] {
    if (auto* c = self.get()) c->sayTwo();
  }));
  chain->append(fade(*t2, 0.5f, Ease::InCirc));
  chain->append(withStart(elasticPop(*t1, 0.7f), [self] {
    if (auto* c = self.get()) c->sayOne();
  }));
  chain->append(withEnd(fade(*t1, 0.5f, Ease::InCirc), [self] {
    if (auto* c = self.get()) c->finishCountdown();
  }));
  chain->bindTo(gameObject());
  Tweens::play(engine(), chain);
}

void CountDown::sayThree() {
  if (AudioSource* s = source.get(); s && Feedback::of(engine()).sound) s->playOneShot(sfx3);
}

void CountDown::sayTwo() {
  if (AudioSource* s = source.get(); s && Feedback::of(engine()).sound) s->playOneShot(sfx2);
}

void CountDown::sayOne() {
  if (AudioSource* s = source.get(); s && Feedback::of(engine()).sound) s->playOneShot(sfx1);
}

void CountDown::finishCountdown() {
  gameObject().setActive(false);
  if (MainGameController* mgc = mainGameController.get()) mgc->startAfterCountdown();
}

// ---------------------------------------------------------------- CounterFinal

void CounterFinal::startFinalCountdown() {
  if (isStarted) return;
  isStarted = true;
  gameObject().setActive(true);
  // The sound switch silences every sound effect, the countdown's beeps too.
  if (AudioSource* s = source.get(); s && Feedback::of(engine()).sound) s->play();
  auto chain = Tweens::chain();
  const Ref<GameObject> numbers[] = {number5, number4, number3, number2, number1};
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
  if (AudioSource* s = source.get()) s->stop();
}

void CounterFinal::dump(nlohmann::json& out) const { out["isStarted"] = isStarted; }

// ---------------------------------------------------------------- ScoreScreenManager

void ScoreScreenManager::presentScore() {
  Ref<ScoreScreenManager> self(this);
  auto chain = Tweens::chain();
  chain->appendInterval(0.5f);
  auto popThen = [&](const Ref<GameObject>& target, void (ScoreScreenManager::*then)()) {
    if (GameObject* obj = target.get()) {
      chain->append(withEnd(bouncePop(*obj), [self, then] {
        if (auto* s = self.get()) (s->*then)();
      }));
    } else {
      // A missing line still keeps the rhythm and the stage that follows it.
      chain->append(withEnd(Tweens::interval(0.5f), [self, then] {
        if (auto* s = self.get()) (s->*then)();
      }));
    }
  };
  popThen(moneyRow, &ScoreScreenManager::playScoreSound1);
  popThen(penaltiesRow, &ScoreScreenManager::playScoreSound2);
  popThen(servedRow, &ScoreScreenManager::playScoreSound3);
  popThen(bonusRow, &ScoreScreenManager::playScoreSound3);
  popThen(finalScoreBlock, &ScoreScreenManager::rollUpTotal);
  chain->bindTo(gameObject());
  Tweens::play(engine(), chain);
}

// The score screen's sounds are sound effects like any other: the sound switch silences them.
void ScoreScreenManager::playEffect(const audio::ClipPtr& clip) {
  if (AudioSource* s = source.get(); s && Feedback::of(engine()).sound) s->playOneShot(clip);
}

void ScoreScreenManager::playScoreSound1() {
  playEffect(score1);
}

void ScoreScreenManager::playScoreSound2() {
  playEffect(score2);
}

void ScoreScreenManager::playScoreSound3() {
  playEffect(score3);
}

void ScoreScreenManager::rollUpTotal() {
  if (match(*this).tutorial) {
    if (GameObject* menu = menuButton.get()) Tweens::play(engine(), bouncePop(*menu));
    return;
  }
  playEffect(scoreRollup);
  MainGameController* mgc = mainGameController.get();
  const int target = mgc ? mgc->finalMoney : 0;
  const float length = scoreRollup ? static_cast<float>(scoreRollup->lengthSeconds()) : 0.f;
  Ref<ScoreScreenManager> self(this);
  auto roll = Tweens::value(0, static_cast<float>(target), length, [self](float v) {
    if (auto* s = self.get())
      if (UiText* label = s->FinalScoreText.get()) {
        double whole = std::trunc(static_cast<double>(v));
        label->text = std::to_string(static_cast<long long>(whole));
      }
  });
  roll->onComplete([self, target] {
    if (auto* s = self.get()) {
      // The float roll cannot hold every large score exactly; end on the score itself.
      if (UiText* label = s->FinalScoreText.get()) label->text = std::to_string(target);
      s->popFinalScore();
    }
  });
  roll->bindTo(gameObject());
  Tweens::play(engine(), roll);
}

void ScoreScreenManager::popFinalScore() {
  playEffect(scorePopup);
  UiText* label = FinalScoreText.get();
  if (!label) {
    showSubmitButton();
    return;
  }
  Ref<ScoreScreenManager> self(this);
  TweenPtr pulse = Tweens::scaleTo(label->gameObject(), Vec3{2, 2, 0}, 0.1f);
  pulse->setLoops(2, true);
  pulse->onComplete([self] {
    if (auto* s = self.get()) s->showSubmitButton();
  });
  Tweens::play(engine(), pulse);
}

void ScoreScreenManager::showSubmitButton() {
  Ref<ScoreScreenManager> self(this);
  if (GameObject* button = submitScoreButton.get()) {
    Tweens::play(engine(), withEnd(bouncePop(*button), [self] {
      if (auto* s = self.get()) s->startReturnWait();
    }));
  } else {
    startReturnWait();
  }
}

void ScoreScreenManager::startReturnWait() { scoreRoutine = startCoroutine(waitThenReturnToTournament()); }

Task ScoreScreenManager::waitThenReturnToTournament() {
  const float runtime = 5;
  float f = 0;
  if (UiImage* bar = progressBar.get()) bar->fillAmount = 0;
  co_await nextFrame();
  for (;;) {
    f += engine().deltaTime();
    if (f > runtime) break;
    if (UiImage* bar = progressBar.get()) bar->fillAmount = f / runtime;
    co_await nextFrame();
  }
  co_await waitSeconds(0.1);
  if (MainGameController* mgc = mainGameController.get()) mgc->returnToTournament();
  stopCoroutine(scoreRoutine);
}

void ScoreScreenManager::dump(nlohmann::json& out) const {
  out["scoreRoutine"] = static_cast<bool>(scoreRoutine);
  if (const UiText* label = FinalScoreText.get()) out["FinalScoreText"] = label->text;
  if (const UiImage* bar = progressBar.get()) out["progress"] = bar->fillAmount;
}

}  // namespace ss
