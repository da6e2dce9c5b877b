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
  Ref<GameObject> Text3, Text2, Text1;
  audio::ClipPtr sfx3, sfx2, sfx1;
  Ref<AudioSource> source;

  void start() override;
  void ThreeVoice();
  void TwoVoice();
  void OneVoice();
  void SequnceComplete();
};

class CounterFinal : public ComponentT<CounterFinal> {
 public:
  static constexpr const char* kTypeName = "CounterFinal";
  Ref<GameObject> T5, T4, T3, T2, T1;
  Ref<AudioSource> Source;
  bool isStarted = false;

  void LastCountDown();
  void StopCounter();
  void dump(nlohmann::json& out) const override;
};

class ScoreScreenManager : public ComponentT<ScoreScreenManager> {
 public:
  static constexpr const char* kTypeName = "ScoreScreenManager";
  Ref<GameObject> servedRow, Penalties, PerfectBonus, MoneyMade;
  Ref<GameObject> FinalScoreBlock;
  Ref<GameObject> MenuButton;
  Ref<UiText> FinalScoreText;
  Ref<GameObject> SubmitScoreButton;
  Ref<UiImage> ProgressBar;
  audio::ClipPtr score1, score2, score3, scoreRollup, scorePopup;
  Ref<AudioSource> source;
  Ref<MainGameController> mainGameController;
  SequenceHandle scoreRoutine;

  void StartAnimatingScoreItems();
  void PlayScore1();
  void PlayScore2();
  void PlayScore3();
  void StartTotalScoreAnimation();
  void PlayFinalScorePopupAudio();
  void ShowSubmitButton();
  void StartSubmitButtonAnimation();
  Task WaitAndReturnToTournament();
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
