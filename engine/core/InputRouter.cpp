#include "engine/core/InputRouter.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace ss {

namespace {

// A widget that is there to tap: on an active object under an active canvas,
// and not scaled to nothing (a panel that has not popped in yet).
bool shownAt(const RectTransform& rt, const Rect& r, Vec2 screen) {
  Canvas* c = rt.canvas();
  if (!c || !c->gameObject().activeInHierarchy()) return false;
  return r.w > 0.5f && r.h > 0.5f && r.contains(Ui::screenToCanvas(*c, screen));
}

// The topmost button under a screen point: later canvases and later objects
// draw on top.
UiButton* buttonAt(Engine& e, Vec2 screen) {
  UiButton* top = nullptr;
  int topOrder = -1;
  e.forEachLiveObject([&](GameObject& obj) {
    if (!obj.activeInHierarchy()) return;
    auto* b = obj.getComponent<UiButton>();
    auto* rt = obj.getComponent<RectTransform>();
    if (!b || !rt || !b->enabled() || !b->interactable) return;
    if (!shownAt(*rt, b->tapRect(*rt), screen)) return;
    if (rt->canvas()->sortOrder >= topOrder) {
      top = b;
      topOrder = rt->canvas()->sortOrder;
    }
  });
  return top;
}

}  // namespace

Vec3 PointerEvent::world() const {
  Camera* cam = engine ? engine->scene().mainCamera() : nullptr;
  return cam ? cam->screenToWorld(screen) : Vec3{};
}

std::optional<RaycastHit> PointerEvent::hit() const {
  if (!engine) return std::nullopt;
  return engine->router().worldHit(screen);
}

bool PressCover::covers(float z) const { return z > transform().position().z; }

// ---------------------------------------------------------------- the frame

void InputRouter::route() {
  const InputState& in = engine_.input();
  pointer_ = {.engine = &engine_, .screen = in.pointerPosition, .down = in.pointerDown, .up = in.pointerUp};
  held_ = in.pointerHeld || !in.touches.empty();

  routeButtons();
  backPressed_ = in.backPressed;
  focusLost_ = in.focusLost;
  routeTaps();

  // The pick: the pointer went down, or the first touch moved (a finger that
  // slides onto a station picks it, as a press there would).
  picked_ = nullptr;
  pickedThisFrame_ = nullptr;
  std::optional<Vec2> pickAt;
  if (!in.touches.empty() && in.touches.front().phase == TouchPhase::Moved) pickAt = in.touches.front().position;
  else if (in.pointerDown) pickAt = in.pointerPosition;
  if (pickAt)
    if (auto hit = worldHit(*pickAt)) {
      picked_ = hit->object;
      pickedThisFrame_ = hit->object;
    }

  // The press report.
  if (!in.pointerDown) return;
  auto hit = worldHit(in.pointerPosition);
  if (!hit) return;
  auto keep = hit->object->shared_from_this();
  size_t n = hit->object->components().size();
  for (size_t k = 0; k < n; ++k) {
    Component* c = hit->object->componentAt(static_cast<int>(k));
    if (c && c->isActiveAndEnabled() && c->started_) c->onPointerDown();
  }
}

// A button clicks when a press that began on it is released over it.
void InputRouter::routeButtons() {
  const InputState& in = engine_.input();
  if (in.pointerDown) {
    if (auto* prev = pressedButton_.get()) prev->setPressed(false);
    UiButton* b = buttonAt(engine_, in.pointerPosition);
    pressedButton_ = b;
    if (b) b->setPressed(true);
  }
  if (in.pointerUp) {
    UiButton* b = pressedButton_.get();
    pressedButton_ = nullptr;
    if (b) {
      b->setPressed(false);
      if (buttonAt(engine_, in.pointerPosition) == b) b->click();
    }
  }
}

