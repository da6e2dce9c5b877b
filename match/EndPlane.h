// The career end plane: its headline, card and stars, won or out of time,
// read from the match (a won level shows the stars its map card will show, its
// best time, the prize, the time left and whether this was a new best), and its
// three buttons: "End-Menu", "End-Restart" and "End-Next" (3D buttons, told
// apart by name, heard while the plane shows).
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class EndPlane : public ComponentT<EndPlane> {
 public:
  static constexpr const char* kTypeName = "EndPlaneCaption";
  struct Settings {
    Ref<SpriteRenderer> card;  // the plane's card, which takes the won or lost look
    Material wonLook, lostLook;
    Material starEarned, starMissing;
  };
  Settings settings;

  void awake() override;
  void update() override;
  void onTap(const PointerEvent& tap) override;
  int starsShown() const { return starsShown_; }

 private:
  // The stars and the lines under the headline are made when the plane shows.
  void showResult(bool won);
  bool decided_ = false;
  int starsShown_ = 0;
};

}  // namespace ss
