// Pointer input and ray tests: frame records built from raw pointer samples,
// the nearest collider under a screen point, and press reports on colliders.
#include <optional>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Checks the path of a pointer from raw samples to the object pressed. The ray tests build small
// scenes of box colliders before an orthographic camera and ask what lies under a screen point,
// directly, through the per-frame cache, or through a whole engine frame that reports a press. The
// InputBuilder tests need no engine: they feed mouse or touch samples, and each build() closes one
// frame and returns its record, so the number of build() calls between samples decides which flags
// and phases are expected.
constexpr Vec2 kCentre{540, 960};  // of the default 1080x1920 screen

// The position is local to the parent, so a box under a moved or scaled holder lands elsewhere in
// the world. The collider keeps its default size of one unit a side.
GameObject& box(Scene& s, const std::string& name, Vec3 at, GameObject* parent = nullptr) {
  GameObject& o = s.create(name, parent);
  o.transform().setLocalPosition(at);
  o.addComponent<BoxCollider>();
  return o;
}

Camera& camera(Scene& s) {
  auto& cam = s.create("Main Camera").addComponent<Camera>();
  cam.gameObject().tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  // Half the visible height in world units: 1920 pixels show 10 units, or 192 pixels a unit.
  cam.orthographicSize = 5;
  return cam;
}

std::string hitName(Engine& engine, Vec2 screen) {
  auto hit = Physics::raycast(engine, screen);
  return hit ? hit->object->name : "(none)";
}

using RaycastTest = EngineTest;

TEST_F(RaycastTest, NearestEnabledColliderOnAnActiveObjectIsHit) {
  Camera* cam = nullptr;
  load([&](Scene& s) {
    cam = &camera(s);
    box(s, "Far", {0, 0, 3});
    box(s, "Near", {0, 0, 0.5f});
    // This box and the inactive one stand between the camera and Near, so either would win if its
    // state were ignored.
    box(s, "DisabledCollider", {0, 0, -1}).getComponent<BoxCollider>()->setEnabled(false);
    box(s, "Inactive", {0, 0, -2}).setActive(false);
    box(s, "BehindCamera", {0, 0, -20});
    GameObject& holder = s.create("Holder");
    holder.transform().setPosition({2, 0, 0});
    holder.transform().setLocalScale({2, 2, 2});
    box(s, "Child", {0.5f, 0, 0}, &holder);
  });
  Scene& s = engine.scene();
  auto hit = Physics::raycast(engine, kCentre);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "Near");
  EXPECT_EQ(hit->collider, s.find("Near")->getComponent<BoxCollider>());
  // Distance runs from the camera at z = -10 to the front face of Near, at 0.5 - 0.5 = 0, not to
  // its centre.
  EXPECT_NEAR(hit->distance, 10.f, 1e-4f);

  s.find("Near")->getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(hitName(engine, kCentre), "Far");

  // The child sits at world x = 3 and is 2 units wide: it covers x 2..4.
  EXPECT_EQ(hitName(engine, cam->worldToScreen({3.9f, 0.9f, 0})), "Child");
  // Just past the child's right edge at x = 4, so the parent's scale is applied once and no more.
  EXPECT_EQ(hitName(engine, cam->worldToScreen({4.1f, 0, 0})), "(none)");

  // No frame runs between the destroy and the ray test, so the object must drop out at once.
  s.destroy(*s.find("Far"));
  EXPECT_EQ(hitName(engine, kCentre), "(none)") << "an object being destroyed is not hit";
}

