// Where a piece lands when the finger lets go: the nearest plate strictly
// within 1.1 (a cooked piece from the grill also at exactly 1.1), the stacking
// rule, the full plate, the tie between two plates, the reach shown while the
// item is in the hand, and the tutorial triggers.
#include <gtest/gtest.h>

#include "kitchen/KitchenEffects.h"
#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"
#include "tutorial/Tutorial.h"

namespace ss::test {
namespace {

// Lays a raw patty on the grill and waits until it is cooked.
void cookPatty(KitchenLab& lab) {
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
}

// Moves plate 1 back in depth so that an item held over it (at z = -0.5) is
// exactly `distance` away; plate 2 is moved out of the way.
void setPlateDistance(KitchenLab& lab, float distance) {
  Vec3 p = lab.pos("serverPlate-1");
  lab.obj("serverPlate-1").transform().setPosition({p.x, p.y, -0.5f + distance});
  lab.obj("serverPlate-2").transform().setPosition({2.5f, -3, 0});
}

TEST(PieceDrop, ReachIsStrictForReadyPiecesAndInclusiveForCookedOnes) {
  struct Case {
    bool cooked;
    float distance;
    bool lands;
  };
  for (const Case& c : {Case{false, 1.1f, false}, Case{false, 1.09f, true}, Case{true, 1.1f, true}, Case{true, 1.11f, false}}) {
    SCOPED_TRACE(testing::Message() << (c.cooked ? "cooked" : "ready") << " at " << c.distance);
    KitchenLab lab;
    lab.open();
    if (c.cooked) cookPatty(lab);
    setPlateDistance(lab, c.distance);
    const Vec3 over = lab.pos("serverPlate-1");
    if (c.cooked) {
      lab.dragWorld(lab.pos("Ingredient-Type-02"), over - Vec3{0, 0.55f, 0});
    } else {
      lab.dragItemTo("Ingredient-01", over);
    }
    lab.frame();
    EXPECT_EQ(lab.plate(1).stackHeight(), c.lands ? 1 : 0);
    if (c.cooked) EXPECT_EQ(lab.grill().free(), c.lands);  // a cooked piece out of reach goes back on the grill
    else EXPECT_EQ(lab.count("deliveryQueueItem"), c.lands ? 1 : 0);
  }
}

TEST(PieceDrop, StacksRiseAndComeForwardPieceByPiece) {
  KitchenLab lab;
  lab.open();
  lab.stack(1, {1, 4, 5, 10});
  ServingPlate& plate = lab.plate(1);
  ASSERT_EQ(plate.stack(), (std::vector<int>{1, 4, 5, 10}));
  EXPECT_EQ(plate.stackHeight(), 4);
  GameObject* fourth = lab.scene().find("Ingredient-Type-10");
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(&fourth->transform().parent()->gameObject(), &plate.gameObject());
  const Vec3 p = plate.transform().position(), q = fourth->transform().position();
  EXPECT_NEAR(q.y, p.y + 0.54f, 1e-4);
  EXPECT_NEAR(q.z, p.z - 0.7f, 1e-4);
  EXPECT_NEAR(q.x, p.x, 1e-4);
}

TEST(PieceDrop, AFullPlateTakesNoMore) {
  KitchenLab lab;
  lab.open();
  lab.stack(1, {1, 3, 4, 5, 6, 7, 8});
  ASSERT_EQ(lab.plate(1).stackHeight(), 7);
  lab.frame();
  EXPECT_TRUE(lab.plate(1).full());
  lab.stack(1, {10});
  EXPECT_EQ(lab.plate(1).stackHeight(), 7);
  EXPECT_EQ(lab.plate(1).stack().back(), 8);
  EXPECT_EQ(lab.count("deliveryQueueItem"), 7);
}

// What the player sees of a station while an item is in the hand: drawn
// darker, and its reach mark shown where it has one (the grill has none).
bool looksInReach(KitchenLab& lab, const std::string& station) {
  const bool dark = lab.obj(station).getComponent<SpriteRenderer>()->material.color == Color::grey(0.5f);
  GameObject* holder = lab.scene().find(station + "-Reach");
  const ReachMarker* mark = holder ? holder->getComponent<ReachMarker>() : nullptr;
  EXPECT_TRUE(!mark || mark->shown() == dark) << station << ": the mark shows what the tint shows";
  return dark;
}

TEST(PieceDrop, TheItemInTheHandShowsTheStationItWouldLandOnOnlyWhileWithinReach) {
  struct Case {
    const char* from;
    const char* station;
    bool fullPlate = false;  // a full plate is never shown
  };
  for (const Case& c : {Case{"Ingredient-01", "serverPlate-1"}, Case{"Ingredient-02", "Grill"},
                        Case{"SideRequest-04", "CoffeeMaker"}, Case{"Ingredient-10", "serverPlate-1", true}}) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.station << (c.fullPlate ? " (full)" : ""));
    KitchenLab lab;
    lab.open();
    if (c.fullPlate) lab.stack(1, {1, 3, 4, 5, 6, 7, 8});
    const Vec3 at = lab.pos(c.station);
    lab.carry(c.from, at);
    EXPECT_EQ(looksInReach(lab, c.station), !c.fullPlate);
    lab.moveWorld(at + Vec3{0, 2.5f, 0});  // beyond every reach
    lab.frame();
    EXPECT_FALSE(looksInReach(lab, c.station));
    lab.moveWorld(at - Vec3{0, 0.55f, 0});
    lab.frame();
    EXPECT_EQ(looksInReach(lab, c.station), !c.fullPlate);
    lab.release();  // it lands (or, on the full plate, is dropped): the look ends
    lab.frame();
    EXPECT_FALSE(looksInReach(lab, c.station));
    EXPECT_EQ(lab.count("deliveryQueueItem") + lab.grill().working() + lab.coffeeMaker().working(), c.fullPlate ? 7 : 1);
  }
}

