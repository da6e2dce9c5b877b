// Every clip the game plays, synthesised deterministically the first time it is needed (see
// Clip::lazy): building the library costs nothing, and a silent run never synthesises.
//
// Names: pick, land, fry (1.5 s loop), ready, burn, trash, lid, orderOk, orderWrong, gotItem,
// brew, pour, tap, menuClick, count3, count2, count1, go, finalCountdown (5.5 s: beats at 0, 1, 2,
// 3 and 4 s, time is up at 5 s), timeEnd, win, lose, score1..score3, scoreRollup (exactly 1.5 s),
// scorePopup, coin, cheer0..cheer3, finish4..finish6, sfx7, sfx8, music (22.5 s loop).
// "fry" and "music" are made to be played with loop = true; everything else is a one-shot.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"

namespace ss::audio {

class ClipLibrary {
 public:
  ClipLibrary();

  // nullptr for an unknown name.
  ClipPtr get(std::string_view name) const;
  // All names, in a fixed order.
  std::vector<std::string> names() const;
  // A fresh synthesis of the named clip's recipe, without the library's length
  // (empty for an unknown name): what a lazy clip must equal.
  static std::vector<float> synthesise(std::string_view name);

 private:
  std::vector<std::string> order_;
  std::map<std::string, ClipPtr, std::less<>> clips_;
};

}  // namespace ss::audio
