// The career end plane's headline, card and stars: won or out of time, read
// from the match; a won level shows the stars its map card will show (its best
// time), the prize, the time left and whether this was a new best.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class EndPlaneCaption : public ComponentT<EndPlaneCaption> {
 public:
  static constexpr const char* kTypeName = "EndPlaneCaption";
  struct Settings {
    Ref<SpriteRenderer> card;  // the plane's card, which takes the won or lost look
    Material wonLook, lostLook;
    Material starEarned, starMissing;
  };
  Settings settings;

  void update() override;
  int starsShown() const { return starsShown_; }

 private:
  // The stars and the lines under the headline are made when the plane shows.
  void showResult(bool won);
  bool decided_ = false;
  int starsShown_ = 0;
};

}  // namespace ss
