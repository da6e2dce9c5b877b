// Ingredient dispensers and the pointer terms shared by every kitchen station.
#include "kitchen/IngredientsController.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "kitchen/ProductMover.h"
#include "match/MainGameController.h"
#include "presentation/Audio.h"

namespace ss {

namespace Pointer {

bool pickFrame(Vec2* point) {
  if (Input::touchCount() > 0 && Input::touch(0).phase == TouchPhase::Moved) {
    if (point) *point = Input::touch(0).position;
    return true;
  }
  if (Input::pointerDown()) {
    if (point) *point = Input::pointerPosition();
    return true;
  }
  return false;
}

bool pickTest(const GameObject& self, std::string_view tag) {
  Vec2 p;
  if (!pickFrame(&p)) return false;
  auto hit = Physics::raycast(p);
  return hit && hit->object->tag == tag && hit->object->name == self.name;
}

bool held() { return Input::pointerHeld() || Input::touchCount() > 0; }

bool released() { return Input::touchCount() == 0 && !Input::pointerHeld(); }

Vec3 worldPoint() {
  Camera* cam = Engine::get().scene().mainCamera();
  if (!cam) return {};
  return cam->screenToWorld(Input::pointerPosition());
}

}  // namespace Pointer

void IngredientsController::awake() {
  delayTime = 0.25f;
  itemIsInHand = false;
}

void IngredientsController::update() {
  managePlayerDrag();
  if (Pointer::released()) itemIsInHand = false;
}

void IngredientsController::managePlayerDrag() {
  if (!Pointer::pickTest(gameObject(), "ingredient") || itemIsInHand) return;
  if (needsProcess) createRawIngredient();
  else createIngredient();
}

void IngredientsController::createIngredient() { makePiece(false); }

void IngredientsController::createRawIngredient() { makePiece(true); }

GameObject* IngredientsController::makePiece(bool raw) {
  if (!canCreate || !MainGameController::gameIsStarted || MainGameController::gameIsFinished) return nullptr;
  size_t index = static_cast<size_t>(factoryID - 1);
  GameObject* tmpl = factoryID >= 1 && index < ingredientsArray.size() ? ingredientsArray[index].get() : nullptr;
  lightImpact();
  canCreate = false;
  itemIsInHand = true;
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
    }
    piece->transform().setLocalScale(raw ? Vec3{0.085f, 0.01f, 0.06f} : Vec3{0.085f, 0.01f, 0.05f});
  }
  playSfx(itemPick);
  startCoroutine(reactivate());
  return piece;
}

Task IngredientsController::reactivate() {
  co_await waitSeconds(delayTime);
  canCreate = true;
}

void IngredientsController::playSfx(const audio::ClipPtr& clip) { playGated(gameObject().getComponent<AudioSource>(), clip); }

void IngredientsController::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["factoryID"] = factoryID;
  out["needsProcess"] = needsProcess;
  out["canCreate"] = canCreate;
  out["highlighted"] = Highlighter && Highlighter->activeSelf();
}

}  // namespace ss
