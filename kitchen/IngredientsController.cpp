// Ingredient dispensers.
#include "kitchen/IngredientsController.h"

#include <nlohmann/json.hpp>

#include "engine/core/InputRouter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "kitchen/ProductMover.h"
#include "kit/Feedback.h"
#include "state/MatchEvents.h"
#include "state/MatchState.h"

namespace ss {

void IngredientsController::awake() {
  delayTime = 0.25f;
  match(*this).itemInHand = false;
  engine().router().track(*this);
}

void IngredientsController::onPick(const PointerEvent&) {
  if (gameObject().tag != "ingredient" || match(*this).itemInHand) return;
  if (needsProcess) createRawIngredient();
  else createIngredient();
}

void IngredientsController::onPointerFree(const PointerEvent&) { match(*this).itemInHand = false; }

void IngredientsController::createIngredient() { makePiece(false); }

void IngredientsController::createRawIngredient() { makePiece(true); }

GameObject* IngredientsController::makePiece(bool raw) {
  if (!canCreate || !match(*this).started || match(*this).finished) return nullptr;
  size_t index = static_cast<size_t>(factoryID - 1);
  GameObject* tmpl = factoryID >= 1 && index < ingredientsArray.size() ? ingredientsArray[index].get() : nullptr;
  lightImpact(*this);
  canCreate = false;
  match(*this).itemInHand = true;
  GameObject* piece = nullptr;
  // A dispenser without its template still disarms and plays, so that a
  // broken scene shows up as a silent station rather than a crash.
  if (tmpl) {
    piece = &scene().instantiate(*tmpl, transform().position() + Vec3{0, 0, Zoffset}, Vec3{90, 180, 0});
    piece->name = raw ? tmpl->name + "-RAW" : tmpl->name;
    piece->tag = raw ? "rawIngredient" : "deliveryQueueItem";
    if (auto* box = piece->getComponent<BoxCollider>()) box->setEnabled(raw);
    if (auto* mover = piece->getComponent<ProductMover>()) {
      mover->factoryID = factoryID;
      mover->needsProcess = raw;
      engine().router().track(*mover);  // the pointer carries the new piece
    }
    piece->transform().setLocalScale(raw ? Vec3{0.085f, 0.01f, 0.06f} : Vec3{0.085f, 0.01f, 0.05f});
  }
  playSfx(itemPick);
  startCoroutine(reactivate());
  if (piece) tellMatch(scene(), events::PieceTaken{.ingredient = factoryID, .raw = raw});
  return piece;
}

Task IngredientsController::reactivate() {
  co_await waitSeconds(delayTime);
  canCreate = true;
}

void IngredientsController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void IngredientsController::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["factoryID"] = factoryID;
  out["needsProcess"] = needsProcess;
  out["canCreate"] = canCreate;
  out["highlighted"] = Highlighter && Highlighter->activeSelf();
}

}  // namespace ss
