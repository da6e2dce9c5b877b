// The engine's shortcuts in its per-frame passes and lookups, each against
// the behaviour it must keep: objects whose components have no step of a
// pass are passed over, objects whose components have all started are not
// looked at again by the first-frame pass (nor is a scene where nothing that
// could let a waiting component start has changed), and lookups by component type keep
// one list per class that follows every change to the scene. The passes walk
// per-step object lists and ask a kept answer to "active in the hierarchy?":
// both must follow changes made in the middle of a pass.
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

class Marker : public ComponentT<Marker> {
 public:
  static constexpr const char* kTypeName = "Marker";
};

// Derived from a concrete component: found as a Marker, and as itself.
class SpecialMarker : public Marker {};

class UpdateOnly : public ComponentT<UpdateOnly> {
 public:
  static constexpr const char* kTypeName = "UpdateOnly";
  int updates = 0;
  void update() override { ++updates; }
};

class LateOnly : public ComponentT<LateOnly> {
 public:
  static constexpr const char* kTypeName = "LateOnly";
  int lates = 0;
  void lateUpdate() override { ++lates; }
};

// Hears the platform's back key and nothing else.
class BackOnly : public ComponentT<BackOnly> {
 public:
  static constexpr const char* kTypeName = "BackOnly";
  void onBack() override {}
};

using StepPassTest = EngineTest;

TEST_F(StepPassTest, EachClassSaysWhichStepsItHas) {
  struct Case {
    const Component& c;
    unsigned steps;
  };
  Marker marker;
  UpdateOnly update;
  LateOnly late;
  Probe probe;
  SpecialMarker special;
  BackOnly back;
  for (const Case& k : {Case{marker, 0u}, Case{update, Component::kUpdateStep}, Case{late, Component::kLateUpdateStep},
                        Case{probe, Component::kUpdateStep | Component::kLateUpdateStep}, Case{special, 0u},
                        Case{back, Component::kUpdateStep | Component::kHandlerStep}})
    EXPECT_EQ(k.c.steps(), k.steps) << k.c.typeName();
}

TEST_F(StepPassTest, StepsAddedToAnObjectWithoutAnyRunFromTheNextFrame) {
  GameObject* plain = nullptr;
  UpdateOnly* added = nullptr;
  LateOnly* lateAdded = nullptr;
  load([&](Scene& s) {
    Probe& first = probe(s, "First");  // visited before the plain object in every pass
    plain = &s.create("Plain");
    plain->addComponent<Marker>();
    first.onUpdate = [&](Probe&) {
      if (engine.frameCount() != 2) return;
      added = &plain->addComponent<UpdateOnly>();
      lateAdded = &plain->addComponent<LateOnly>();
    };
  });
  frames(2);
  ASSERT_TRUE(added && lateAdded);
  EXPECT_EQ(added->updates, 0) << "added during the pass: not started yet";
  EXPECT_EQ(lateAdded->lates, 0);
  frames(3);
  EXPECT_EQ(added->updates, 3);
  EXPECT_EQ(lateAdded->lates, 3);

  plain->setActive(false);
  frame();
  EXPECT_EQ(added->updates, 3) << "an inactive object still runs nothing";
  plain->setActive(true);
  frame();
  EXPECT_EQ(added->updates, 4);
}

TEST_F(StepPassTest, FirstFrameStepWaitsForEveryComponentThatCannotStartYet) {
  Probe *starter = nullptr, *disabled = nullptr, *inStart = nullptr;
  GameObject* child = nullptr;
  load([&](Scene& s) {
    starter = &probe(s, "A");
    GameObject& o = starter->gameObject();
    disabled = &o.addComponent<Probe>(&log, "B");
    disabled->setEnabled(false);
    starter->onStart = [&](Probe& self) { inStart = &self.gameObject().addComponent<Probe>(&log, "C"); };
    GameObject& parent = s.create("Parent");
    parent.setActive(false);
    child = &probe(s, "D", &parent).gameObject();
  });
  take();
  frame();
  EXPECT_EQ(take(), (Log{"A.start", "C.awake", "A.update", "A.late"}));
  frame();
  EXPECT_EQ(take(), (Log{"C.start", "A.update", "C.update", "A.late", "C.late"}))
      << "a component added by a first-frame step starts in the next frame";
  disabled->setEnabled(true);
  frame();
  EXPECT_EQ(take(), (Log{"B.start", "A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}))
      << "one enabled later still gets its first-frame step";
  child->transform().parent()->gameObject().setActive(true);
  frame();
  EXPECT_EQ(take(), (Log{"D.start", "A.update", "B.update", "C.update", "D.update", "A.late", "B.late", "C.late", "D.late"}))
      << "and so does one whose parent becomes active";
}

// The first-frame pass walks a scene again only after a change that can make
// a waiting component ready. A component switched on is such a change even
// when nothing else moves: by a first-frame step, on an object the same pass
// has already passed, and by a per-frame step, in the kept scene.
TEST_F(StepPassTest, AComponentSwitchedOnAloneStillGetsItsFirstFrameStep) {
  Probe *early = nullptr, *starter = nullptr, *kept = nullptr;
  load([&](Scene& s) {
    kept = &probe(s, "K");
    kept->setEnabled(false);
    early = &probe(s, "A");
    early->setEnabled(false);
    starter = &probe(s, "B");
    starter->onStart = [&](Probe&) { early->setEnabled(true); };
  });
  engine.dontDestroyOnLoad(kept->gameObject());
  take();
  frame();
  EXPECT_EQ(take(), (Log{"B.start", "B.update", "B.late"}));
  frame();
  EXPECT_EQ(take(), (Log{"A.start", "A.update", "B.update", "A.late", "B.late"}))
      << "switched on behind the pass: starts in the next one";
  starter->onUpdate = [&](Probe& self) {
    kept->setEnabled(true);
    self.onUpdate = nullptr;
  };
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "B.update", "A.late", "B.late"}));
  frame();
  EXPECT_EQ(take(), (Log{"K.start", "K.update", "A.update", "B.update", "K.late", "A.late", "B.late"}))
      << "switched on in the kept scene by a step of the running one";
}