TEST_F(RaycastTest, AsksAtOnePointInOneFrameShareOneTestUnlessTheHitWentMeanwhile) {
  load([&](Scene& s) {
    camera(s);
    box(s, "Near", {0, 0, 0.5f});
    box(s, "Far", {0, 0, 3});
  });
  Scene& s = engine.scene();
  RayCache& cache = engine.rayCache();
  frame();
  // The counter is only compared with this baseline, so tests made by the frame itself do not
  // matter.
  const int before = cache.tests;
  EXPECT_EQ(Physics::sharedRaycast(engine, kCentre)->object->name, "Near");
  EXPECT_EQ(Physics::sharedRaycast(engine, kCentre)->object->name, "Near");
  EXPECT_EQ(cache.tests, before + 1) << "the second ask in the frame reuses the first test";
  s.find("Near")->getComponent<BoxCollider>()->setEnabled(false);
  EXPECT_EQ(Physics::sharedRaycast(engine, kCentre)->object->name, "Far") << "a hit whose collider went is tested again";
  EXPECT_EQ(cache.tests, before + 2);
  // Near the top left corner, about (-2.8, 5.0) in the world, where no box stands. A miss costs a
  // test as well.
  EXPECT_FALSE(Physics::sharedRaycast(engine, {5, 5}));
  EXPECT_EQ(cache.tests, before + 3) << "another point is another test";
  // The last answer at the centre was Far, whose collider is still live, so reusing it in the next
  // frame would show as the wrong name.
  s.find("Near")->getComponent<BoxCollider>()->setEnabled(true);
  frame();
  EXPECT_EQ(Physics::sharedRaycast(engine, kCentre)->object->name, "Near") << "a new frame tests again";
}

TEST_F(RaycastTest, ScreenAndWorldPointsFollowTheOrthographicSize) {
  Camera* cam = nullptr;
  load([&](Scene& s) { cam = &camera(s); });
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 192.f);
  Vec3 corner = cam->screenToWorld({0, 0});
  EXPECT_NEAR(corner.x, -540.f / 192.f, 1e-5f);
  EXPECT_NEAR(corner.y, 5.f, 1e-5f) << "screen y grows downwards, world y upwards";
  // The depth of 7 plays no part: an orthographic view maps x and y alike at every depth.
  Vec2 back = cam->worldToScreen({1.25f, -2.5f, 7});
  Vec3 there = cam->screenToWorld(back);
  EXPECT_NEAR(there.x, 1.25f, 1e-5f);
  EXPECT_NEAR(there.y, -2.5f, 1e-5f);

  cam->orthographicSize = 2.5f;
  cam->transform().setPosition({1, 1, -10});
  EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 384.f);
  Vec2 p = cam->worldToScreen({1, 2, 0});
  EXPECT_NEAR(p.x, 540.f, 1e-3f);
  // The point is one unit above the camera, which is 384 pixels up from the middle of the screen:
  // 960 - 384 = 576.
  EXPECT_NEAR(p.y, 960.f - 384.f, 1e-3f);
}

