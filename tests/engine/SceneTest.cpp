// Scenes: lookups in creation order, object templates and their copies, and
// scene loads with an object kept across them.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Small scenes are built to check which objects a lookup returns, where copied references point
// and what survives a scene load. Comparisons use object addresses gathered during load, so
// identity and order both count, even between objects of the same name. Holder carries values and
// references through a copy and takes notes in its own creation step, and the load test follows
// one kept object and its sequence from scene A into scene B.
class Marker : public ComponentT<Marker> {
 public:
  static constexpr const char* kTypeName = "Marker";
};

// A component as game code writes them: designer fields and references.
class Holder : public ComponentT<Holder> {
 public:
  static constexpr const char* kTypeName = "Holder";
  // The test sets 250 instead, so a copy that merely had the default would be noticed.
  int price = 100;
  std::vector<int> ids;
  Color tint;
  Ref<GameObject> bubble;    // inside the template's tree
  Ref<Marker> bubbleMarker;  // a component inside the tree
  Ref<GameObject> self;      // the template's root
  Ref<GameObject> counter;   // an object outside the template
  int awakes = 0;
  bool refsPointedIntoCopyAtAwake = false;

  // Recorded here because a check after instantiate returns could not tell whether the references
  // were already re-pointed when the creation step ran. A reference still aimed at the template's
  // bubble fails the isTemplate test.
  void awake() override {
    ++awakes;
    refsPointedIntoCopyAtAwake = bubble && !bubble->isTemplate() && self.get() == &gameObject();
  }
};

Task forever(const Engine& engine, Log* log, std::string name) {
  for (;;) {
    log->push_back(name + "@" + std::to_string(engine.frameCount()));
    co_await nextFrame();
  }
}

using SceneTest = EngineTest;

TEST_F(SceneTest, LookupsSeeActiveObjectsInCreationOrder) {
  GameObject *pot1 = nullptr, *pan = nullptr, *pot2 = nullptr, *box = nullptr, *inside = nullptr;
  load([&](Scene& s) {
    auto make = [&](const char* name, GameObject* parent = nullptr) {
      GameObject& o = s.create(name, parent);
      o.tag = "cook";
      o.addComponent<Marker>();
      return &o;
    };
    pot1 = make("Pot");
    pan = make("Pan");
    pot2 = make("Pot");
    // Has the same tag and marker as the others, so only its inactive flag keeps it out of the
    // results.
    make("Hidden")->setActive(false);
    box = &s.create("Box");
    box->setActive(false);
    inside = make("Inside", box);
    // Shares its name and tag with live objects, so a lookup that took in templates would show up
    // in every list below.
    s.createTemplate("Pot").tag = "cook";
  });
  Scene& s = engine.scene();
  using Objects = std::vector<GameObject*>;
  // Turns the component list into its owners so that it can be compared with the same expected
  // objects as the tag lookup.
  auto markersOwners = [&] {
    Objects out;
    for (Marker* m : s.findComponents<Marker>()) out.push_back(&m->gameObject());
    return out;
  };

  EXPECT_EQ(s.find("Pot"), pot1);
  EXPECT_EQ(s.findWithTag("cook"), pot1);
  EXPECT_EQ(s.findAllWithTag("cook"), (Objects{pot1, pan, pot2}));
  EXPECT_EQ(markersOwners(), (Objects{pot1, pan, pot2}));
  EXPECT_EQ(s.find("Hidden"), nullptr);
  EXPECT_EQ(s.find("Inside"), nullptr) << "a child of an inactive object is inactive";

  pot1->setActive(false);
  EXPECT_EQ(s.find("Pot"), pot2);
  // The two lookups now differ: pan is the oldest active object with the tag, while pot2 is the
  // oldest one left with the name.
  EXPECT_EQ(s.findWithTag("cook"), pan);

  pot1->setActive(true);
  box->setActive(true);
  pot1->transform().setParent(&pot2->transform());
  EXPECT_EQ(s.findAllWithTag("cook"), (Objects{pot1, pan, pot2, inside})) << "re-parenting keeps creation order";

  s.destroy(*pan);
  // Completes the removal, so that the new Pan is the only one of that name; it goes to the end of
  // the order and does not take the old place.
  frame();
  GameObject& pan2 = s.create("Pan");
  pan2.tag = "cook";
  EXPECT_EQ(s.findAllWithTag("cook"), (Objects{pot1, pot2, inside, &pan2}));
  EXPECT_EQ(s.find("Pan"), &pan2);
}

