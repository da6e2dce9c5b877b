// The grill and the cooking of a raw patty: 3 s to cook, 5 s of keep-warm
// time that stands still while anything is held, the drag off the grill and
// back, the burn, and the automatic discard with its penalty and the bin lid.
#include <gtest/gtest.h>

#include <set>

#include "kitchen/KitchenArt.h"
#include "kitchen/KitchenEffects.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"
#include "screenkit/Sounds.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

GameObject* pieceOnGrill(KitchenLab& lab) {
  for (GameObject* c : lab.obj("Grill").transform().children())
    if (!c->isDestroyed()) return c;
  return nullptr;
}

using Stage = CarriedItem::Stage;
Stage stageOf(GameObject* piece) { return piece->getComponent<CarriedItem>()->stage(); }

std::string lightSprite(KitchenLab& lab) {
  auto* r = lab.obj("GrillLight").getComponent<SpriteRenderer>();
  return lab.engine().sprites().name(r->material.sprite);
}

std::string lidSprite(KitchenLab& lab) {
  auto* r = lab.obj("TrashBin").getComponent<SpriteRenderer>();
  return lab.engine().sprites().name(r->material.sprite);
}

// Frames from now until the predicate holds (-1 when it does not within the time).
int framesUntil(KitchenLab& lab, const std::function<bool()>& pred, double maxSeconds) {
  for (int i = 0; i <= static_cast<int>(maxSeconds * 60); ++i) {
    if (pred()) return i;
    lab.frame();
  }
  return -1;
}

TEST(Grill, CooksInThreeSecondsAndTheCookedPattyLandsOnAPlate) {
  KitchenLab lab;
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  GameObject* patty = pieceOnGrill(lab);
  ASSERT_NE(patty, nullptr);
  EXPECT_EQ(patty->name, "Ingredient-Type-02-RAW");
  EXPECT_EQ(stageOf(patty), Stage::Processing);
  EXPECT_FALSE(lab.grill().free());
  EXPECT_EQ(lightSprite(lab), kitchen_art::kLightNormal);
  // The drop frame starts the cooking; 180 frames of 1/60 s later it is done.
  const int cooked = framesUntil(lab, [&] { return lab.grill().ready(); }, 4);
  EXPECT_EQ(cooked, 180);
  EXPECT_EQ(patty->name, "Ingredient-Type-02");
  EXPECT_EQ(patty->tag, "ingredient");
  EXPECT_EQ(stageOf(patty), Stage::Ready);
  lab.frame();
  EXPECT_EQ(lightSprite(lab), kitchen_art::kLightWarm);
  EXPECT_EQ(patty->getComponent<SpriteRenderer>()->material.sprite,
            lab.engine().sprites().find(kitchen_art::pieceSprite(2, kitchen_art::Look::Cooked)));

  lab.stack(1, {1});
  lab.dragWorld(patty->transform().position(), lab.pos("serverPlate-1") - Vec3{0, 0.55f, 0});
  EXPECT_EQ(lab.plate(1).stack(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(lab.grill().free());
  EXPECT_FALSE(lab.grill().ready());
  EXPECT_EQ(patty->tag, "deliveryQueueItem");
  EXPECT_EQ(stageOf(patty), Stage::Delivered);
  lab.frame();
  EXPECT_EQ(lightSprite(lab), kitchen_art::kLightNormal);
  // Long after its keep-warm time the landed patty is still a good patty.
  lab.seconds(6);
  EXPECT_EQ(patty->tag, "deliveryQueueItem");
  EXPECT_EQ(lab.plate(1).stackHeight(), 2);
}

TEST(Grill, ACookedPattyLetGoOutOfReachGoesBackAndCanBeTakenAgain) {
  KitchenLab lab;
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
  GameObject* patty = pieceOnGrill(lab);
  lab.dragWorld(patty->transform().position(), {1.5f, 2.5f, 0});
  ASSERT_EQ(pieceOnGrill(lab), patty);
  EXPECT_EQ(stageOf(patty), Stage::Ready);
  EXPECT_NEAR(patty->transform().localPosition().z, 5, 1e-4);
  EXPECT_TRUE(lab.grill().ready());
  EXPECT_FALSE(lab.grill().free());
  lab.dragWorld(patty->transform().position(), lab.pos("serverPlate-2") - Vec3{0, 0.55f, 0});
  EXPECT_EQ(lab.plate(2).stack(), (std::vector<int>{2}));
  EXPECT_TRUE(lab.grill().free());
}

TEST(Grill, ABusyGrillTakesNoSecondPieceAndAFullPlateKeepsThePattyOnIt) {
  KitchenLab lab;
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  lab.frames(16);
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  lab.frame();
  EXPECT_EQ(lab.count("rawIngredient"), 1);
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
  // With the nearest plate full the cooked patty cannot be taken at all.
  lab.obj("serverPlate-2").transform().setPosition({2.5f, -3, 0});
  lab.stack(1, {1, 3, 4, 5, 6, 7, 8});
  lab.frame();
  GameObject* patty = pieceOnGrill(lab);
  const Vec3 at = patty->transform().position();
  lab.dragWorld(at, lab.pos("serverPlate-1") - Vec3{0, 0.55f, 0});
  EXPECT_EQ(lab.plate(1).stackHeight(), 7);
  EXPECT_NEAR(Vec3::distance(patty->transform().position(), at), 0, 1e-4);
}

TEST(Grill, AnUntouchedPattyBurnsAndIsBinnedForTheBinPenalty) {
  KitchenLab lab;
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
  GameObject* patty = pieceOnGrill(lab);
  Ref<GameObject> ref(patty);
  const int burnt = framesUntil(lab, [&] { return lab.grill().spoilt(); }, 6);
  EXPECT_EQ(burnt, 300);
  EXPECT_EQ(patty->tag, "overburnedIngredient");
  EXPECT_EQ(stageOf(patty), Stage::Spoilt);
  lab.frame();
  EXPECT_EQ(stageOf(patty), Stage::Binned);  // on its way once the hand is empty
  EXPECT_EQ(lightSprite(lab), kitchen_art::kLightBurnt);
  EXPECT_EQ(lidSprite(lab), kitchen_art::kBinClosed);
  EXPECT_EQ(lab.match().penalties, 0);
  // One second later the lid opens, 15 is taken and the text rises by the bin.
  const int open = framesUntil(lab, [&] { return lidSprite(lab) == kitchen_art::kBinOpen; }, 2);
  EXPECT_EQ(1 + open, 61);  // the discard starts on the frame after the burn
  EXPECT_EQ(lab.match().money, -15);
  EXPECT_EQ(lab.match().penalties, 1);
  std::vector<std::string> texts = lab.moneyTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "- $15"), texts.end());
  EXPECT_TRUE(lab.grill().free());
  // 0.2 s later the lid shuts and the patty is gone.
  const int shut = framesUntil(lab, [&] { return lidSprite(lab) == kitchen_art::kBinClosed; }, 1);
  EXPECT_EQ(shut, 12);
  lab.frame();
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_FALSE(lab.grill().spoilt());
}

