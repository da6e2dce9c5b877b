#include "frontend/BackButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/InputRouter.h"
#include "engine/physics/Collider.h"
#include "presentation/Audio.h"

namespace ss {

void BackButton::update() { tapManager(); }

void BackButton::tapManager() {
  if (leaving_) return;
  // Escape on the desktop is the same as tapping the button.
  if (Input::backPressed()) {
    GameObject* own = &gameObject();
    startCoroutine(goBack(own->name == "BackButton" ? Ref<GameObject>(own) : Ref<GameObject>()));
    return;
  }
  // The back button reacts when the finger goes down (the menu on release).
  Vec2 point;
  if (Input::touchCount() > 0 && Input::touch(0).phase == TouchPhase::Began) point = Input::touch(0).position;
  else if (Input::pointerDown()) point = Input::pointerPosition();
  else return;
  auto hit = engine().router().worldHitNow(point);  // the interface takes its points first
  if (!hit || hit->object->name != "BackButton") return;
  startCoroutine(goBack(Ref<GameObject>(hit->object)));
}

Task BackButton::goBack(Ref<GameObject> button) {
  leaving_ = true;
  playSFX(menuClickSfx);
  if (GameObject* b = button.get()) makeButtonBigger(*b);
  co_await waitSeconds(kDelay);
  engine().loadScene(backTo);
}

void BackButton::makeButtonBigger(GameObject& button) {
  Vec3 s = button.transform().localScale();
  s.x += 0.25f;
  s.z += s.z < 0 ? -0.25f : 0.25f;
  button.transform().setLocalScale(s);
}

void BackButton::playSFX(const audio::ClipPtr& clip) { playGated(*this, clip); }

void BackButton::dump(nlohmann::json& out) const {
  out["backTo"] = backTo;
  out["leaving"] = leaving_;
}

}  // namespace ss
