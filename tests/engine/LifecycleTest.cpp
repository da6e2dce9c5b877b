// Component steps and object lifetime: creation and first-frame steps, disabled
// components and inactive objects, and destruction at the end of the frame.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Each test drives an engine frame by frame through the EngineTest fixture and compares the lines
// that Probe components and sequences write to a shared log with an exact expected order. A scene
// is built in the load callback, then take() drops the lines logged so far, so a later comparison
// covers just the frames run in between. Raw pointers picked up during load steer the objects, and
// Ref handles show what is left of them after destruction.
class Marker : public ComponentT<Marker> {
 public:
  static constexpr const char* kTypeName = "Marker";
};

std::string at(const Engine& engine, const std::string& name) { return name + "@" + std::to_string(engine.frameCount()); }

// Logs before it suspends, so the first line is written inside the start call. The loop has no end
// of its own: the sequence stops only with its owner. The name is taken by value because the
// coroutine outlives the call that made it.
Task forever(const Engine& engine, Log* log, std::string name) {
  for (;;) {
    log->push_back(at(engine, name));
    co_await nextFrame();
  }
}

// At z -10 the camera has objects left at the origin in front of it, so a press at the screen
// centre can reach them.
void addCamera(Scene& s) { s.create("Camera").addComponent<Camera>().transform().setPosition({0, 0, -10}); }

constexpr InputState kPressCentre{.pointerDown = true, .pointerHeld = true, .pointerPosition = {540, 960}};

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, DestroyedObjectFinishesItsFrameThenEveryRefReadsNull) {
  // Declared outside the load callback because the killer's callbacks still read it in frame 2,
  // long after load has returned.
  GameObject* victim = nullptr;
  load([&](Scene& s) {
    // The killer is created first, so its update runs before the victim's and the destroy call
    // lands while V still has steps ahead of it in that frame.
    Probe& killer = probe(s, "K");
    Probe& v = probe(s, "V");
    victim = &v.gameObject();
    s.create("VChild", victim).addComponent<Marker>();
    v.onAwake = [&](Probe& self) { self.startCoroutine(forever(engine, &log, "Vseq")); };
    killer.onUpdate = [&](Probe&) {
      if (engine.frameCount() != 2) return;
      engine.scene().destroy(*victim);
      log.push_back("destroy");
    };
    killer.onLate = [&](Probe&) {
      if (engine.frameCount() == 2) {
        // The object is already marked as destroyed, but handles go on reading it until the frame
        // is over.
        EXPECT_TRUE(victim->isDestroyed() && !victim->isDestroyedForRefs());
      }
    };
  });
  Ref<GameObject> toVictim = victim;
  Ref<Probe> toProbe = victim->getComponent<Probe>();
  Ref<GameObject> toChild = engine.scene().find("VChild");
  Ref<Marker> toChildMarker = toChild->getComponent<Marker>();
  // Proves that all four handles were live beforehand; otherwise the null checks below would pass
  // without any destruction.
  ASSERT_TRUE(toVictim && toProbe && toChild && toChildMarker);

  frame();
  take();
  frame();
  EXPECT_EQ(take(), (Log{"K.update", "destroy", "V.update", "Vseq@2", "K.late", "V.late"}))
      << "the object runs the rest of the frame in which it is destroyed";
  EXPECT_EQ(toVictim.get(), nullptr);
  EXPECT_EQ(toProbe.get(), nullptr);
  EXPECT_EQ(toChild.get(), nullptr) << "children go with their parent";
  EXPECT_EQ(toChildMarker.get(), nullptr);
  EXPECT_FALSE(toVictim);
  EXPECT_EQ(engine.scene().find("V"), nullptr);
  EXPECT_EQ(engine.scene().find("VChild"), nullptr);

  frame();
  EXPECT_EQ(take(), (Log{"K.update", "K.late"})) << "its sequences end with it";
  EXPECT_EQ(engine.runningSequences(), 0u);
}

TEST_F(LifecycleTest, ChildAttachedAfterItsParentWasDestroyedGoesWithIt) {
  load([&](Scene& s) { s.create("Parent"); });
  Scene& s = engine.scene();
  GameObject* parent = s.find("Parent");
  s.destroy(*parent);
  // Both children join after the destroy call, one by creation and one by re-parenting, so the set
  // of objects to remove cannot be fixed at the moment of that call.
  Ref<GameObject> created = s.create("Created", parent);
  GameObject& moved = s.create("Moved");
  moved.transform().setParent(&parent->transform());
  Ref<GameObject> movedRef = moved;
  frame();
  EXPECT_EQ(created.get(), nullptr);
  EXPECT_EQ(movedRef.get(), nullptr);
  EXPECT_TRUE(s.objects().empty());
}

TEST_F(LifecycleTest, DestroyingAKeptObjectThroughTheActiveSceneRemovesIt) {
  load([&](Scene& s) { s.create("Music"); });
  GameObject* music = engine.scene().find("Music");
  engine.dontDestroyOnLoad(*music);
  Ref<GameObject> ref = music;
  // The object now lives in the persistent scene, yet the call goes through the active one and
  // must still find its way there.
  engine.scene().destroy(*music);
  frame();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(engine.persistentScene().objects().empty());
}

// One delay and the last frame after which the target still exists; 0 means it is gone by the end
// of frame 1.
struct DelayCase {
  const char* name;
  float delay;
  int pausedFrames;  // frames at time scale 0 right after the destroy call
  int lastLiveFrame;
};

class DelayedDestroyTest : public EngineTest, public ::testing::WithParamInterface<DelayCase> {};

