// Ingredient dispensers: one piece per pick, the held-item rule, the re-arm
// time, the closed kitchen, and the ready and raw pieces' names, tags,
// colliders and scales.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

int piecesNamed(KitchenLab& lab, const std::string& name) {
  int n = 0;
  for (const auto& o : lab.scene().objects())
    if (!o->isDestroyed() && o->name == name) ++n;
  return n;
}

TEST(Dispenser, ReadyAndRawPiecesComeOutAsTheirDispenserSays) {
  struct Case {
    const char* dispenser;
    const char* name;
    const char* tag;
    bool collider;
    float scaleZ;
  };
  for (const Case& c : {Case{"Ingredient-01", "Ingredient-Type-01", "deliveryQueueItem", false, 0.05f},
                        Case{"Ingredient-02", "Ingredient-Type-02-RAW", "rawIngredient", true, 0.06f}}) {
    SCOPED_TRACE(c.dispenser);
    KitchenLab lab;
    lab.open();
    lab.downAt(lab.screenPointOf(c.dispenser));
    lab.frame();
    ASSERT_EQ(piecesNamed(lab, c.name), 1);
    GameObject* piece = lab.scene().find(c.name);
    EXPECT_EQ(piece->tag, c.tag);
    EXPECT_EQ(piece->getComponent<BoxCollider>()->enabled(), c.collider);
    EXPECT_FLOAT_EQ(piece->transform().localScale().z, c.scaleZ);
    EXPECT_TRUE(lab.match().itemInHand);
    // From its first frame it follows the finger, 0.55 above it and half as big again.
    lab.moveWorld({0, -1, 0});
    lab.frame();
    EXPECT_NEAR(piece->transform().position().y, -1 + 0.55f, 1e-3);
    EXPECT_FLOAT_EQ(piece->transform().position().z, -0.5f);
    EXPECT_FLOAT_EQ(piece->transform().localScale().x, 0.085f * 1.5f);
  }
}

TEST(Dispenser, OnePiecePerPickAndNoneWithinTheRearmTime) {
  KitchenLab lab;
  lab.open();
  const Vec2 at = lab.screenPointOf("Ingredient-01");
  // Sliding the finger on over the same dispenser while the piece is held makes nothing more.
  lab.downAt(at);
  lab.frame();
  for (int i = 0; i < 5; ++i) {
    lab.moveTo(at + Vec2{static_cast<float>(i), 0});
    lab.frame();
  }
  EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), 1);
  lab.release();  // far from the plates: the piece is thrown away
  lab.frame();
  EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), 0);

  // Picked again 0.1 s after the first piece's 0.25 s re-arm started: nothing.
  lab.downAt(at);
  lab.frame();
  EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), 0);
  lab.release();
  lab.seconds(0.25);
  lab.downAt(at);
  lab.frame();
  EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), 1);
}

// A moving first touch is a pick frame, a held mouse moving is not: a finger
// put down elsewhere and slid onto a tray takes a piece there, once.
TEST(Dispenser, AFingerSlidOntoATrayPicksItAMouseDoesNot) {
  for (bool finger : {true, false}) {
    SCOPED_TRACE(finger ? "finger" : "mouse");
    KitchenLab lab;
    lab.open();
    const Vec2 at = lab.screenPointOf("Ingredient-01");
    const Vec2 elsewhere = lab.toScreen({0, 1.0f, 0});
    InputBuilder in;
    if (finger) in.touchDown(1, elsewhere);
    else in.pointerPress(elsewhere);
    lab.frameWith(in.build());
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = at + Vec2{static_cast<float>(i * 4), 0};
      if (finger) in.touchMove(1, p);
      else in.pointerMove(p);
      lab.frameWith(in.build());
    }
    EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), finger ? 1 : 0);
  }
}

TEST(Dispenser, MakesNothingBeforeTheKitchenOpensOrAfterItCloses) {
  KitchenLab lab;
  lab.load("Game");
  lab.frames(30);  // the start countdown is running
  ASSERT_FALSE(lab.match().started);
  lab.press("Ingredient-01");
  EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), 0);

  lab.until([&] { return lab.match().started; }, 6);
  lab.controller().setEnabled(false);
  lab.match().finished = true;
  lab.press("Ingredient-01");
  EXPECT_EQ(piecesNamed(lab, "Ingredient-Type-01"), 0);
  lab.match().finished = false;
}

}  // namespace
}  // namespace ss::test
