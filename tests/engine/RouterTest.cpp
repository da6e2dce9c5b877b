// The input router: the interface takes the pointer before the world, a panel
// shown over the world covers what lies behind it, picks go to the object
// under the pointer just before its per-frame step, tracked components hear
// the held or free pointer each frame until they stop, a tap is a press
// released on the object it began on, and the back key and a lost focus reach
// every component.
#include <string>

#include "engine/core/InputRouter.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Hand-made InputState values go into an engine one frame at a time, and the shared log tells
// which components heard them and in what order. SetUp builds a camera, a Station at the origin
// and a hidden Widget above it, then spends the first frame and clears the log, so a test starts
// from a settled scene. The router remembers a press from one frame to the next, which is why
// cases that press again in the same test release the pointer in between.
constexpr Vec2 kCentre{540, 960};  // of the default 1080x1920 screen
constexpr Vec2 kAside{100, 1800};  // over nothing

// Logs every pointer handler call and per-frame step as "<label>.<what>".
class Handler : public ComponentT<Handler> {
 public:
  static constexpr const char* kTypeName = "Handler";
  std::string label;
  Log* log = nullptr;

  void update() override { note("update"); }
  void onPointerDown() override { note("press"); }
  void onPick(const PointerEvent&) override { note("pick"); }
  // The suffix marks the frame of the press itself, so a test can tell it from the frames in which
  // the pointer is merely still held; onPointerFree does the same for the release frame.
  void onPointerHeld(const PointerEvent& p) override { note(p.down ? "held(down)" : "held"); }
  void onPointerFree(const PointerEvent& p) override { note(p.up ? "free(up)" : "free"); }
  void onTap(const PointerEvent&) override { note("tap"); }
  void onFocusLost() override { note("focus"); }

 private:
  void note(const char* what) {
    if (log) log->push_back(label + "." + what);
  }
};

// A controller of several buttons: hears every tap, and the back key; it has
// no per-frame step of its own.
class Listener : public ComponentT<Listener> {
 public:
  static constexpr const char* kTypeName = "Listener";
  Log* log = nullptr;

  // The Listener sits on an object without a collider and cannot be tapped itself, so this
  // registration is what brings it the taps on other objects. It runs inside addComponent, before
  // the test has set log, and so must not write a line.
  void awake() override { engine().router().hearEveryTap(*this); }
  // There is no null check here: log has to be set before the first tap or back key arrives.
  void onTap(const PointerEvent& tap) override { log->push_back("Listener.tap(" + tap.target->name + ")"); }
  void onBack() override { log->push_back("Listener.back"); }
};

// The press frame counts as held too, so both flags are set; the release frame in up() has
// neither.
InputState down(Vec2 p) { return {.pointerDown = true, .pointerHeld = true, .pointerPosition = p}; }
InputState held(Vec2 p) { return {.pointerHeld = true, .pointerPosition = p}; }
InputState up(Vec2 p) { return {.pointerUp = true, .pointerPosition = p}; }
// A touch in its Moved phase without pointerDown: the router picks again under a moving finger but
// reports no new press.
InputState fingerMoved(Vec2 p) {
  return {.touches = {Touch{.id = 1, .position = p, .phase = TouchPhase::Moved}}, .pointerHeld = true, .pointerPosition = p};
}