// The destroy call comes in frame 1 at time 0.1 and frames are 0.1 apart. A delay of 0.35 falls
// due at 0.45, the first frame at or after that is frame 5 at 0.5, so frame 4 is the last live
// one. With 0.3 and four paused frames the clock stays at 0.1 through frame 5 and reaches 0.4 in
// frame 8, which leaves 7.
TEST_P(DelayedDestroyTest, RemovedAtTheEndOfTheFirstFrameAtOrAfterTheDelay) {
  const DelayCase& c = GetParam();
  load([&](Scene& s) {
    probe(s, "Timer").onUpdate = [&](Probe&) {
      if (engine.frameCount() == 1) {
        engine.scene().destroy(*engine.scene().find("Target"), c.delay);  // at time 0.1
        if (c.pausedFrames > 0) engine.setTimeScale(0);
      }
      // Without a pause this matches in frame 1 and sets the scale it already has; with four
      // paused frames it matches in frame 5, and time moves again from frame 6.
      if (engine.frameCount() == 1 + c.pausedFrames) engine.setTimeScale(1);
    };
    s.create("Target");
  });
  Ref<GameObject> target = engine.scene().find("Target");
  int lastLive = 0;
  for (int f = 1; f <= 20; ++f) {
    frame();
    if (target) lastLive = f;
  }
  EXPECT_EQ(lastLive, c.lastLiveFrame);
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedDestroyTest,
                         ::testing::Values(DelayCase{"ZeroIsThisFrame", 0.f, 0, 0},
                                           DelayCase{"BetweenFrames", 0.35f, 0, 4},
                                           DelayCase{"OnAFrame", 0.3f, 0, 3},
                                           DelayCase{"FloatTenth", 0.1f, 0, 1},
                                           DelayCase{"PauseHoldsIt", 0.3f, 4, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, DisabledComponentRunsNoStepsButItsSequencesGoOn) {
  Probe* p = nullptr;
  load([&](Scene& s) {
    addCamera(s);
    p = &probe(s, "P");
    // With a collider and a camera the press in frame 1 would hit P, so the missing press line
    // shows that a disabled component hears no input either.
    p->gameObject().addComponent<BoxCollider>();
    p->onAwake = [&](Probe& self) { self.startCoroutine(forever(engine, &log, "Pseq")); };
  });
  // Disabled after its creation step but before any frame, so its first-frame step is still owed.
  p->setEnabled(false);
  take();
  frame(kPressCentre);
  frame();
  EXPECT_EQ(take(), (Log{"Pseq@1", "Pseq@2"}));

  p->setEnabled(true);
  frame();
  EXPECT_EQ(take(), (Log{"P.start", "P.update", "Pseq@3", "P.late"}))
      << "the first-frame step waits for the first enabled frame";
}

TEST_F(LifecycleTest, InactiveObjectAndItsChildrenRunNothing) {
  GameObject* root = nullptr;
  load([&](Scene& s) {
    addCamera(s);
    Probe& r = probe(s, "R");
    root = &r.gameObject();
    r.onAwake = [&](Probe& self) { self.startCoroutine(forever(engine, &log, "Rseq")); };
    Probe& child = probe(s, "C", root);
    child.gameObject().addComponent<BoxCollider>();
  });
  // Only the root's flag changes. The child falls silent through its parent, and the root's
  // sequence is held as well, unlike that of a disabled component.
  root->setActive(false);
  take();
  frame(kPressCentre);
  frame();
  EXPECT_TRUE(take().empty());

  root->setActive(true);
  frame(kPressCentre);
  // The sequence picks up at frame 3 with nothing made up for the two silent frames. The press
  // reaches C, which has the collider, after the first-frame steps and before the updates.
  EXPECT_EQ(take(), (Log{"R.start", "C.start", "C.press", "R.update", "C.update", "Rseq@3", "R.late", "C.late"}));
}

TEST_F(LifecycleTest, CreationStepsRunAtOnceAndFirstFrameStepsBeforeTheFirstPerFrameStep) {
  bool awakeSawLaterObject = false;
  GameObject* made = nullptr;
  load([&](Scene& s) {
    Probe& a = probe(s, "A");
    a.onAwake = [&](Probe&) { awakeSawLaterObject = engine.scene().find("B") != nullptr; };
    probe(s, "B");
    GameObject& tmpl = s.createTemplate("T");
    Probe& t = tmpl.addComponent<Probe>();
    t.label = "T";
    t.log = &log;
    // The copy already stands at its given position when its creation step runs, which the logged
    // x=3 proves.
    t.onAwake = [&](Probe& self) { log.push_back("T at x=" + std::to_string(static_cast<int>(self.transform().position().x))); };
    a.onUpdate = [&](Probe&) {
      if (engine.frameCount() != 2) return;
      // Called in the middle of A's update: the creation step finishes before instantiate returns,
      // while the copy's first-frame step and updates wait for frame 3.
      made = &engine.scene().instantiate(*engine.scene().templates().front(), Vec3{3, 0, 0});
      log.push_back("instantiated");
    };
  });
  EXPECT_TRUE(awakeSawLaterObject) << "the scene is complete before its creation steps run";
  EXPECT_EQ(take(), (Log{"A.awake", "B.awake"})) << "a template gets no steps";
  frame();
  EXPECT_EQ(take(), (Log{"A.start", "B.start", "A.update", "B.update", "A.late", "B.late"}));
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "T.awake", "T at x=3", "instantiated", "B.update", "A.late", "B.late"}));
  frame();
  EXPECT_EQ(take(), (Log{"T.start", "A.update", "B.update", "T.update", "A.late", "B.late", "T.late"}));

  // A component added to a live object gets its creation step inside the call.
  made->addComponent<Probe>(&log, "added");
  EXPECT_EQ(take(), (Log{"added.awake"}));
}

}  // namespace
}  // namespace ss::test
