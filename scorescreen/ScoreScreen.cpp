/*
 * Plays the score screen as a chain of callbacks, each stage starting the next when its animation
 * ends. presentScore() pops the rows in turn, rollUpTotal() counts up the final score,
 * popFinalScore() pulses it, and showSubmitButton() leads to a timed wait that calls handBack.
 * Widgets may be absent: a stage without its widget still passes control on, so the sequence
 * reaches its end. A tutorial match stops after the rows and shows the menu button instead.
 */
#include "scorescreen/ScoreScreen.h"

#include <cmath>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tween/Tween.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Feedback.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

constexpr Vec3 kFull{1, 1, 0};

// The score screen's pop: to (1, 1, 0) over 0.5 s with the bounce curve, and
// what follows it, if anything.
TweenPtr bouncePop(GameObject& obj, std::function<void()> then = {}) {
  TweenPtr t = Tweens::scaleTo(obj, kFull, 0.5f);
  t->setEase(Ease::OutBounce);
  if (then) t->onComplete(std::move(then));
  return t;
}

}  // namespace

void ScoreScreen::presentScore() {
  Ref<ScoreScreen> self(this);
  auto chain = Tweens::chain();
  chain->appendInterval(0.5f);
  // Appends one stage: the target's pop, then its follow-up. The first pause and five stages take
  // 0.5 s each, so the total starts rolling about 3 s in.
  auto popThen = [&](const Ref<GameObject>& target, std::function<void(ScoreScreen&)> then) {
    auto next = [self, then = std::move(then)] {
      if (auto* s = self.get()) then(*s);
    };
    // A missing line still keeps the rhythm and the stage that follows it.
    if (GameObject* obj = target.get()) {
      chain->append(bouncePop(*obj, std::move(next)));
    } else {
      // The interval lasts as long as bouncePop(), so later stages keep their timing.
      TweenPtr wait = Tweens::interval(0.5f);
      wait->onComplete(std::move(next));
      chain->append(wait);
    }
  };
  auto sound = [](audio::ClipPtr Settings::*clip) {
    // The clip is given as a member pointer and looked up in settings only when the pop ends.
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
  // Hides the bar's parent, so the frame around the bar goes with it.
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
  // The score is read once, so the roll and the closing text use the same number.
  const int target = settings.finalScore ? settings.finalScore() : 0;
  // The roll lasts as long as its sound, even when sound is switched off; without a clip the
  // length is 0.
  const float length = settings.scoreRollup ? static_cast<float>(settings.scoreRollup->lengthSeconds()) : 0.f;
  Ref<ScoreScreen> self(this);
  auto roll = Tweens::value(0, static_cast<float>(target), length, [self](float v) {
    if (auto* s = self.get())
      if (UiText* label = s->settings.finalScoreText.get()) {
        // Cut, not rounded: 99.9 shows as 99, so the count does not run ahead of the roll.
        double whole = std::trunc(static_cast<double>(v));
        label->text = lang::number(static_cast<int64_t>(whole), lang::Grouping::FromFiveDigits);
      }
  });
  roll->onComplete([self, target] {
    if (auto* s = self.get()) {
      // The float roll cannot hold every large score exactly; end on the score itself.
      if (UiText* label = s->settings.finalScoreText.get()) label->text = lang::number(target, lang::Grouping::FromFiveDigits);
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
    Tweens::play(engine(), bouncePop(*button, [self] {
      if (auto* s = self.get()) s->startReturnWait();
    }));
  } else {
    startReturnWait();
  }
}

// The handle is kept so that the coroutine can stop itself and dump() can report it.
void ScoreScreen::startReturnWait() { returnWait_ = startCoroutine(waitThenReturnToTournament()); }

Task ScoreScreen::waitThenReturnToTournament() {
  const float runtime = 5;
  float f = 0;
  if (UiImage* bar = settings.returnBar.get()) bar->fillAmount = 0;
  co_await nextFrame();
  for (;;) {
    f += engine().deltaTime();
    // Leaving before the fill is set keeps it at 1 or below: 2.5 s gives 0.5, and a frame past 5 s
    // draws nothing.
    if (f > runtime) break;
    if (UiImage* bar = settings.returnBar.get()) bar->fillAmount = f / runtime;
    co_await nextFrame();
  }
  co_await waitSeconds(0.1);
  if (settings.handBack) settings.handBack();
  stopCoroutine(returnWait_);
}

// A missing label or bar leaves its key out of the output.
void ScoreScreen::dump(nlohmann::json& out) const {
  out["scoreRoutine"] = static_cast<bool>(returnWait_);
  if (const UiText* label = settings.finalScoreText.get()) out["FinalScoreText"] = label->text;
  if (const UiImage* bar = settings.returnBar.get()) out["progress"] = bar->fillAmount;
}

}  // namespace ss
