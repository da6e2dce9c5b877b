// The 3-2-1 start countdown that opens the kitchen, the final five-second
// countdown of a tournament match, and the score screen's presentation.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace ss {

class KitchenMatch;

class CountDown : public ComponentT<CountDown> {
 public:
  static constexpr const char* kTypeName = "CountDown";
  struct Settings {
    Ref<KitchenMatch> kitchenMatch;  // told when the countdown has opened the kitchen
    Ref<GameObject> number3, number2, number1;
    audio::ClipPtr sfx3, sfx2, sfx1;
    Ref<AudioSource> source;
  };
  Settings settings;

  void start() override;

 private:
  void say(const audio::ClipPtr& clip);
  void finishCountdown();
};

class CounterFinal : public ComponentT<CounterFinal> {
 public:
  static constexpr const char* kTypeName = "CounterFinal";
  struct Settings {
    Ref<GameObject> number5, number4, number3, number2, number1;
    Ref<AudioSource> source;  // plays the countdown's clip
  };
  Settings settings;

  // Shows the five numbers one after another, with the beeps; once only.
  void startFinalCountdown();
  void stopFinalCountdown();
  bool running() const { return started_; }
  void dump(nlohmann::json& out) const override;

 private:
  bool started_ = false;
};

class ScoreScreen : public ComponentT<ScoreScreen> {
 public:
  static constexpr const char* kTypeName = "ScoreScreenManager";
  struct Settings {
    Ref<GameObject> servedRow, penaltiesRow, bonusRow, moneyRow;
    Ref<GameObject> finalScoreBlock;
    Ref<GameObject> menuButton;
    Ref<UiText> finalScoreText;  // the total as it rolls up
    Ref<GameObject> submitScoreButton;
    Ref<UiImage> returnBar;  // fills while the screen waits to hand back
    audio::ClipPtr score1, score2, score3, scoreRollup, scorePopup;
    Ref<AudioSource> source;
    Ref<KitchenMatch> kitchenMatch;
  };
  Settings settings;

  // Pops the rows in one after another, rolls the total up, then waits with
  // the bar filling and hands back to the tournament.
  void presentScore();
  // The tutorial has no hand-back to wait for: its bar goes with its frame.
  void hideReturnBar();
  void dump(nlohmann::json& out) const override;

 private:
  void playEffect(const audio::ClipPtr& clip);
  void rollUpTotal();
  void popFinalScore();
  void showSubmitButton();
  void startReturnWait();
  Task waitThenReturnToTournament();
  SequenceHandle returnWait_;
};

}  // namespace ss
