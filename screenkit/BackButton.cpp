#include "screenkit/BackButton.h"

#include <nlohmann/json.hpp>

#include "screenkit/Audio.h"
#include "screenkit/BackKey.h"

namespace ss {

// The back button reacts when the finger goes down on it (the menu on release).
void BackButton::onPointerDown() {
  if (!leaving_) startCoroutine(goBack(Ref<GameObject>(gameObject())));
}

// The back key is the same as tapping the button.
void BackButton::onBack() {
  takeBackKey(scene(), {{&gameObject(), [this] { onPointerDown(); }}});
}

Task BackButton::goBack(Ref<GameObject> button) {
  leaving_ = true;
  playGated(*this, settings.clickSound);
  if (GameObject* b = button.get()) makeButtonBigger(*b);
  co_await waitSeconds(kDelay);
  engine().loadScene(settings.backTo);
}

void BackButton::makeButtonBigger(GameObject& button) {
  Vec3 s = button.transform().localScale();
  s.x += 0.25f;
  s.z += s.z < 0 ? -0.25f : 0.25f;
  button.transform().setLocalScale(s);
}

void BackButton::dump(nlohmann::json& out) const {
  out["backTo"] = settings.backTo;
  out["leaving"] = leaving_;
}

}  // namespace ss