TEST(Grill, HoldingAnythingStopsTheKeepWarmTime) {
  KitchenLab lab;
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
  lab.seconds(2);
  // Three seconds with a slice of cheese in the hand.
  lab.carry("Ingredient-03", {1.5f, 2.5f, 0});
  lab.seconds(3);
  EXPECT_FALSE(lab.grill().spoilt());
  lab.release();
  const int burnt = framesUntil(lab, [&] { return lab.grill().spoilt(); }, 5);
  // About 3 s were left of the 5 (the carry's own frames count as held too).
  EXPECT_GT(burnt, 160);
  EXPECT_LT(burnt, 185);
}

TEST(Grill, ThePattyNeverBurnsInTheTutorial) {
  KitchenLab lab;
  lab.store().setInt("IsTutorial", 1);
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  lab.seconds(12);
  EXPECT_TRUE(lab.grill().ready());
  EXPECT_FALSE(lab.grill().spoilt());
}

}  // namespace
}  // namespace ss::test

namespace ss::test {
namespace {

// In its last second and a half a cooked patty warns of its burn: the grill
// smokes, its light flashes between the tick and the cross, and an alarm
// sounds once; taking the patty off ends the warning.
TEST(Grill, WarnsBeforeTheCookedPattyBurns) {
  KitchenLab lab;
  Feedback::of(lab.engine()).sound = true;
  lab.open();
  lab.dragItemTo("Ingredient-02", lab.pos("Grill"));
  GameObject* patty = pieceOnGrill(lab);
  ASSERT_NE(patty, nullptr);
  auto* sizzle = lab.obj("GrillSizzle").getComponent<GrillSizzle>();
  auto* alarm = lab.obj("GrillSizzle").getComponent<AudioSource>();
  ASSERT_TRUE(lab.until([&] { return lab.grill().ready(); }, 4));
  lab.seconds(5 - GrillSizzle::kWarnSeconds - 0.1);
  EXPECT_FALSE(sizzle->warning());
  EXPECT_FALSE(alarm->isPlaying());
  EXPECT_EQ(lightSprite(lab), kitchen_art::kLightWarm);
  lab.seconds(0.2);
  EXPECT_TRUE(sizzle->warning());
  EXPECT_TRUE(alarm->isPlaying());
  EXPECT_EQ(alarm->clip, sound("burnWarning"));
  std::set<std::string> looks;
  for (int f = 0; f < 30; ++f) {
    lab.frame();
    looks.insert(lightSprite(lab));
  }
  EXPECT_EQ(looks, (std::set<std::string>{kitchen_art::kLightWarm, kitchen_art::kLightBurnt})) << "the light flashes";
  // Taken off in time: no burn, no more warning.
  lab.stack(1, {1});
  lab.dragWorld(patty->transform().position(), lab.pos("serverPlate-1") - Vec3{0, 0.55f, 0});
  lab.frame();
  EXPECT_FALSE(sizzle->warning());
  EXPECT_EQ(lab.match().penalties, 0);
  EXPECT_EQ(lightSprite(lab), kitchen_art::kLightNormal);
}

}  // namespace
}  // namespace ss::test
