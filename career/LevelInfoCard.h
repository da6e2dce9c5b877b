// The card a level opens on the career map before it is played: what the
// level asks (the money to make, the time), what it pays, the burgers its
// customers order, whether the candy jar is there and the time left each star
// needs. Play hands the level to the kitchen; Close (or the back key) returns
// to the map.
#pragma once

#include <array>

#include "career/CareerLevels.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class CareerMap;
class ModalCard;

class LevelInfoCard : public ComponentT<LevelInfoCard> {
 public:
  static constexpr const char* kTypeName = "LevelInfoCard";
  static constexpr size_t kMostProducts = 7;

  struct Settings {
    Ref<ModalCard> card;
    Ref<CareerMap> map;
    Ref<UiText> title, goal, time, prize;
    Ref<GameObject> products;  // the row of product pictures
    std::array<Ref<GameObject>, kMostProducts> productSlots;
    Ref<GameObject> noCandy;   // shown when the level has no candy jar
  };
  Settings settings;

  // Fills the card for a level and opens it.
  void show(int number, const career::Level& level);
  // The level shown (0 before any).
  int levelShown() const { return number_; }
  // Play: the map starts the level shown.
  void play();
  void dump(nlohmann::json& out) const override;

 private:
  int number_ = 0;
};

// Builds the hidden card on the scene's card canvas.
LevelInfoCard& levelInfoCard(Scene& s, GameObject& canvas, CareerMap& map);

}  // namespace ss
