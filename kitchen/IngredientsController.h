// An ingredient dispenser: a pick on it makes one piece (raw when the
// ingredient must be grilled). Also the pointer terms every station shares.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace ss {

namespace Pointer {
// A pick frame: the first touch is moving, or else the primary pointer went
// down this frame. Sets the pointer point when true.
bool pickFrame(Vec2* point = nullptr);
// The pick test: in a pick frame the nearest hit is tagged `tag` and carries
// the same name as `self`.
bool pickTest(const GameObject& self, std::string_view tag);
bool held();
bool released();
// The pointer position in world coordinates (x, y; z of the camera).
Vec3 worldPoint();
}  // namespace Pointer

class IngredientsController : public ComponentT<IngredientsController> {
 public:
  static constexpr const char* kTypeName = "IngredientsController";
  static inline bool itemIsInHand = false;

  std::vector<Ref<GameObject>> ingredientsArray;  // piece templates, id - 1
  int factoryID = 0;
  bool needsProcess = false;
  float Zoffset = -1;
  audio::ClipPtr itemPick;
  Ref<GameObject> Highlighter;
  float delayTime = 0.25f;
  bool canCreate = true;

  void awake() override;
  void update() override;
  void dump(nlohmann::json& out) const override;

  void managePlayerDrag();
  void createIngredient();
  void createRawIngredient();
  Task reactivate();
  void playSfx(const audio::ClipPtr& clip);

 private:
  GameObject* makePiece(bool raw);
};

}  // namespace ss
