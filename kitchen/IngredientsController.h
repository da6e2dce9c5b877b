// An ingredient dispenser: a pick on it makes one piece (raw when the
// ingredient must be grilled), which the pointer then carries.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace ss {

class IngredientsController : public ComponentT<IngredientsController> {
 public:
  static constexpr const char* kTypeName = "IngredientsController";

  std::vector<Ref<GameObject>> ingredientsArray;  // piece templates, id - 1
  int factoryID = 0;
  bool needsProcess = false;
  float Zoffset = -1;
  audio::ClipPtr itemPick;
  Ref<GameObject> Highlighter;
  float delayTime = 0.25f;
  bool canCreate = true;

  void awake() override;
  // A pick on the dispenser makes a piece, unless something is in the hand.
  void onPick(const PointerEvent& p) override;
  // The pointer let go: nothing is in the hand any more.
  void onPointerFree(const PointerEvent& p) override;
  void dump(nlohmann::json& out) const override;

  void createIngredient();
  void createRawIngredient();
  Task reactivate();
  void playSfx(const audio::ClipPtr& clip);

 private:
  GameObject* makePiece(bool raw);
};

}  // namespace ss
