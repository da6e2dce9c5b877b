// The coffee: a raw cup dragged into the coffee maker brews for 5 s of game
// time, then is carried to a customer who wants it, or goes back into the
// machine; a second cup onto a busy machine is thrown away.
#include <gtest/gtest.h>

#include "drinks/DrinksArt.h"
#include "tests/kitchen/KitchenLab.h"

namespace ss::test {
namespace {

GameObject* cupInMachine(KitchenLab& lab) {
  for (GameObject* c : lab.obj("CoffeeMaker").transform().children())
    if (!c->isDestroyed()) return c;
  return nullptr;
}

std::string lightSprite(KitchenLab& lab) {
  return lab.engine().sprites().name(lab.obj("CoffeeLight").getComponent<SpriteRenderer>()->material.sprite);
}

void cupIntoMachine(KitchenLab& lab) { lab.dragItemTo("SideRequest-04", lab.pos("CoffeeMaker")); }

// Frames until the cup in the machine is brewed, with an optional pause of
// `pauseFrames` frames at time scale 0 after `pauseAfter` frames.
int brewFrames(KitchenLab& lab, int pauseAfter = -1, int pauseFrames = 0) {
  auto* cup = cupInMachine(lab)->getComponent<CarriedItem>();
  int n = 0;
  while (cup->stage() != CarriedItem::Stage::Ready && n < 2000) {
    if (n == pauseAfter) {
      lab.engine().setTimeScale(0);
      lab.frames(pauseFrames);
      lab.engine().setTimeScale(1);
      n += pauseFrames;
    }
    lab.frame();
    ++n;
  }
  return n;
}

TEST(Coffee, BrewsFiveSecondsOfGameTimeWithTheLightAndTheStream) {
  KitchenLab lab;
  lab.open();
  cupIntoMachine(lab);
  GameObject* cup = cupInMachine(lab);
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->name, "Drink-04-RAW");
  EXPECT_FALSE(lab.coffeeMaker().free());
  lab.frame();
  EXPECT_EQ(lightSprite(lab), drinks_art::kLightBrewing);
  EXPECT_TRUE(lab.obj("CoffeeMaker").getComponent<ProcessingStation>()->pouring());
  // Brewed 300 frames of 1/60 s after the drop (one of them was the frame above).
  EXPECT_EQ(1 + brewFrames(lab), 300);
  EXPECT_EQ(cup->tag, "sideRequest");
  lab.frame();
  EXPECT_EQ(lightSprite(lab), drinks_art::kLightIdle);
  EXPECT_FALSE(lab.coffeeMaker().pouring());
  EXPECT_EQ(cup->getComponent<SpriteRenderer>()->material.sprite, lab.engine().sprites().find(drinks_art::drinkSprite(4, true)));
}

TEST(Coffee, APauseStretchesTheBrewByItsLength) {
  KitchenLab lab;
  lab.open();
  cupIntoMachine(lab);
  // 300 frames of brewing and 600 frames (10 s) at time scale 0.
  EXPECT_EQ(brewFrames(lab, 60, 600), 900);
}

TEST(Coffee, TheBrewedCupGoesToACustomerWhoWantsItOrBackIntoTheMachine) {
  KitchenLab lab;
  lab.open();
  Customer& tea = lab.seatCustomer(1, {}, 2);  // wants orange juice, not coffee
  cupIntoMachine(lab);
  brewFrames(lab);
  GameObject* cup = cupInMachine(lab);
  const Vec3 spot = cup->transform().position();
  // Nobody wants it: back into the machine, and it can be taken again.
  lab.dragWorld(spot, {0.5f, 0.5f, 0});
  ASSERT_EQ(cupInMachine(lab), cup);
  EXPECT_EQ(cup->tag, "sideRequest");
  EXPECT_EQ(cup->getComponent<CarriedItem>()->stage(), CarriedItem::Stage::Ready);
  EXPECT_NEAR(Vec3::distance(cup->transform().position(), spot), 0, 1e-3);
  EXPECT_FALSE(lab.coffeeMaker().free());
  EXPECT_FALSE(tea.drinkServed());

  Customer& coffee = lab.seatCustomer(2, {}, 4);
  Ref<GameObject> ref(cup);
  lab.dragWorld(spot, {0.5f, 0.5f, 0});
  EXPECT_TRUE(coffee.drinkServed());
  ASSERT_NE(ref.get(), nullptr);  // gone a moment after the hand-over
  EXPECT_EQ(ref.get()->getComponent<CarriedItem>()->stage(), CarriedItem::Stage::Delivered);
  EXPECT_TRUE(lab.coffeeMaker().free());
  lab.seconds(0.1);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Coffee, WithNoCustomerAtAllTheBrewedCupIsThrownAway) {
  KitchenLab lab;
  lab.open();
  cupIntoMachine(lab);
  brewFrames(lab);
  Ref<GameObject> cup(cupInMachine(lab));
  lab.dragWorld(cup->transform().position(), {0.5f, 0.5f, 0});
  lab.frame();
  EXPECT_EQ(cup.get(), nullptr);
  EXPECT_TRUE(lab.coffeeMaker().free());
}

TEST(Coffee, ASecondCupOntoABusyMachineIsThrownAway) {
  KitchenLab lab;
  lab.open();
  cupIntoMachine(lab);
  GameObject* first = cupInMachine(lab);
  lab.seconds(1);
  cupIntoMachine(lab);
  lab.frame();
  EXPECT_EQ(lab.count("rawSideRequest"), 1);
  EXPECT_EQ(cupInMachine(lab), first);
  EXPECT_EQ(first->getComponent<CarriedItem>()->stage(), CarriedItem::Stage::Processing);
}

TEST(Coffee, TheMachineTakesACupStrictlyWithinOnePointSevenFive) {
  for (auto [distance, placed] : {std::pair{1.7f, true}, std::pair{1.75f, false}}) {
    SCOPED_TRACE(distance);
    KitchenLab lab;
    lab.open();
    // Pushed back in depth so that a cup held over it (at z = -0.5) is exactly that far.
    const Vec3 m = lab.pos("CoffeeMaker");
    lab.obj("CoffeeMaker").transform().setPosition({m.x, m.y, -0.5f + distance});
    cupIntoMachine(lab);
    lab.frame();
    EXPECT_EQ(cupInMachine(lab) != nullptr, placed);
    EXPECT_EQ(lab.coffeeMaker().free(), !placed);
  }
}

}  // namespace
}  // namespace ss::test
