// A customer: draws its order when it is created, walks in to its seat, loses
// patience, accepts plates, drinks and candy, pays and walks out.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "state/Diner.h"

namespace ss {

class CustomerController : public ComponentT<CustomerController>, public Diner {
 public:
  static constexpr const char* kTypeName = "CustomerController";

  // ---- the order
  int customerNeeds = 0;            // product index; >= 1 on a template fixes it
  int customerSidereqNeeds = -1;    // drink index for a drink-only customer; -1 draws one
  float askingSideRequestChance = 0.4f;
  float sideReqWithNoMainOrderChance = 0.2f;
  bool showProductIngredientHelpers = true;
  std::vector<Ref<GameObject>> availableProducts;     // templates carrying ProductManager
  std::vector<Ref<GameObject>> availableIngredients;  // ingredient piece templates, id - 1
  std::vector<Ref<GameObject>> availableSideReqs;     // drink cup templates, id - 1
  Ref<GameObject> positionDummy;
  std::vector<Ref<GameObject>> helperIngredientDummies;
  Ref<GameObject> requestBubble;
  std::string customerName;
  int customerSideReq = -1;
  bool isOnlyAskingForDrink = false;
  bool mainOrderIsFulfilled = false;
  int productIngredients = 0;
  std::vector<int> productIngredientsIDs;
  Ref<GameObject> productImage;
  Ref<GameObject> sideReq;
  std::vector<Ref<GameObject>> helperIngredients;

  // ---- the visit
  float customerPatience = 30;
  float currentCustomerPatience = 30;
  float customerMoveSpeed = 3;
  float clientOffsetY = -0.3f;
  float ySineDivision = 14;
  float timeVariance = 0;
  Vec3 startingPosition;
  bool isOnSeat = false;
  bool patienceBarSliderFlag = false;
  bool isLeaving = false;
  int moodIndex = 0;  // 0 calm, 1 impatient, 2 paid, 3 angry
  std::vector<Material> customerMoods;  // four looks
  Ref<GameObject> customerBody;
  Ref<GameObject> patienceBarMain;
  Ref<GameObject> patienceBarFgPivot;
  Ref<SpriteRenderer> patienceBarBody;
  std::vector<Material> availablePatienceBarColors;  // three looks
  bool sideRequestIsFulfilled = false;
  double creationTime = 0;
  audio::ClipPtr orderIsOkSfx, orderIsNotOkSfx, receivedSomethingGoodSfx;
  Ref<GameObject> money3dText;  // template
  Ref<GameObject> coinsGfx;     // template
  Ref<GameObject> visualGfx;    // template
  int tutorialCustomerID = 0;

  // ---- steps
  void awake() override;
  void update() override;
  void lateUpdate() override;
  void dump(nlohmann::json& out) const override;

  // ---- operations
  // Straight after she is made: the seat she walks to (its number, and where
  // it stands).
  void takeSeat(int seat, Vec3 at) {
    seat_ = seat;
    seatAt_ = at;
  }
  int seat() const { return seat_; }
  void drawOrder();
  void keepToTheLevelsMenu();
  Task goToSeat();
  Task patienceBar();
  void updateCustomerMood();
  void tintPatienceBar();
  void fillCustomerPatience();
  bool acceptsStack(const std::vector<int>& stack) const;
  bool acceptsDrink(int drink) const;
  void receiveOrder(const std::vector<int>& stack);
  void orderIsCorrect();
  void orderIsWrong();
  void receiveSideRequest(int id);
  Task blink();
  void receiveCandy();
  void settle();
  Task showDelight();
  // The match is over: she walks out as she is, on her own sequence, so the
  // walk ends with her.
  void sendAway() { startCoroutine(leave()); }
  void playSfx(const audio::ClipPtr& sfx);

  // ---- what the stations see (Diner)
  bool wantsStack(const std::vector<int>& stack) const override { return acceptsStack(stack); }
  bool wantsDrink(int drink) const override { return acceptsDrink(drink); }
  bool drinkServed() const override { return sideRequestIsFulfilled; }
  bool asksOnlyForDrink() const override { return isOnlyAskingForDrink; }
  const std::vector<int>& recipe() const override { return productIngredientsIDs; }
  bool seated() const override { return isOnSeat; }
  bool asksForDrink() const override { return customerSideReq >= 0 && sideReq; }
  float patienceLeft() const override { return currentCustomerPatience; }
  bool offerPlate(const std::vector<int>& stack) override;
  void takeStack(const std::vector<int>& stack) override { receiveOrder(stack); }
  void takeDrink(int drink) override { receiveSideRequest(drink); }
  void takeCandy() override { receiveCandy(); }

  // The last payment, for tests and dumps: product, drink, speed and upgrade parts.
  struct Payment {
    int product = 0, drink = 0, speed = 0, upgrades = 0, total = 0;
  };
  Payment lastPayment;

 private:
  void arrangeReadableBubble();
  Task leave();
  // Pops the object's width from `in` to `out`, then folds it away.
  Task animate(Ref<GameObject> go, float in, float out);
  // The reach of her nearest plate while it is carried, measured after the
  // frame's moves; it ends with the carry.
  void followCarriedPlate();
  bool withinReach(const GameObject& plate) const;
  void showPlateInReach(bool inReach);
  void tintBody(Color c);

  int seat_ = 0;
  Vec3 seatAt_;
  std::vector<Ref<GameObject>> plates_;  // the serving plates, found at creation
  std::vector<float> plateDistances_;    // this frame's, one per plate
  Ref<GameObject> nearestPlate_;
  bool plateInReach_ = false;
};

}  // namespace ss
