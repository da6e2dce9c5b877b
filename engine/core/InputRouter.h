// The one way the pointer reaches the game. Each frame, before the per-frame
// steps, the router looks at the frame's input record:
// - the interface first: a button, or a shown panel that catches presses,
//   under the pointer takes the press (and the release that clicks a button);
//   the world does not see that point at all;
// - then the world: the frame's one shared ray test at the pointer finds the
//   object under it, unless a panel shown over the world covers that object.
// Components hear the pointer through handler calls, never by reading the
// input record themselves:
// - onPointerDown: the pointer went down on this object (the press report,
//   before the per-frame steps);
// - onPick: the pointer went down on this object or the first touch moved over
//   it; given just before the component's per-frame step;
// - onPointerHeld / onPointerFree: for a component that tracks the pointer (a
//   carried item, a long press), each frame just before its per-frame step,
//   whether the pointer is held and where, or free;
// - onTap: the pointer went down on this object and came up on it again (the
//   press and the release both reached it, in one frame or several), just
//   before the component's per-frame step in the release frame; also given to
//   components that hear every tap (a controller of several 3D buttons);
// - onBack / onFocusLost: the platform's back key, the window losing the
//   player's attention; every component, just before its per-frame step.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Ui.h"

namespace ss {

class Engine;

// The pointer as a handler hears it: the frame's pointer point, whether it
// went down or up this frame, and, asked for when needed, its point in the
// world and the object under it.
struct PointerEvent {
  Engine* engine = nullptr;
  Vec2 screen;        // screen pixels, origin top-left
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
  GameObject* target = nullptr;  // onTap: the object tapped
  // The point in the world (x, y; the camera's z), through the main camera as
  // it stands when asked.
  Vec3 world() const;
  // The frame's world hit under the point (see InputRouter::worldHit).
  std::optional<RaycastHit> hit() const;
};

// A panel shown over the world (a card on a dimmed kitchen): while its object
// is active, every world object farther from the camera than the cover is out
// of the pointer's reach, so nothing behind the panel can be used. Objects in
// front of it (the panel's own buttons) are reached as usual.
class PressCover : public ComponentT<PressCover> {
 public:
  static constexpr const char* kTypeName = "PressCover";
  // Whether a world point at this distance from the camera lies behind the cover.
  bool covers(float distance) const;
};

class InputRouter {
 public:
  explicit InputRouter(Engine& engine) : engine_(engine) {}
  InputRouter(const InputRouter&) = delete;
  InputRouter& operator=(const InputRouter&) = delete;

  // The frame's routing: interface buttons, then the world's pick, tap and
  // press report. The engine calls it once a frame, after the first-frame steps.
  void route();
  // The platform events, pick, tap and pointer state for one component, given
  // just before its per-frame step.
  void deliver(Component& c);

  // Starts giving `c` onPointerHeld / onPointerFree each frame, from its next
  // per-frame step on, or also at once with this frame's pointer (a drag that
  // begins in the middle of a frame). stop() ends it; so does the component's end.
  enum class From { NextStep, Now };
  void track(Component& c, From from = From::NextStep);
  void stop(Component& c);
  // Gives `c` onTap for a tap on any world object, not only on its own (a
  // controller that tells its 3D buttons apart by name), for as long as it lives.
  void hearEveryTap(Component& c);
  // The object this frame's tap lies on (null without one).
  GameObject* tapped() const { return tapped_.get(); }

  // Whether the interface takes this screen point: a button or a panel that
  // catches presses lies under it.
  bool interfaceTakes(Vec2 screen) const;
  // The world hit under a screen point as the pointer reaches it: the frame's
  // shared ray test, or none when the interface takes the point or a shown
  // panel covers the hit.
  std::optional<RaycastHit> worldHit(Vec2 screen) const;
  // The object this frame's pick lies on (null without one).
  GameObject* picked() const { return picked_.get(); }
  const PointerEvent& pointer() const { return pointer_; }
  bool held() const { return held_; }

 private:
  std::optional<RaycastHit> uncovered(std::optional<RaycastHit> hit) const;
  void routeButtons();
  void routeTaps();
  void deliverTap(Component& c);

  Engine& engine_;
  PointerEvent pointer_;
  bool held_ = false;
  Ref<GameObject> picked_;
  // The same object, only ever compared with (never read through): deliver()
  // runs for every component of a frame, and the object outlives the frame.
  const GameObject* pickedThisFrame_ = nullptr;
  Ref<UiButton> pressedButton_;  // the button a press began on, until released
  Ref<GameObject> pressedObject_;  // the world object a press began on, until released
  Ref<GameObject> tapped_;
  const GameObject* tappedThisFrame_ = nullptr;  // compared with only, like pickedThisFrame_
  bool backPressed_ = false, focusLost_ = false;
  struct Reach {
    int frame = -1;
    Vec2 point;
    std::optional<RaycastHit> hit;
  };
  mutable Reach cache_;  // worldHit's answer for this frame and point
};

}  // namespace ss