// Only one station at a time shows that it would take the item: when the
// aim moves on, to another plate or to a full one, the plate left behind
// looks as usual again.
TEST(PieceDrop, ThePlateLeftBehindStopsShowingTheReach) {
  for (bool secondFull : {false, true}) {
    SCOPED_TRACE(secondFull ? "on to a full plate" : "on to an empty plate");
    KitchenLab lab;
    lab.open();
    if (secondFull) lab.stack(2, {1, 3, 4, 5, 6, 7, 8});
    lab.carry("Ingredient-10", lab.pos("serverPlate-1"));
    ASSERT_TRUE(looksInReach(lab, "serverPlate-1"));
    // Slid across, so the aim moves on while the first plate is still within reach.
    const Vec3 from = lab.pos("serverPlate-1"), to = lab.pos("serverPlate-2");
    for (int i = 1; i <= 12; ++i) {
      lab.moveWorld(lerp(from, to, static_cast<float>(i) / 12.f) - Vec3{0, 0.55f, 0});
      lab.frame();
    }
    lab.frame();  // the aim follows the item a frame later
    EXPECT_FALSE(looksInReach(lab, "serverPlate-1"));
    EXPECT_EQ(looksInReach(lab, "serverPlate-2"), !secondFull);
  }
}

TEST(PieceDrop, TheFirstPlateWinsAnEqualDistance) {
  KitchenLab lab;
  lab.open();
  lab.obj("serverPlate-1").transform().setPosition({-0.5f, -0.25f, 0});
  lab.obj("serverPlate-2").transform().setPosition({0.5f, -0.25f, 0});
  lab.carry("Ingredient-01", {0, -0.25f, -0.5f});
  // Exactly between the two plates on the frame the finger lets go.
  lab.scene().find("Ingredient-Type-01")->transform().setPosition({0, -0.25f, -0.5f});
  lab.release();
  EXPECT_EQ(lab.plate(1).stackHeight(), 1);
  EXPECT_EQ(lab.plate(2).stackHeight(), 0);
}

TEST(PieceDrop, TutorialStepsAdvanceOnlyOnTheirIngredient) {
  struct Case {
    int step, id, after;
  };
  for (const Case& c : {Case{0, 1, 1}, Case{3, 4, 3}, Case{3, 5, 4}, Case{4, 4, 5}, Case{5, 10, 6}, Case{12, 5, 13}, Case{12, 1, 12}}) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << " with ingredient " << c.id);
    KitchenLab lab;
    lab.store().setInt("IsTutorial", 1);
    lab.open();
    ASSERT_TRUE(lab.match().tutorial);
    lab.match().tutorialStep = c.step;
    char name[32];
    std::snprintf(name, sizeof name, "Ingredient-%02d", c.id);
    lab.dragItemTo(name, lab.pos("serverPlate-2"));
    EXPECT_EQ(lab.plate(2).stackHeight(), 1);  // lands either way
    EXPECT_EQ(lab.match().tutorialStep, c.after);
  }
}

}  // namespace
}  // namespace ss::test

namespace ss::test {
namespace {

// The tap assist (a setting, off by default): a tap on a dispenser puts the
// piece where a drag would, on the plate last used (the first plate until
// then) or, for a raw patty, on the grill; dragging works as before.
TEST(TapAssist, ATapPutsThePieceOnThePlateLastUsed) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "assist on" : "assist off (the default)");
    KitchenLab lab;
    if (on) lab.store().setInt("TapAssist", 1);
    lab.open();
    lab.tap("Ingredient-01", 1);
    lab.seconds(0.3);
    EXPECT_EQ(lab.plate(1).stack(), (on ? std::vector<int>{1} : std::vector<int>{}));
    lab.dragItemTo("Ingredient-01", lab.pos("serverPlate-2"));
    lab.seconds(0.3);
    EXPECT_EQ(lab.plate(2).stack(), (std::vector<int>{1})) << "a drag lands as always";
    lab.tap("Ingredient-05", 4);
    lab.seconds(0.3);
    EXPECT_EQ(lab.plate(2).stack(), (on ? std::vector<int>{1, 5} : std::vector<int>{1}));
    lab.tap("Ingredient-02", 1);
    lab.frame();
    EXPECT_EQ(lab.grill().free(), !on) << "a raw patty goes to the grill";
    EXPECT_FALSE(lab.match().itemInHand);
  }
}

}  // namespace
}  // namespace ss::test