TEST_F(StepPassTest, LookupsByTypeFollowEveryChangeOfTheScene) {
  GameObject *a = nullptr, *b = nullptr;
  load([&](Scene& s) {
    a = &s.create("A");
    a->addComponent<Marker>();
    b = &s.create("B");
    s.createTemplate("T").addComponent<Marker>();
  });
  Scene& s = engine.scene();
  auto owners = [&] {
    std::vector<std::string> out;
    for (Marker* m : s.findComponents<Marker>()) out.push_back(m->gameObject().name);
    return out;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(owners(), Names{"A"}) << "templates are never found";

  b->addComponent<UpdateOnly>();
  b->addComponent<Marker>();
  GameObject& c = s.create("C");
  c.addComponent<SpecialMarker>();
  EXPECT_EQ(owners(), (Names{"A", "B", "C"})) << "a component added later, and a class derived from Marker";
  EXPECT_EQ(s.findComponent<SpecialMarker>(), c.getComponent<SpecialMarker>());
  EXPECT_EQ(a->getComponent<SpecialMarker>(), nullptr);
  EXPECT_EQ(b->getComponent<Marker>(), b->componentAt(1));

  GameObject& copy = s.instantiate(*s.templates().front(), {});
  EXPECT_EQ(owners(), (Names{"A", "B", "C", "T"})) << "a copy of the template is live";

  a->setActive(false);
  EXPECT_EQ(s.findComponent<Marker>(), b->getComponent<Marker>());
  a->setActive(true);
  s.destroy(*b);
  EXPECT_EQ(owners(), (Names{"A", "C", "T"})) << "destroyed this frame: no longer found";
  frame();
  EXPECT_EQ(owners(), (Names{"A", "C", "T"}));

  engine.dontDestroyOnLoad(copy);
  EXPECT_EQ(owners(), (Names{"A", "C"})) << "moved to the kept scene";
  EXPECT_EQ(engine.persistentScene().findComponent<Marker>(), copy.getComponent<Marker>());
  GameObject& d = s.create("D");
  d.addComponent<Marker>();
  EXPECT_EQ(owners(), (Names{"A", "C", "D"}));
}

// Activity switched, objects reparented, made and destroyed by a step in the
// middle of a pass: later objects of the same pass already see the change,
// and the pass order stays creation order.
TEST_F(StepPassTest, PassesFollowChangesMadeByEarlierSteps) {
  Probe *a = nullptr, *b = nullptr, *c = nullptr;
  GameObject *parentB = nullptr, *parentC = nullptr;
  load([&](Scene& s) {
    a = &probe(s, "A");
    parentB = &s.create("ParentB");
    b = &probe(s, "B", parentB);
    parentC = &s.create("ParentC");
    parentC->setActive(false);
    c = &probe(s, "C");
  });
  frame();
  take();

  a->onUpdate = [&](Probe&) { parentB->setActive(false); };
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "C.update", "A.late", "C.late"})) << "a parent switched off by an earlier step";

  a->onUpdate = [&](Probe&) { b->transform().setParent(nullptr); };
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}))
      << "taken from an inactive parent";

  a->onUpdate = [&](Probe&) { c->transform().setParent(&parentC->transform()); };
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "B.update", "A.late", "B.late"})) << "put under an inactive parent";

  a->onUpdate = [&](Probe&) { parentC->setActive(true); };
  b->onUpdate = [&](Probe& self) {
    self.gameObject().setActive(false);
    self.gameObject().setActive(true);  // switched back within the step: no change
  };
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}));

  // An object made by a step joins from the next frame, behind every older
  // one; a destroyed one leaves at the end of the frame.
  bool made = false;
  a->onUpdate = [&](Probe&) {
    if (!std::exchange(made, true)) {
      probe(engine.scene(), "D");
      engine.scene().destroy(b->gameObject());
    }
  };
  b->onUpdate = nullptr;
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "B.update", "C.update", "A.late", "B.late", "C.late"}));
  frame();
  EXPECT_EQ(take(), (Log{"D.start", "A.update", "C.update", "D.update", "A.late", "C.late", "D.late"}));

  // Kept across loads: the kept scene's objects step first, and the moved
  // object's activity is worked out afresh there.
  parentC->setActive(false);
  engine.dontDestroyOnLoad(*parentC);
  frame();
  EXPECT_EQ(take(), (Log{"A.update", "D.update", "A.late", "D.late"}));
  parentC->setActive(true);
  frame();
  EXPECT_EQ(take(), (Log{"C.update", "A.update", "D.update", "C.late", "A.late", "D.late"}));
}

}  // namespace
}  // namespace ss::test