TEST_F(SceneTest, TemplateCopiesPointTheirInnerReferencesIntoTheCopy) {
  GameObject *counter = nullptr, *tmpl = nullptr, *tmplBubble = nullptr;
  load([&](Scene& s) {
    counter = &s.create("Counter");
    tmpl = &s.createTemplate("Customer");
    tmpl->tag = "customer";
    tmplBubble = &s.create("Bubble", tmpl);
    tmplBubble->transform().setLocalPosition({0, 1.5f, 0});
    tmplBubble->setActive(false);
    tmplBubble->addComponent<Marker>();
    auto& h = tmpl->addComponent<Holder>();
    h.price = 250;
    h.ids = {3, 1, 10};
    h.tint = Color{0.5f, 0.25f, 1, 0.75f};
    h.bubble = tmplBubble;
    h.bubbleMarker = tmplBubble->getComponent<Marker>();
    h.self = tmpl;
    h.counter = counter;
  });
  Scene& s = engine.scene();
  // Kept as a reference to the template's own component, so the later checks see any change that
  // copying might make to it.
  const Holder& th = *tmpl->getComponent<Holder>();

  // Inspectable in place, without steps and invisible to lookups.
  EXPECT_TRUE(tmpl->isTemplate() && tmplBubble->isTemplate());
  EXPECT_EQ(th.price, 250);
  EXPECT_EQ(th.awakes, 0);
  EXPECT_EQ(s.find("Customer"), nullptr);
  EXPECT_TRUE(s.findAllWithTag("customer").empty());
  // Only the root is listed, although the bubble beneath it is a template object as well.
  EXPECT_EQ(s.templates(), (std::vector<GameObject*>{tmpl}));

  GameObject& copy = s.instantiate(*tmpl, Vec3{2, -1, 0}, Vec3{0, 0, 90});
  ASSERT_EQ(copy.transform().childCount(), 1u);
  GameObject& copyBubble = copy.transform().child(0)->gameObject();
  const Holder& ch = *copy.getComponent<Holder>();

  EXPECT_FALSE(copy.isTemplate());
  EXPECT_EQ(copy.name, "Customer");
  EXPECT_EQ(copy.tag, "customer");
  EXPECT_EQ(ch.price, 250);
  EXPECT_EQ(ch.ids, (std::vector<int>{3, 1, 10}));
  EXPECT_EQ(ch.tint, (Color{0.5f, 0.25f, 1, 0.75f}));
  EXPECT_EQ(ch.bubble.get(), &copyBubble);
  EXPECT_EQ(ch.bubbleMarker.get(), copyBubble.getComponent<Marker>());
  EXPECT_EQ(ch.self.get(), &copy);
  EXPECT_EQ(ch.counter.get(), counter) << "references outside the template stay";
  EXPECT_EQ(ch.awakes, 1);
  EXPECT_TRUE(ch.refsPointedIntoCopyAtAwake);
  EXPECT_FALSE(copyBubble.activeSelf()) << "active flags are copied";
  // The bubble's local offset (0, 1.5) turned by 90 degrees about z becomes (-1.5, 0); added to
  // the copy's position (2, -1) this gives (0.5, -1).
  Vec3 bubbleAt = copyBubble.transform().position();
  EXPECT_NEAR(bubbleAt.x, 0.5f, 1e-5f);
  EXPECT_NEAR(bubbleAt.y, -1.f, 1e-5f);

  // The template itself is untouched.
  EXPECT_EQ(th.bubble.get(), tmplBubble);
  EXPECT_EQ(th.self.get(), tmpl);
  EXPECT_EQ(th.awakes, 0);
  // Shows that copy and template share no values. The copy made from this one must later carry the
  // 1 along, not the template's 250.
  copy.getComponent<Holder>()->price = 1;
  EXPECT_EQ(th.price, 250);

  // A copy of a live copy re-points into the newest copy, not the first.
  GameObject& again = s.instantiate(copy, Vec3{}, Vec3{});
  const Holder& ah = *again.getComponent<Holder>();
  EXPECT_EQ(ah.bubble.get(), &again.transform().child(0)->gameObject());
  EXPECT_EQ(ah.self.get(), &again);
  EXPECT_EQ(ah.counter.get(), counter);
  EXPECT_EQ(ah.price, 1);
}

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsTheObjectMarkedToSurvive) {
  engine.registerScene("A", [&](Scene& s) {
    Probe& music = probe(s, "M");
    music.onAwake = [&](Probe& self) {
      // Takes the object out of the scene while that scene's creation steps are still running,
      // which must not make the loop pass over A1 or A2.
      engine.dontDestroyOnLoad(self.gameObject());
      self.startCoroutine(forever(engine, &log, "Mseq"));
    };
    Probe& a1 = probe(s, "A1");
    a1.onAwake = [&](Probe& self) {
      self.startCoroutine(forever(engine, &log, "A1seq"));
      // Lasts ten seconds, so it is still under way when the scene is replaced in frame 2 and
      // cannot simply have run out.
      Tweens::play(engine, Tweens::moveTo(self.gameObject(), {5, 0, 0}, 10));
    };
    a1.onUpdate = [&](Probe&) {
      // Asks for the new scene from inside a step of the old one; the switch is complete by the
      // time frame 2 is over.
      if (engine.frameCount() == 2) engine.loadScene("B");
    };
    probe(s, "A2");
  });
  engine.registerScene("B", [&](Scene& s) { probe(s, "B1"); });

  engine.loadSceneNow("A");
  EXPECT_EQ(take(), (Log{"M.awake", "Mseq@0", "A1.awake", "A1seq@0", "A2.awake"}))
      << "an object leaving the scene during the creation steps skips no one";
  Ref<GameObject> music = engine.persistentScene().objects().at(0).get();
  Ref<GameObject> a1 = engine.scene().find("A1");
  frames(2);
  EXPECT_EQ(engine.scene().name(), "B");
  EXPECT_EQ(a1.get(), nullptr);
  EXPECT_EQ(engine.scene().find("A2"), nullptr);
  ASSERT_NE(engine.scene().find("B1"), nullptr);
  ASSERT_TRUE(music);
  EXPECT_EQ(engine.tweens().active(), 0u) << "the old scene's tweens are gone";

  take();
  frame();
  // The kept object goes before the new scene's object in each phase. It gets no second
  // first-frame step, its sequence carries on at frame 3, and nothing is heard from A1's sequence.
  EXPECT_EQ(take(), (Log{"B1.start", "M.update", "B1.update", "Mseq@3", "M.late", "B1.late"}));
  // The level clock restarted with scene B and has seen one frame of 0.1, while the game clock
  // runs on through all three.
  EXPECT_NEAR(engine.timeSinceLevelLoad(), 0.1f, 1e-6f);
  EXPECT_NEAR(engine.time(), 0.3, 1e-9);
}

}  // namespace
}  // namespace ss::test
