// The career map: three pages of level items on one sliding row, two arrows
// and a back button. It opens on the page of the next level to play, takes one
// tap a frame (on release, on what the press began on), slides between pages
// and opens a tapped level's card; Play on the card hands the level to the
// kitchen through the store and loads it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace ss {

class LevelInfoCard;

class CareerMap : public ComponentT<CareerMap> {
 public:
  static constexpr const char* kTypeName = "CareerMapManager";
  static constexpr float kLoadDelay = 0.25f;  // from a chosen level to the kitchen
  static constexpr float kBackDelay = 1.0f;   // from the back button to the menu

  struct Settings {
    int pages = 3;
    Ref<GameObject> pageRow;  // the row of pages; page k rests at x = -pageWidth * (k - 1)
    float pageWidth = 20;
    float pressSpeed = 9;  // of a pressed arrow's or level's shrink and spring back
    audio::ClipPtr tapSound;
    Ref<LevelInfoCard> infoCard;  // opened by a tapped level; without it the level starts at once
  };
  Settings settings;

  void awake() override;
  void start() override;
  void onTap(const PointerEvent& tap) override;
  // The back key: the same as a tap on the back button.
  void onBack() override;
  void dump(nlohmann::json& out) const override;

  // Starts an open level: its keys go to the store and the kitchen loads
  // kLoadDelay later. Nothing more is taken once a level is on its way.
  void playLevel(int number);

  // The page shown, 1..pages.
  int page() const { return page_; }
  // False while the row slides, and for good once a level is chosen.
  bool takesTaps() const { return canTap_; }
  // Career levels completed, from the store ("userLevelAdvance"); the level
  // items read it at their first frame.
  int levelsCompleted() const { return levelsCompleted_; }

 private:
  Task slidePages(int direction, float speed, float distance);
  Task animateButton(Ref<GameObject> button);
  Task chooseLevel(int number);
  Task goBack();
  void playTap();
  void turnPage(GameObject& arrow, int direction);
  void tapBack(GameObject& button);

  int page_ = 1;
  float rowX_ = 0;  // the row's x at rest
  bool canTap_ = true;
  int levelsCompleted_ = 0;
  bool goingBack_ = false;
};

}  // namespace ss