// A has no collider and C stands behind B, so only B may log a press, and it must come before the
// first update of any probe.
TEST_F(RaycastTest, PressIsReportedToTheNearestHitBeforeThePerFrameSteps) {
  bool downSeenInPress = false;
  load([&](Scene& s) {
    camera(s);
    probe(s, "A");
    Probe& b = probe(s, "B");
    b.gameObject().addComponent<BoxCollider>();
    b.onPress = [&](Probe&) { downSeenInPress = engine.input().pointerDown; };
    Probe& c = probe(s, "C");
    c.gameObject().addComponent<BoxCollider>();
    c.transform().setPosition({0, 0, 4});
  });
  frame();
  // Drops the awake, start and first frame entries, leaving only the pressed frame to compare.
  take();
  frame(InputState{.pointerDown = true, .pointerHeld = true, .pointerPosition = kCentre});
  EXPECT_EQ(take(), (Log{"B.press", "A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}));
  EXPECT_TRUE(downSeenInPress);

  // Holding, lifting and pressing on an empty spot must each leave the log without a press.
  frame(InputState{.pointerHeld = true, .pointerPosition = kCentre});
  frame(InputState{.pointerUp = true, .pointerPosition = kCentre});
  frame(InputState{.pointerDown = true, .pointerHeld = true, .pointerPosition = {5, 5}});
  for (const auto& line : take()) EXPECT_EQ(line.find("press"), std::string::npos) << line;
}

// ---------------------------------------------------------------- InputBuilder

struct Expect {
  // down and up mark what happened during the frame, while held is the state at its end, so a
  // quick tap has down and up without held.
  bool down, held, up;
  Vec2 position;
};

void expectPointer(const InputState& s, Expect e, const std::string& what) {
  EXPECT_EQ(s.pointerDown, e.down) << what;
  EXPECT_EQ(s.pointerHeld, e.held) << what;
  EXPECT_EQ(s.pointerUp, e.up) << what;
  EXPECT_EQ(s.pointerPosition, e.position) << what;
}

// No value means the touch is not in the record at all, which differs from a touch that is listed
// as Ended.
std::optional<TouchPhase> phaseOf(const InputState& s, int id) {
  for (const auto& t : s.touches)
    if (t.id == id) return t.phase;
  return std::nullopt;
}

TEST(InputBuilder, TouchPhasesAndTheFirstTouchDrivingThePointer) {
  InputBuilder b;
  b.touchDown(7, {100, 200});
  InputState s = b.build();
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(s.touches[0].position, (Vec2{100, 200}));
  expectPointer(s, {true, true, false, {100, 200}}, "finger down");

  // Building without new samples moves the touch on from Began to Stationary and clears the down
  // flag.
  s = b.build();
  EXPECT_EQ(phaseOf(s, 7), TouchPhase::Stationary);
  expectPointer(s, {false, true, false, {100, 200}}, "finger resting");

  b.touchMove(7, {110, 210});
  s = b.build();
  EXPECT_EQ(phaseOf(s, 7), TouchPhase::Moved);
  expectPointer(s, {false, true, false, {110, 210}}, "finger moved");

  b.touchDown(8, {500, 500});
  s = b.build();
  EXPECT_EQ(phaseOf(s, 7), TouchPhase::Stationary);
  EXPECT_EQ(phaseOf(s, 8), TouchPhase::Began);
  expectPointer(s, {false, true, false, {110, 210}}, "a second finger does not press the pointer");

  b.touchUp(7, {120, 220});
  s = b.build();
  EXPECT_EQ(phaseOf(s, 7), TouchPhase::Ended);
  EXPECT_EQ(phaseOf(s, 8), TouchPhase::Stationary);
  expectPointer(s, {false, false, true, {120, 220}}, "the first finger lifts the pointer");

  // Finger 7 was listed as Ended for one frame and is now gone. Finger 8 does not take over, so
  // the pointer stays where 7 left it.
  b.touchMove(8, {600, 600});
  s = b.build();
  EXPECT_EQ(phaseOf(s, 7), std::nullopt);
  EXPECT_EQ(phaseOf(s, 8), TouchPhase::Moved);
  expectPointer(s, {false, false, false, {120, 220}}, "the remaining finger is not the pointer");

  b.touchUp(8, {600, 600});
  s = b.build();
  EXPECT_EQ(phaseOf(s, 8), TouchPhase::Ended);
  expectPointer(s, {false, false, false, {120, 220}}, "its lift releases nothing");
  EXPECT_TRUE(b.build().touches.empty());
}

TEST(InputBuilder, PressAndReleaseInsideOneFrameReportBoth) {
  InputBuilder mouse;
  mouse.pointerPress({10, 20});
  mouse.pointerRelease({30, 40});
  expectPointer(mouse.build(), {true, false, true, {30, 40}}, "mouse tap");
  expectPointer(mouse.build(), {false, false, false, {30, 40}}, "frame after the tap");

  InputBuilder touch;
  touch.touchDown(1, {50, 60});
  touch.touchUp(1, {50, 60});
  InputState s = touch.build();
  // Both samples fall into one record, and the touch carries the later phase. The press survives
  // only in the pointer flags.
  EXPECT_EQ(phaseOf(s, 1), TouchPhase::Ended);
  expectPointer(s, {true, false, true, {50, 60}}, "touch tap");
  EXPECT_TRUE(touch.build().touches.empty());

  // Released and pressed again within a frame: the pointer ends the frame held.
  InputBuilder again;
  again.pointerPress({1, 1});
  // Closes the frame of the first press, so that the release and the second press share the next
  // one.
  again.build();
  again.pointerRelease({1, 1});
  again.pointerPress({9, 9});
  expectPointer(again.build(), {true, true, true, {9, 9}}, "release then press");
  expectPointer(again.build(), {false, true, false, {9, 9}}, "still held");
}

TEST(InputBuilder, MouseMovesThePointerOnlyAsReported) {
  InputBuilder b;
  b.pointerMove({5, 5});
  expectPointer(b.build(), {false, false, false, {5, 5}}, "hover");
  b.pointerPress({6, 6});
  b.build();
  b.pointerMove({70, 80});
  expectPointer(b.build(), {false, true, false, {70, 80}}, "drag");
  // Without a position the release keeps the last one reported, here the end of the drag.
  b.pointerRelease();
  expectPointer(b.build(), {false, false, true, {70, 80}}, "release where it was");
}

}  // namespace
}  // namespace ss::test