// A world tap: the pointer went down on an object and comes up on the same
// one. The interface or a shown panel taking either point means no tap; so
// does the window losing focus in between (the platform lets go of the
// pointer without a release).
void InputRouter::routeTaps() {
  const InputState& in = engine_.input();
  tapped_ = nullptr;
  tappedThisFrame_ = nullptr;
  if (in.focusLost) pressedObject_ = nullptr;
  if (in.pointerDown) {
    auto hit = worldHit(in.pointerPosition);
    pressedObject_ = hit ? hit->object : nullptr;
  }
  if (!in.pointerUp) return;
  GameObject* pressed = pressedObject_.get();
  pressedObject_ = nullptr;
  auto hit = worldHit(in.pointerPosition);
  if (!pressed || !hit || hit->object != pressed) return;
  tapped_ = pressed;
  tappedThisFrame_ = pressed;
}

void InputRouter::deliver(Component& c) {
  if (backPressed_ || focusLost_) {
    if (focusLost_) c.onFocusLost();
    if (backPressed_) c.onBack();
  }
  if (pickedThisFrame_ == &c.gameObject()) c.onPick(pointer_);
  if (tappedThisFrame_ && (c.hearsEveryTap_ || tappedThisFrame_ == &c.gameObject())) deliverTap(c);
  if (!c.tracksPointer_) return;
  if (held_) c.onPointerHeld(pointer_);
  else c.onPointerFree(pointer_);
}

void InputRouter::track(Component& c, From from) {
  c.tracksPointer_ = true;
  if (from == From::NextStep) return;
  if (held_) c.onPointerHeld(pointer_);
  else c.onPointerFree(pointer_);
}

void InputRouter::stop(Component& c) { c.tracksPointer_ = false; }

void InputRouter::hearEveryTap(Component& c) { c.hearsEveryTap_ = true; }

void InputRouter::deliverTap(Component& c) {
  GameObject* target = tapped_.get();  // gone if destroyed earlier in the frame
  if (!target) return;
  PointerEvent tap = pointer_;
  tap.target = target;
  c.onTap(tap);
}

// ---------------------------------------------------------------- what the pointer reaches

// Both walk only the objects that hold a button, a picture or a cover (the
// scenes keep those lists), not every object.
bool InputRouter::interfaceTakes(Vec2 screen) const {
  bool taken = false;
  for (Scene* sc : {&engine_.persistentScene(), &engine_.scene()}) {
    sc->forEachHolder<UiButton>([&](GameObject& obj, UiButton& button) {
      if (taken || !button.enabled() || !button.interactable || !obj.activeInHierarchy()) return;
      if (auto* rt = obj.getComponent<RectTransform>(); rt && shownAt(*rt, button.tapRect(*rt), screen)) taken = true;
    });
    sc->forEachHolder<UiImage>([&](GameObject& obj, UiImage& image) {
      if (taken || !image.catchesPresses || !image.enabled() || !obj.activeInHierarchy()) return;
      if (auto* rt = obj.getComponent<RectTransform>(); rt && shownAt(*rt, rt->drawnRect(), screen)) taken = true;
    });
  }
  return taken;
}

std::optional<RaycastHit> InputRouter::uncovered(std::optional<RaycastHit> hit) const {
  if (!hit) return hit;
  bool covered = false;
  for (Scene* sc : {&engine_.persistentScene(), &engine_.scene()})
    sc->forEachHolder<PressCover>([&](GameObject& obj, PressCover& cover) {
      if (!covered && cover.enabled() && obj.activeInHierarchy() && cover.covers(hit->point.z)) covered = true;
    });
  if (covered) return std::nullopt;
  return hit;
}

// Like the shared ray test, once per frame and point, and again when the hit
// went meanwhile.
std::optional<RaycastHit> InputRouter::worldHit(Vec2 screen) const {
  const bool same = cache_.frame == engine_.frameCount() && cache_.point.x == screen.x && cache_.point.y == screen.y;
  if (same && (!cache_.hit || (!cache_.hit->object->isDestroyed() && cache_.hit->object->activeInHierarchy() &&
                               cache_.hit->collider->enabled())))
    return cache_.hit;
  cache_.frame = engine_.frameCount();
  cache_.point = screen;
  cache_.hit = interfaceTakes(screen) ? std::nullopt : uncovered(Physics::sharedRaycast(engine_, screen));
  return cache_.hit;
}

}  // namespace ss