class RouterTest : public EngineTest {
 protected:
  void SetUp() override {
    load([&](Scene& s) {
      auto& cam = s.create("Main Camera").addComponent<Camera>();
      cam.gameObject().tag = "MainCamera";
      cam.transform().setPosition({0, 0, -10});
      cam.orthographicSize = 5;
      station = &handler(s, "Station", {0, 0, 0});
      GameObject& canvas = s.create("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<RectTransform>();
      GameObject& w = s.create("Widget", &canvas);
      widget = &w.addComponent<RectTransform>();
      widget->sizeDelta = {200, 200};
      w.setActive(false);
    });
    // Uses up frame 1 so that the setup's own lines do not leak into a test's first comparison.
    frame();
    take();
  }

  // Works both inside load and on the live scene. The collider is what lets the pointer hit the
  // object, and the object name doubles as the log label.
  Handler& handler(Scene& s, const std::string& name, Vec3 at) {
    GameObject& o = s.create(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider>();
    auto& h = o.addComponent<Handler>();
    h.label = name;
    h.log = &log;
    return h;
  }

  InputRouter& router() { return engine.router(); }

  Handler* station = nullptr;
  RectTransform* widget = nullptr;  // centred on the screen, over the station; hidden until a case shows it
};

TEST_F(RouterTest, TheInterfaceTakesThePointerBeforeTheWorld) {
  struct Case {
    const char* over;  // what is shown over the station
    bool button, catching, shown;
    bool worldReached;
  };
  const Case cases[] = {
      {"nothing", false, false, false, true},
      {"a button", true, false, true, false},
      {"a panel that catches presses", false, true, true, false},
      {"a plain picture", false, false, true, true},
      {"a hidden panel", false, true, false, true},
  };
  // Counts over all cases and is captured by the button's callback, so it must outlive the loop;
  // each case compares only its own increase.
  int clicks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over);
    GameObject& w = widget->gameObject();
    // The widget is shared by all cases. Its button is added once, by the first case that wants
    // one, and only switched on or off afterwards, so a click can never run two callbacks.
    if (auto* b = w.getComponent<UiButton>()) b->setEnabled(c.button);
    else if (c.button) w.addComponent<UiButton>().onClick.push_back([&] { ++clicks; });
    if (auto* i = w.getComponent<UiImage>()) i->catchesPresses = c.catching;
    else w.addComponent<UiImage>().catchesPresses = c.catching;
    w.setActive(c.shown);
    const int clicksBefore = clicks;

    frame(down(kCentre));
    // The press comes first, then the pick just before the update. The update line appears in
    // either case, because covering an object blocks its input and not its steps.
    const Log reached = c.worldReached ? Log{"Station.press", "Station.pick", "Station.update"} : Log{"Station.update"};
    EXPECT_EQ(take(), reached);
    // The query asked outside a frame must agree with what the frame delivered.
    EXPECT_EQ(router().worldHit(kCentre).has_value(), c.worldReached);
    frame(fingerMoved(kCentre));
    EXPECT_EQ(take(), c.worldReached ? (Log{"Station.pick", "Station.update"}) : Log{"Station.update"}) << "a moving finger";
    // Ends the press so the next case starts fresh. A tap may be logged here too, but those lines
    // are dropped because taps have a test of their own.
    frame(up(kCentre));
    take();
    EXPECT_EQ(clicks - clicksBefore, c.button ? 1 : 0);
  }
}

TEST_F(RouterTest, AShownPanelCoversTheWorldBehindItButNotWhatIsInFront) {
  Scene& s = engine.scene();
  GameObject& veil = s.create("Veil");
  veil.transform().setPosition({0, 0, -0.8f});  // nearer the camera than the station
  veil.addComponent<PressCover>();
  Camera* cam = s.mainCamera();
  // Measured from the camera at z -10, this object is 9 away, the veil 9.2 and the station 10, so
  // the veil lies between the two.
  handler(s, "InFront", {2, 2, -1});
  const Vec2 front = cam->worldToScreen({2, 2, 0});
  frame();
  take();

  EXPECT_FALSE(router().worldHit(kCentre)) << "the station lies behind the veil";
  ASSERT_TRUE(router().worldHit(front));
  EXPECT_EQ(router().worldHit(front)->object->name, "InFront");
  frame(down(kCentre));
  EXPECT_EQ(take(), (Log{"Station.update", "InFront.update"}));
  // Without this release the router would still be holding the press when the next one is sent.
  frame(up(kCentre));
  take();

  veil.setActive(false);
  frame(down(kCentre));
  EXPECT_EQ(take(), (Log{"Station.press", "Station.pick", "Station.update", "InFront.update"}))
      << "a hidden panel covers nothing";
}

TEST_F(RouterTest, APickGoesOnlyToTheObjectUnderThePointerJustBeforeItsStep) {
  Scene& s = engine.scene();
  handler(s, "Other", {0, 3, 0});
  frame();
  take();
  frame(down(kCentre));
  EXPECT_EQ(take(), (Log{"Station.press", "Station.pick", "Station.update", "Other.update"}));
  frame(held(kCentre));
  EXPECT_EQ(take(), (Log{"Station.update", "Other.update"})) << "a held, still pointer picks nothing";
  frame(up(kCentre));
  take();
  frame(down(kAside));
  EXPECT_EQ(take(), (Log{"Station.update", "Other.update"})) << "nothing under the pointer";
  // A press over empty space leaves no picked object behind, not even the one from the earlier
  // press.
  EXPECT_EQ(router().picked(), nullptr);
}

