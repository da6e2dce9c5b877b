// The order inspection: a long press on a customer lights the ingredient
// trays of its recipe until the press ends.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/InputRouter.h"
#include "station/Dispenser.h"

namespace ss {

// Long press on a customer lights the dispensers of its recipe.
class IngredientsHolder : public ComponentT<IngredientsHolder> {
 public:
  static constexpr const char* kTypeName = "IngredientsHolder";
  struct Settings {
    float holdSeconds = 1.3f;  // how long the press lasts before the trays light
    std::vector<Ref<Dispenser>> trays;
  };
  Settings settings;

  // The long press: the pointer is tracked from the start.
  void awake() override;
  void onPointerHeld(const PointerEvent& p) override { inspect(p, true); }
  void onPointerFree(const PointerEvent& p) override { inspect(p, false); }
  // Lights the trays of these ingredients; puts every tray's light out.
  void light(const std::vector<int>& ids);
  void putOut();

 private:
  void inspect(const PointerEvent& p, bool held);

  bool pressing_ = false;
  bool lit_ = false;
  float heldFor_ = 0;
};

}  // namespace ss
