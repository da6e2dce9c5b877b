/*
 * Turns pointer presses and releases into button clicks. A press remembers the topmost button
 * under it, and the release clicks that button if it is still the topmost one there. The
 * remembered button is kept between frames in one static reference, and a press and release
 * reported in the same frame still click.
 */
#include "engine/ui/UiEvents.h"

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss::UiEvents {

namespace {
Ref<UiButton>& pressedButton() {
  static Ref<UiButton> b;
  return b;
}

UiButton* buttonAt(Engine& e, Vec2 screen) {
  UiButton* top = nullptr;
  int topOrder = -1;
  e.forEachLiveObject([&](GameObject& obj) {
    if (!obj.activeInHierarchy()) return;
    auto* b = obj.getComponent<UiButton>();
    auto* rt = obj.getComponent<RectTransform>();
    if (!b || !rt || !b->enabled() || !b->interactable) return;
    Canvas* c = rt->canvas();
    if (!c || !c->gameObject().activeInHierarchy()) return;
    // A button scaled to nothing (not yet popped in) is not there to tap.
    Rect r = b->tapRect(*rt);
    if (r.w <= 0.5f || r.h <= 0.5f || !r.contains(Ui::screenToCanvas(*c, screen))) return;
    // Later canvases and later objects draw on top.
    if (c->sortOrder >= topOrder) {
      top = b;
      topOrder = c->sortOrder;
    }
  });
  return top;
}
}  // namespace

void dispatch(Engine& e) {
  const InputState& in = e.input();
  if (in.pointerDown) {
    if (auto* prev = pressedButton().get()) prev->setPressed(false);
    UiButton* b = buttonAt(e, in.pointerPosition);
    pressedButton() = b;
    if (b) b->setPressed(true);
  }
  if (in.pointerUp) {
    UiButton* b = pressedButton().get();
    pressedButton() = nullptr;
    if (b) {
      // Cleared before the hit test, so the button is measured at full size and not shrunk by
      // pressedScale.
      b->setPressed(false);
      if (buttonAt(e, in.pointerPosition) == b) b->click();
    }
  }
}

}  // namespace ss::UiEvents
