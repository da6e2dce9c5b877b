// The career map: three pages of level items on one sliding row, two arrows
// and a back button. It opens on the page of the next level to play, takes one
// tap a frame (on release, on what the press began on), slides between pages
// and, for a chosen level, hands the level to the kitchen through the store and
// loads it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace ss {

class CareerMapManager : public ComponentT<CareerMapManager> {
 public:
  static constexpr const char* kTypeName = "CareerMapManager";
  static constexpr float kLoadDelay = 0.25f;  // from a chosen level to the kitchen
  static constexpr float kBackDelay = 1.0f;   // from the back button to the menu

  int currentHolderIndex = 1;  // the page shown, 1..totalButtonHolders
  int totalButtonHolders = 3;
  Ref<GameObject> masterHolder;  // the row of pages; page k rests at x = -transitionAmount * (k - 1)
  float masterHolderX = 0;       // the row's x at rest
  float transitionAmount = 20;   // one page
  float buttonAnimationSpeed = 9;
  audio::ClipPtr menuTap;
  bool canTap = true;

  // Career levels completed, from the store ("userLevelAdvance"); the level
  // items read it at their first frame.
  int userLevelAdvance = 0;

  void awake() override;
  void start() override;
  void onTap(const PointerEvent& tap) override;
  // The back key: the same as a tap on the back button.
  void onBack() override;
  void dump(nlohmann::json& out) const override;

  Task startHolderTransition(int direction, float speed, float amount);
  Task animateButton(Ref<GameObject> button);

 private:
  Task chooseLevel(Ref<GameObject> item);
  Task goBack();
  void playTap();
  void tapBack(GameObject& button);
  bool goingBack_ = false;
};

}  // namespace ss
