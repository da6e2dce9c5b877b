// The 3-2-1 start countdown that opens the kitchen, the final five-second
// countdown of a tournament match, and the score screen's presentation.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace ss {

class MainGameController;

class CountDown : public ComponentT<CountDown> {
 public:
  static constexpr const char* kTypeName = "CountDown";
  Ref<MainGameController> mainGameController;
  Ref<GameObject> number3, number2, number1;
  audio::ClipPtr sfx3, sfx2, sfx1;
  Ref<AudioSource> source;

  void start() override;
  void sayThree();
  void sayTwo();
  void sayOne();
  void finishCountdown();
};

class CounterFinal : public ComponentT<CounterFinal> {
 public:
  static constexpr const char* kTypeName = "CounterFinal";
  Ref<GameObject> number5, number4, number3, number2, number1;
  Ref<AudioSource> source;
  bool isStarted = false;

  void startFinalCountdown();
  void stopFinalCountdown();
  void dump(nlohmann::json& out) const override;
};

class ScoreScreenManager : public ComponentT<ScoreScreenManager> {
 public:
  static constexpr const char* kTypeName = "ScoreScreenManager";
  Ref<GameObject> servedRow, penaltiesRow, bonusRow, moneyRow;
  Ref<GameObject> finalScoreBlock;
  Ref<GameObject> menuButton;
  Ref<UiText> FinalScoreText;
  Ref<GameObject> submitScoreButton;
  Ref<UiImage> progressBar;
  audio::ClipPtr score1, score2, score3, scoreRollup, scorePopup;
  Ref<AudioSource> source;
  Ref<MainGameController> mainGameController;
  SequenceHandle scoreRoutine;

  void presentScore();
  void playScoreSound1();
  void playScoreSound2();
  void playScoreSound3();
  void rollUpTotal();
  void popFinalScore();
  void showSubmitButton();
  void startReturnWait();
  Task waitThenReturnToTournament();
  void dump(nlohmann::json& out) const override;

 private:
  void playEffect(const audio::ClipPtr& clip);
};

}  // namespace ss