TEST_F(RouterTest, ATrackedComponentHearsTheHeldOrFreePointerEachFrameUntilItStops) {
  Scene& s = engine.scene();
  Handler& carried = handler(s, "Carried", {0, -3, 0});
  frame();
  take();

  frame(down(kAside));
  // Called between frames with the default start, so nothing is heard about the press that has
  // just passed; the first report comes in the next frame.
  router().track(carried);
  EXPECT_EQ(take(), (Log{"Station.update", "Carried.update"})) << "from its next step on";
  frame(held(kAside));
  frame(up(kAside));
  frame();
  // Three frames in one log: held, then the release frame marked (up), then plain free frames for
  // as long as tracking lasts. Each report comes just before the component's own update.
  EXPECT_EQ(take(), (Log{"Station.update", "Carried.held", "Carried.update", "Station.update", "Carried.free(up)",
                         "Carried.update", "Station.update", "Carried.free", "Carried.update"}));

  frame(down(kAside));
  take();
  // The handler runs inside this call, without another frame, and still sees the press flag of the
  // frame just finished.
  router().track(*station, InputRouter::From::Now);
  EXPECT_EQ(take(), (Log{"Station.held(down)"})) << "at once, with this frame's pointer";
  router().stop(carried);
  router().stop(*station);
  frame(held(kAside));
  EXPECT_EQ(take(), (Log{"Station.update", "Carried.update"}));
}

TEST_F(RouterTest, ATapIsAPressReleasedOnTheObjectItBeganOn) {
  Scene& s = engine.scene();
  s.create("Controller").addComponent<Listener>().log = &log;
  GameObject& veil = s.create("Veil");
  // Veil and widget are the two things that can slip between pointer and station, one in the world
  // and one in the interface. Both start hidden and are shown only between a press and its
  // release.
  veil.transform().setPosition({0, 0, -0.8f});  // nearer the camera than the station
  veil.addComponent<PressCover>();
  veil.setActive(false);
  widget->gameObject().addComponent<UiImage>().catchesPresses = true;
  frame();
  take();

  enum class Between { Nothing, Cover, Panel, FocusLost };
  struct Case {
    const char* what;
    Vec2 press, release;
    Between between;
    bool tap;
  };
  const Case cases[] = {
      {"press and release on it", kCentre, kCentre, Between::Nothing, true},
      {"press on it, release beside it", kCentre, kAside, Between::Nothing, false},
      {"press beside it, release on it", kAside, kCentre, Between::Nothing, false},
      {"a panel over the world shown in between", kCentre, kCentre, Between::Cover, false},
      {"an interface panel shown in between", kCentre, kCentre, Between::Panel, false},
      {"the window lost focus in between", kCentre, kCentre, Between::FocusLost, false},
  };
  // The tapped object hears the tap first and takes its step; the Listener follows after it.
  const Log tapped{"Station.tap", "Station.update", "Listener.tap(Station)"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frame(down(c.press));
    if (c.between == Between::Cover) veil.setActive(true);
    if (c.between == Between::Panel) widget->gameObject().setActive(true);
    // The middle frame either keeps the pointer held at the release point or, for the focus case,
    // reports the loss alone. The release frame is the same in both, so a lost focus must make the
    // router forget the press.
    frame(c.between == Between::FocusLost ? InputState{.focusLost = true} : held(c.release));
    take();
    frame(up(c.release));
    EXPECT_EQ(take(), c.tap ? tapped : Log{"Station.update"}) << "just before the step, in the release frame";
    // The router's own answer must match the log: null whenever the press and release did not make
    // a tap.
    EXPECT_EQ(router().tapped(), c.tap ? &station->gameObject() : nullptr);
    // Hides both covers again, whichever was used, so that the next case can reach the station.
    veil.setActive(false);
    widget->gameObject().setActive(false);
    // An idle frame shows that the tap is not delivered a second time.
    frame();
    EXPECT_EQ(take(), Log{"Station.update"}) << "one tap per release";
  }

  // Down and up inside one frame still taps.
  frame({.pointerDown = true, .pointerUp = true, .pointerPosition = kCentre});
  EXPECT_EQ(take(), (Log{"Station.press", "Station.pick", "Station.tap", "Station.update", "Listener.tap(Station)"}));
}

TEST_F(RouterTest, TheBackKeyAndALostFocusReachEveryComponentForOneFrame) {
  engine.scene().create("Controller").addComponent<Listener>().log = &log;
  frame();
  take();
  frame({.focusLost = true, .backPressed = true});
  // Each component logs only the signal it handles: the Handler has no back key and the Listener
  // ignores the focus.
  EXPECT_EQ(take(), (Log{"Station.focus", "Station.update", "Listener.back"}));
  frame();
  EXPECT_EQ(take(), Log{"Station.update"});
}

}  // namespace
}  // namespace ss::test
