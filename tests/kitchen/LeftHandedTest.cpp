// The left-handed kitchen (store key "LeftHanded"): every station below the
// counter mirrored left to right, the customers and the counter where they
// were. The same seed played with the same taps, mirrored where they touch
// the kitchen, must end with the same money, penalties, customers served and
// submitted score as in the usual kitchen: the mirror changes where things
// are, never how a match goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "screenkit/Effects.h"
#include "tests/kitchen/KitchenLab.h"
#include "tests/kitchen/Replay.h"
#include "tournament/TournamentService.h"

namespace ss::test {
namespace {

struct Outcome {
  int money = 0, penalties = 0, served = 0;
  bool missedOrder = false;
  int score = -1;  // the submitted score; -1 before the match submitted one
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "money " << o.money << ", penalties " << o.penalties << ", served " << o.served << ", missed "
            << o.missedOrder << ", score " << o.score;
}

Outcome outcomeNow(Engine& engine) {
  const MatchState& m = MatchState::of(engine);
  Outcome o{m.money, m.penalties, m.served, m.missedOrder, -1};
  for (const auto& s : TournamentService::of(engine).submissions())
    if (s.kind == TournamentService::Submission::Kind::Submitted) o.score = s.score;
  return o;
}

// Where a left-handed player puts the same finger: the mirror image of a
// point in the kitchen, the very point on the counter and the customers.
Vec2 mirroredTouch(KitchenLab& lab, Vec2 screen) {
  const Camera* cam = lab.scene().mainCamera();
  const Vec3 w = cam->screenToWorld(screen);
  if (w.y >= layout::kCounterTopY) return screen;
  return cam->worldToScreen({-w.x, w.y, w.z});
}

// The recorded minute, then the rest of the match without a finger, to the
// submitted score.
Outcome playTheGoldenMinute(bool leftHanded, const Recording& r, MatchSummary& atTheMinute) {
  KitchenLab lab(r.seed);
  lab.store().setInt("LeftHanded", leftHanded ? 1 : 0);
  lab.load("Game");
  std::vector<TouchEvent> events = r.events;
  if (leftHanded)
    for (TouchEvent& e : events) e.at = mirroredTouch(lab, e.at);
  InputBuilder finger;
  size_t next = 0;
  for (int f = 1; f <= r.frames; ++f) {
    applyEvents(finger, events, next, f);
    lab.frameWith(finger.build());
  }
  atTheMinute = {lab.match().money, lab.match().penalties, lab.match().served};
  EXPECT_TRUE(lab.until([&] { return outcomeNow(lab.engine()).score >= 0; }, 80));
  return outcomeNow(lab.engine());
}

TEST(LeftHanded, TheGoldenMinuteWithMirroredTapsEndsAsInTheUsualKitchen) {
  Recording r;
  ASSERT_TRUE(readRecording(SS_KITCHEN_DATA "/golden-minute.txt", r));
  MatchSummary usualMinute, mirroredMinute;
  const Outcome usual = playTheGoldenMinute(false, r, usualMinute);
  const Outcome mirrored = playTheGoldenMinute(true, r, mirroredMinute);
  EXPECT_EQ(usualMinute, r.result);
  EXPECT_EQ(mirroredMinute, r.result);
  EXPECT_EQ(mirrored, usual);
  EXPECT_GE(usual.score, 0);
  EXPECT_GT(usual.served, 5) << "the recording should be a minute of real play";
}

// Every station at the mirror image of its usual place, the customers' seats
// and the counter unchanged.
TEST(LeftHanded, TheStationsAreMirroredAndTheCounterIsNot) {
  const char* stations[] = {"Grill", "GrillLight", "serverPlate-1", "serverPlate-2", "TrashBin", "CoffeeMaker", "CoffeeLight",
                            "SideRequest-01", "SideRequest-04", "Ingredient-01", "Ingredient-10", "CandyController"};
  std::vector<Vec3> usual;
  Vec3 usualCustomer;
  for (bool leftHanded : {false, true}) {
    KitchenLab lab;
    lab.store().setInt("LeftHanded", leftHanded ? 1 : 0);
    lab.open();
    for (size_t i = 0; i < std::size(stations); ++i) {
      const Vec3 at = lab.pos(stations[i]);
      if (!leftHanded) {
        usual.push_back(at);
        continue;
      }
      EXPECT_EQ(at.x, -usual[i].x) << stations[i];
      EXPECT_EQ(at.y, usual[i].y) << stations[i];
      EXPECT_EQ(at.z, usual[i].z) << stations[i];
    }
    const Vec3 customer = lab.seatCustomer(0, {1, 5, 10}).transform().position();
    if (leftHanded) {
      EXPECT_EQ(customer, usualCustomer);
    }
    usualCustomer = customer;
  }
}

struct PlateRun {
  Outcome outcome;
  bool firstCustomerStillWaiting = false;
  float penaltyTextX = 0;
};

// A thumb that lands just below a plate and slides onto it takes the plate
// along (no press on the plate, so no quick delivery), to be let go at `to`.
void slidePlateTo(KitchenLab& lab, const std::string& plate, Vec3 to) {
  const Vec3 home = lab.pos(plate);
  const Vec3 below{home.x, home.y - 0.55f, 0};
  lab.input().touchDown(1, lab.toScreen(below));
  lab.frame();
  const int steps = 12;
  for (int i = 1; i <= steps; ++i) {
    lab.input().touchMove(1, lab.toScreen(lerp(home, to, static_cast<float>(i) / steps)));
    lab.frame();
  }
  lab.input().touchUp(1, lab.toScreen(to));
  lab.frame();
  lab.frames(20);  // the plate rests at home for 0.25 s
}

// Two customers: the one nearer the first plate, seated last, is served her
// burger first, by a drag, and still waits for her lemonade; then the second
// plate is dragged to the other customer, across the kitchen; then her
// lemonade, and a wrong stack binned.
PlateRun dragPlatesToCustomers(bool leftHanded) {
  KitchenLab lab;
  lab.store().setInt("LeftHanded", leftHanded ? 1 : 0);
  lab.open();
  Customer& far = lab.seatCustomer(3, {1, 4, 10});
  Customer& near = lab.seatCustomer(0, {1, 5, 10}, 3);
  Ref<Customer> nearRef(near);
  const Vec3 nearAt = near.transform().position(), farAt = far.transform().position();

  lab.stack(1, {1, 5, 10});
  slidePlateTo(lab, "serverPlate-1", nearAt);
  lab.stack(2, {1, 4, 10});
  slidePlateTo(lab, "serverPlate-2", farAt);
  PlateRun run;
  run.firstCustomerStillWaiting = nearRef.get() && nearRef->productServed() && !nearRef->leaving();
  lab.tap("SideRequest-03");
  lab.frames(30);
  lab.stack(1, {1, 4});
  lab.tap("TrashBin");
  for (const auto& o : lab.scene().objects())
    if (!o->isDestroyed() && o->getComponent<RisingMoneyText>() && o->getComponent<RisingMoneyText>()->text() == "- $15")
      run.penaltyTextX = o->transform().position().x;
  run.outcome = outcomeNow(lab.engine());
  return run;
}

// A customer who has her burger and waits for her drink is not handed a
// plate let go beside somebody else. Before the fix she was, in the usual
// kitchen: her "in reach" stayed set after her own plate's drag, and the
// other plate, never the nearer one to her, did not clear it; she took the
// wrong burger and left angry, and the other customer got nothing.
TEST(LeftHanded, PlatesDraggedToCustomersGoWhereTheyAreLetGoInBothKitchens) {
  const PlateRun usual = dragPlatesToCustomers(false);
  const PlateRun mirrored = dragPlatesToCustomers(true);
  EXPECT_TRUE(usual.firstCustomerStillWaiting);
  EXPECT_EQ(usual.outcome.served, 2);
  EXPECT_EQ(usual.outcome.penalties, 1);
  EXPECT_FALSE(usual.outcome.missedOrder);
  EXPECT_EQ(mirrored.outcome, usual.outcome);
  EXPECT_TRUE(mirrored.firstCustomerStillWaiting);
  // The penalty text rises beside the bin, towards the middle, on either side.
  EXPECT_EQ(mirrored.penaltyTextX, -usual.penaltyTextX);
  EXPECT_LT(std::abs(usual.penaltyTextX), layout::kTrashBin.x);
}

// Every kitchen upgrade's decoration is in full view in both kitchens: no
// station stands in front of it.
TEST(LeftHanded, EveryDecorationIsInFullViewInBothKitchens) {
  for (bool leftHanded : {false, true}) {
    SCOPED_TRACE(leftHanded ? "left-handed" : "usual");
    KitchenLab lab(3);
    lab.store().setString("gameMode", "FREEPLAY");
    lab.store().setInt("LeftHanded", leftHanded ? 1 : 0);
    for (int i = 1; i <= 3; ++i) lab.store().setInt("shopItem-" + std::to_string(i), 1);
    lab.load("Game");
    lab.frames(2);
    auto rectOf = [](const GameObject& o, const SpriteRenderer& r, Vec3& lo, Vec3& hi) {
      const Vec3 p = o.transform().position(), sc = o.transform().lossyScale();
      const Vec3 half{r.size.x * std::abs(sc.x) / 2, r.size.y * std::abs(sc.y) / 2, 0};
      lo = p - half;
      hi = p + half;
    };
    int decorations = 0;
    for (const auto& deco : lab.scene().objects()) {
      if (deco->name.rfind("Deco-", 0) != 0 || !deco->activeInHierarchy()) continue;
      ++decorations;
      auto* dr = deco->getComponent<SpriteRenderer>();
      ASSERT_NE(dr, nullptr);
      Vec3 a, b;
      rectOf(*deco, *dr, a, b);
      for (const auto& other : lab.scene().objects()) {
        auto* r = other->getComponent<SpriteRenderer>();
        if (!r || !r->enabled() || !other->activeInHierarchy() || other.get() == deco.get()) continue;
        if (other->transform().position().z >= deco->transform().position().z) continue;  // behind it
        if (other->tag == "customer" || other->transform().position().y > layout::kCounterTopY + 1) continue;
        Vec3 c, d;
        rectOf(*other, *r, c, d);
        // Touching edges are fine; a real overlap hides part of the decoration.
        const float ox = std::min(b.x, d.x) - std::max(a.x, c.x), oy = std::min(b.y, d.y) - std::max(a.y, c.y);
        EXPECT_FALSE(ox > 0.05f && oy > 0.05f) << other->name << " stands in front of " << deco->name;
      }
    }
    EXPECT_EQ(decorations, 3);
  }
}

}  // namespace
}  // namespace ss::test
