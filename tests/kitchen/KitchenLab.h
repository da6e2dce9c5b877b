// The real Game scene for kitchen and drink tests: a tournament match started
// through the harness, optionally with the match's own customer spawning
// stopped so that a test places the customers it needs, and helpers that
// move the pointer the way a finger would.
#pragma once

#include <string>
#include <vector>

#include "customers/Customer.h"
#include "drinks/DrinkStations.h"
#include "kitchen/KitchenStations.h"
#include "kitchen/OrderInspection.h"
#include "kitchen/ServingPlate.h"
#include "kitchen/TrashBin.h"
#include "match/KitchenMatch.h"
#include "matchmodel/KitchenLayout.h"
#include "matchmodel/MatchState.h"
#include "matchmodel/SceneParts.h"
#include "screenkit/Effects.h"
#include "tests/customers/CustomerProbe.h"
#include "tests/support/GameHarness.h"

namespace ss::test {

class KitchenLab : public GameHarness {
 public:
  explicit KitchenLab(uint64_t seed = 1) : GameHarness(seed) {
    store().setString("gameMode", "CHALLENGE");
  }

  // Loads the kitchen and runs the start countdown. Without `spawning` the
  // match controller is switched off once the kitchen is open: no clock, no
  // customers of its own, no end.
  void open(bool spawning = false) {
    load("Game");
    until([this] { return match().started; }, 6);
    if (!spawning) controller().setEnabled(false);
  }

  KitchenMatch& controller() { return *scene().findWithTag("GameController")->getComponent<KitchenMatch>(); }
  GameObject& obj(const std::string& name) { return *scene().find(name); }
  ServingPlate& plate(int i) { return *obj(i == 1 ? "serverPlate-1" : "serverPlate-2").getComponent<ServingPlate>(); }
  ProcessingStation& grill() { return *scene().findWithTag("grill")->getComponent<ProcessingStation>(); }
  TrashBin& bin() { return *obj("TrashBin").getComponent<TrashBin>(); }
  ProcessingStation& coffeeMaker() { return *scene().findWithTag("coffeeMaker")->getComponent<ProcessingStation>(); }

  // A customer of the first regular template, already at its seat, wanting
  // exactly what the test says.
  Customer& seatCustomer(int seat, std::vector<int> recipe, int drink = 0, float patience = 30) {
    auto& tmpl = *controller().settings.customers.front().get();
    auto& cc = *controller().seatCustomer(tmpl, seat, layout::kSeats[static_cast<size_t>(seat)].x);
    setOrder(cc, std::move(recipe), drink);
    CustomerProbe::patienceLeft(cc) = patience;
    frame();  // reaches its seat
    CustomerProbe::patienceLeft(cc) = patience;
    return cc;
  }

  void setOrder(Customer& cc, std::vector<int> recipe, int drink) {
    CustomerProbe::recipe(cc) = recipe;
    CustomerProbe::drinkOnly(cc) = recipe.empty();
    CustomerProbe::productServed(cc) = recipe.empty();
    if (drink > 0) {
      GameObject* pic = CustomerProbe::drinkPicture(cc).get();
      if (!pic) {
        pic = &scene().instantiate(*drinkTemplate(drink), cc.gameObject().transform().position(), Vec3{0, 180, 0},
                                   cc.settings.bubble.get());
        pic->getComponent<CarriedItem>()->setEnabled(false);
        CustomerProbe::drinkPicture(cc) = pic;
      }
      pic->getComponent<CarriedItem>()->settings.itemId = drink;
      CustomerProbe::drink(cc) = drink - 1;
    } else {
      CustomerProbe::drink(cc) = -1;
    }
  }

  GameObject* drinkTemplate(int id) {
    auto* cc = controller().settings.customers.front().get()->getComponent<Customer>();
    return cc->settings.drinks[static_cast<size_t>(id - 1)].get();
  }

  // ---- finger gestures
  // Presses a station and drags what it gives to `to` (a world point for the
  // held item: the finger stays offsetY below it), releasing there.
  void dragItemTo(const std::string& from, Vec3 itemAt, float offsetY = 0.55f) {
    drag(from, itemAt - Vec3{0, offsetY, 0});
  }
  // Presses a station and carries what it gives until the held item is at
  // `itemAt`, without letting go.
  void carry(const std::string& from, Vec3 itemAt, float offsetY = 0.55f, int steps = 12) {
    Vec2 a = screenPointOf(from);
    Vec2 b = toScreen(itemAt - Vec3{0, offsetY, 0});
    downAt(a);
    frame();
    for (int i = 1; i <= steps; ++i) {
      moveTo(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
  }
  // A frame with an input record made elsewhere (a replay).
  void frameWith(const InputState& in) {
    engine().frame(kDt, in, false);
    TournamentService::of(engine()).pump();
  }
  void release() {
    up();
    frame();
  }
  Vec3 pos(const std::string& name) { return obj(name).transform().position(); }
  // Finger down on a world point, moved in steps to another, lifted there.
  void dragWorld(Vec3 a, Vec3 b, int steps = 12) {
    downWorld(a);
    frame();
    for (int i = 1; i <= steps; ++i) {
      moveWorld(lerp(a, b, static_cast<float>(i) / static_cast<float>(steps)));
      frame();
    }
    up();
    frame();
  }
  // A tap that lasts a few frames, as a real finger's does.
  void tap(const std::string& name, int frames = 4) {
    downAt(screenPointOf(name));
    frame();
    this->frames(frames - 1);
    up();
    frame();
  }
  void tapWorld(Vec3 w, int frames = 4) {
    downWorld(w);
    frame();
    this->frames(frames - 1);
    up();
    frame();
  }

  // Builds a stack on a plate straight from the dispensers (ready pieces only).
  void stack(int plateNo, const std::vector<int>& ids) {
    Vec3 at = obj(plateNo == 1 ? "serverPlate-1" : "serverPlate-2").transform().position();
    for (int id : ids) {
      char name[32];
      std::snprintf(name, sizeof name, "Ingredient-%02d", id);
      dragItemTo(name, at);
      frames(16);  // the dispenser re-arms after 0.25 s
    }
  }

  int count(const std::string& tag) { return static_cast<int>(scene().findAllWithTag(tag).size()); }
  std::vector<std::string> moneyTexts() {
    std::vector<std::string> out;
    for (const auto& o : scene().objects())
      if (!o->isDestroyed())
        if (auto* t = o->getComponent<RisingMoneyText>()) out.push_back(t->text());
    return out;
  }
};

}  // namespace ss::test
