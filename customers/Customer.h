// A customer: draws its order when it is created, walks in to its seat, loses
// patience, accepts plates, drinks and candy, pays and walks out.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "matchmodel/Diner.h"

namespace ss {

class Customer : public ComponentT<Customer>, public Diner {
 public:
  static constexpr const char* kTypeName = "CustomerController";

  // What her scene builder gives her: the kitchen's menu, her tuning, her
  // looks and the parts of her own object.
  struct Settings {
    // ---- the order
    int fixedProduct = 0;          // a product index >= 1 fixes her product; 0 draws one
    int fixedDrink = -1;           // the drink index of a drink-only order; -1 draws one
    float drinkChance = 0.4f;      // she asks for a drink beside her product
    float drinkOnlyChance = 0.2f;  // she asks for a drink and nothing else
    bool showsRecipe = true;       // her bubble shows her product's ingredients
    std::vector<Ref<GameObject>> products;     // templates carrying ProductRecipe
    std::vector<Ref<GameObject>> ingredients;  // ingredient piece templates, id - 1
    std::vector<Ref<GameObject>> drinks;       // drink cup templates, id - 1
    Ref<GameObject> bubble;                    // her request bubble, shown once seated
    Ref<GameObject> productAnchor;             // where the order's pictures stand in it
    std::vector<Ref<GameObject>> ingredientAnchors;  // where the recipe's icons stand, bottom first

    // ---- the visit
    float patience = 30;       // seconds she waits, unless a candy fills it up again
    float walkSpeed = 3;       // world units a second, in and out
    float walkHeight = -0.3f;  // her height while walking, from where she was made
    float bobDivisor = 14;     // her bob while walking is a sine divided by this
    std::vector<Material> moodLooks;  // calm, impatient, paid, angry
    Ref<GameObject> body;
    Ref<GameObject> patienceBar;
    Ref<GameObject> patienceFill;  // scaled to the patience left
    Ref<SpriteRenderer> patienceFillPicture;
    std::vector<Material> patienceLooks;  // plenty, half gone, nearly gone
    audio::ClipPtr paidSfx, wrongSfx, gotSomethingSfx;
    Ref<GameObject> moneyText;  // template of the rising payment
    Ref<GameObject> coins;      // template of the coin burst
    Ref<GameObject> delight;    // template of the celebration over a happy payer
    int tutorialId = 0;         // which of the tutorial's scripted customers (1..4); 0: none
  };
  Settings settings;

  // The last payment, for tests and dumps: product, drink, speed and upgrade parts.
  struct Payment {
    int product = 0, drink = 0, speed = 0, upgrades = 0, total = 0;
  };

  // ---- steps
  void awake() override;
  void update() override;
  void lateUpdate() override;
  void dump(nlohmann::json& out) const override;

  // ---- the visit
  // Straight after she is made: the seat she walks to (its number, and where
  // it stands).
  void takeSeat(int seat, Vec3 at) {
    seat_ = seat;
    seatAt_ = at;
  }
  int seat() const { return seat_; }
  // The match is over: she walks out as she is, on her own sequence, so the
  // walk ends with her.
  void sendAway() { startCoroutine(leave()); }

  // ---- what she is doing, for the players' helpers (the autoplayer) and tests
  // The product (an index into the settings' products) she ordered; -1 none.
  int product() const { return product_; }
  // The drink (1-based id) she asked for, as her bubble shows it; 0 none.
  int drinkWanted() const;
  bool productServed() const { return productServed_; }
  bool leaving() const { return leaving_; }
  // 0 calm, 1 impatient, 2 paid, 3 angry.
  int mood() const { return mood_; }
  const Payment& lastPayment() const { return lastPayment_; }

  // ---- what the stations see (Diner)
  bool wantsStack(const std::vector<int>& stack) const override;
  bool wantsDrink(int drink) const override;
  bool drinkServed() const override { return drinkServed_; }
  bool asksOnlyForDrink() const override { return drinkOnly_; }
  const std::vector<int>& recipe() const override { return recipe_; }
  bool seated() const override { return seated_; }
  bool asksForDrink() const override { return drink_ >= 0 && drinkPicture_; }
  float patienceLeft() const override { return patienceLeft_; }
  bool offerPlate(const std::vector<int>& stack) override;
  void takeStack(const std::vector<int>& stack) override;
  void takeDrink(int drink) override;
  void takeCandy() override;

 private:
  friend struct CustomerProbe;  // tests set up a visit's state directly

  // ---- the order
  void drawOrder();
  void keepToTheLevelsMenu();
  void copyRecipe(const GameObject* productTmpl);
  void fillBubble(GameObject* productTmpl);
  void arrangeReadableBubble();
  // ---- the visit
  Task walkToSeat();
  Task drainPatience();
  void showMood();
  void tintPatienceBar();
  void refillPatience();
  // ---- deliveries and payment
  void productIsRight();
  void sendAwayUnpaid();
  Task blink();
  Payment bill();
  // The bought upgrades' share of a payment, each by name ("+$4 fern").
  std::string upgradesNote() const;
  void pay();
  Task showDelight();
  Task leave();
  // Pops the object's width from `in` to `out`, then folds it away.
  Task animate(Ref<GameObject> go, float in, float out);
  void playSfx(const audio::ClipPtr& sfx);
  // The reach of her nearest plate while it is carried, measured after the
  // frame's moves; it ends with the carry.
  void followCarriedPlate();
  bool withinReach(const GameObject& plate) const;
  void showPlateInReach(bool inReach);
  void tintBody(Color c);

  // ---- her order, drawn when she is made
  std::string name_;
  int product_ = 0;   // index into settings.products; -1 none
  int drink_ = -1;    // index into settings.drinks; -1 none
  bool drinkOnly_ = false;
  std::vector<int> recipe_;  // her product's ingredient ids, bottom first
  Ref<GameObject> productPicture_, drinkPicture_;
  std::vector<Ref<GameObject>> recipeIcons_;
  // ---- her visit
  bool productServed_ = false;  // (a drink-only order has none to serve)
  bool drinkServed_ = false;
  float patienceLeft_ = 30;
  double madeAt_ = 0;  // game time she was made, for the speed bonus
  Vec3 madeAtPosition_;
  float bobPhase_ = 0;
  bool seated_ = false;
  bool drainDue_ = false;  // seated this frame: the patience drain starts at her next step
  bool leaving_ = false;
  int mood_ = 0;
  Payment lastPayment_;
  int seat_ = 0;
  Vec3 seatAt_;
  std::vector<Ref<GameObject>> plates_;  // the serving plates, found at creation
  std::vector<float> plateDistances_;    // this frame's, one per plate
  Ref<GameObject> nearestPlate_;
  bool plateInReach_ = false;
};

}  // namespace ss
