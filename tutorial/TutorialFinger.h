// The tutorial's pointing hand and the pulse of its highlight. The hand plays
// the tutorial's current finger state: each state is a small gesture (a tap,
// a drag from one station to another, a long press) between named objects.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace ss {

class SpriteRegistry;

class Tutorial;

class TutorialFinger : public ComponentT<TutorialFinger> {
 public:
  static constexpr const char* kTypeName = "TutorialFinger";
  struct Settings {
    Ref<Tutorial> tutorial;  // whose finger state it plays
    float z = -0.9f;                // in front of everything in the kitchen
  };
  Settings settings;

  void update() override;
  void dump(nlohmann::json& out) const override;

 private:
  std::string playing_;
  float clock_ = 0;
};

class HighlightPulse : public ComponentT<HighlightPulse> {
 public:
  static constexpr const char* kTypeName = "HighlightPulse";
  void update() override;

 private:
  float clock_ = 0;
};

// The tutorial's pictures: hand, highlight, text panel, next button.
void paintTutorialArt(SpriteRegistry& reg);

}  // namespace ss
