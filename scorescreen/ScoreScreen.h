// The score screen's presentation at the end of a tournament match: the rows
// pop in one after another, the total rolls up, then the screen waits with its
// bar filling and hands back to the tournament.
#pragma once

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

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
    // What it asks of the match it closes: the score to roll up to, and the
    // hand-back once the wait is over.
    std::function<int()> finalScore;
    std::function<void()> handBack;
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
