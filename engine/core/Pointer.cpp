/*
 * Answers questions about the pointer from the current Input state and keeps nothing between
 * calls.
 */
#include "engine/core/Pointer.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace ss {

namespace Pointer {

bool pickFrame(Vec2* point) {
  // A moving first touch wins over a press in the same frame, so its position is the one reported.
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
  auto hit = Physics::sharedRaycast(p);
  // Matches by tag and name, not identity: another object sharing both also passes.
  return hit && hit->object->tag == tag && hit->object->name == self.name;
}

bool held() { return Input::pointerHeld() || Input::touchCount() > 0; }

bool released() { return Input::touchCount() == 0 && !Input::pointerHeld(); }

Vec3 worldPoint() {
  Camera* cam = Engine::get().scene().mainCamera();
  // Without a main camera the result is the zero vector.
  if (!cam) return {};
  return cam->screenToWorld(Input::pointerPosition());
}

}  // namespace Pointer

}  // namespace ss
