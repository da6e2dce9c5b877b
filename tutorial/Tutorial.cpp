// The tutorial's step machine: each step waits its delay, then points at a
// station with the finger and the highlight, or shows the text panel.
#include "tutorial/Tutorial.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "kitchen/ServingPlate.h"
#include "matchmodel/MatchState.h"
#include "station/ProcessingStation.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

enum class StepKind { Pointer, Text, FingerOnly, Finish };

using Ask = TutorialAsk;
using events::Spot;

constexpr int kLastStep = 17;

struct StepInfo {
  StepKind kind;
  const char* target;       // pointer steps
  const char* fingerState;  // pointer and finger-only steps
  const char* text;         // text steps whose text the code sets
  Ask ask;
  int ingredient = 0;       // for Ask::TakeIngredient
};

// ---------------------------------------------------------------- the step table
// Everything that knows a step by its number is in this section: what each step
// shows and asks, which match event moves it on, and which scripted customer
// it brings in.

// Step 14 plays the finger state of number 13, as the scene's animator names it.
constexpr StepInfo kSteps[kLastStep + 1] = {
    {StepKind::Pointer, "Ingredient-01", "Finger_Step-0", nullptr, Ask::TakeIngredient, 1},
    {StepKind::Pointer, "Ingredient-02", "Finger_Step-1", nullptr, Ask::GrillPatty},
    {StepKind::Pointer, "Ingredient-Type-02", "Finger_Step-2", nullptr, Ask::PlateCookedPatty},
    {StepKind::Pointer, "Ingredient-05", "Finger_Step-3", nullptr, Ask::TakeIngredient, 5},
    {StepKind::Pointer, "Ingredient-04", "Finger_Step-4", nullptr, Ask::TakeIngredient, 4},
    {StepKind::Pointer, "Ingredient-10", "Finger_Step-5", nullptr, Ask::TakeIngredient, 10},
    {StepKind::Pointer, "serverPlate-1", "Finger_Step-6", nullptr, Ask::HandOverPlate},
    {StepKind::Pointer, "SideRequest-04", "Finger_Step-7", nullptr, Ask::BrewCoffee},
    {StepKind::Pointer, "CoffeeMakerTutorialDummy", "Finger_Step-8", nullptr, Ask::ServeCoffee},
    {StepKind::Text, nullptr, nullptr, nullptr, Ask::ReadPanel},
    {StepKind::Pointer, "CandyController", "Finger_Step-10", nullptr, Ask::GiveCandy},
    {StepKind::Pointer, "SideRequest-03", "Finger_Step-11", nullptr, Ask::GiveColdDrink},
    {StepKind::Pointer, "Ingredient-05", "Finger_Step-12", nullptr, Ask::TakeIngredient, 5},
    {StepKind::Text, nullptr, nullptr, phrase("If you make a mistake, bin the order for a penalty"), Ask::ReadPanel},
    {StepKind::Pointer, "TrashBin", "Finger_Step-13", nullptr, Ask::BinPlate},
    {StepKind::Text, nullptr, nullptr, phrase("tap and hold on the order to check ingredients"), Ask::ReadPanel},
    {StepKind::FingerOnly, nullptr, "Finger_Step-16", nullptr, Ask::InspectOrder},
    {StepKind::Finish, nullptr, nullptr, nullptr, Ask::Nothing},
};

// A piece landing where the step asks for it: on to `next` after `delay`.
struct PieceStep {
  int step, ingredient;
  Spot spot;
  bool cooked;
  int next;
  float delay;
};
constexpr PieceStep kPieceSteps[] = {
    {0, 1, Spot::Plate, false, 1, 1},  {1, 2, Spot::Grill, false, 2, 4}, {2, 2, Spot::Plate, true, 3, 1},
    {3, 5, Spot::Plate, false, 4, 1},  {4, 4, Spot::Plate, false, 5, 1}, {5, 10, Spot::Plate, false, 6, 1},
    {12, 5, Spot::Plate, false, 13, 1},
};

// The other events that finish a step. A customer release lets the next
// scripted customer in after `delay` and leaves the step as it is.
struct EventStep {
  int step;
  int next;  // -1: release the next customer instead
  float delay;
};
constexpr EventStep kServeFirstPlate{6, -1, 5};       // the first plate handed over or dragged to its customer
constexpr EventStep kCoffeeIntoMaker{7, 8, 5.5f};
constexpr EventStep kCoffeeServed{8, -1, 5};
constexpr EventStep kCandyGiven{10, 11, 1};
constexpr EventStep kColdDrinkGiven{11, -1, 4};
constexpr EventStep kPlateBinned{14, 15, 1};
constexpr EventStep kOrderInspected{16, 17, 2};
constexpr int kCoffee = 4, kLemonade = 3;
constexpr const char* kFirstPlate = "serverPlate-1";
constexpr const char* kSecondPlate = "serverPlate-2";

// The customer round (1-4) a step belongs to: the scripted customer it needs
// until the step lets the next one in; 0 once the script is done.
int roundOf(int step) {
  if (step < 0) return 0;
  if (step <= 6) return 1;
  if (step <= 8) return 2;
  if (step <= 11) return 3;
  if (step <= 16) return 4;
  return 0;
}

// The step a scripted customer (1-4) starts when it sits down.
constexpr int kStepOnSeat[] = {0, 7, 9, 12};

// The text panels' next button moves these steps on.
struct PanelStep {
  int step, next;
};
constexpr PanelStep kPanelSteps[] = {{9, 10}, {13, 14}, {15, 16}};

// Which scripted customer (0-3) comes in during a step.
struct CustomerStep {
  int step, customer;
};
constexpr CustomerStep kCustomerSteps[] = {{0, 0}, {6, 1}, {8, 2}, {11, 3}};

SpriteRenderer* planeRenderer(const Ref<GameObject>& plane) {
  GameObject* p = plane.get();
  return p ? p->getComponentInChildren<SpriteRenderer>() : nullptr;
}

}  // namespace

void Tutorial::awake() {
  resetScript();
  listen();
}

// ---------------------------------------------------------------- what moves it on

void Tutorial::advance(int next, float delay) {
  showHelpers(false, false);
  goToStep(next, delay);
}

void Tutorial::listen() {
  MatchEvents* channel = scene().service<MatchEvents>();
  if (!channel) return;
  // The script moves on only in a tutorial match, and only from the step that asked.
  auto at = [this](const EventStep& s) { return match(*this).tutorial && match(*this).tutorialStep == s.step; };
  auto finish = [this](const EventStep& s) {
    if (s.next >= 0) {
      advance(s.next, s.delay);
    } else {
      showHelpers(false, false);
      releaseNextCustomer(s.delay);
    }
  };
  listening_.push_back(channel->on<events::PieceLanded>([this](const events::PieceLanded& e) {
    if (!match(*this).tutorial) return;
    for (const PieceStep& p : kPieceSteps)
      if (p.step == match(*this).tutorialStep && p.ingredient == e.ingredient && p.spot == e.spot && p.cooked == e.cooked) {
        advance(p.next, p.delay);
        return;
      }
  }));
  // The burger may have been built and served on either plate: both count.
  auto onFirstPlate = [at, finish](const std::string& plate) {
    if ((plate == kFirstPlate || plate == kSecondPlate) && at(kServeFirstPlate)) finish(kServeFirstPlate);
  };
  listening_.push_back(channel->on<events::PlateServed>([onFirstPlate](const events::PlateServed& e) { onFirstPlate(e.plate); }));
  listening_.push_back(channel->on<events::HandOverAsked>([onFirstPlate](const events::HandOverAsked& e) { onFirstPlate(e.plate); }));
  listening_.push_back(channel->on<events::DrinkIntoMaker>([at, finish](const events::DrinkIntoMaker& e) {
    if (e.drink == kCoffee && at(kCoffeeIntoMaker)) finish(kCoffeeIntoMaker);
  }));
  listening_.push_back(channel->on<events::DrinkGiven>([at, finish](const events::DrinkGiven& e) {
    if (e.brewed && e.drink == kCoffee && at(kCoffeeServed)) finish(kCoffeeServed);
    if (!e.brewed && e.drink == kLemonade && at(kColdDrinkGiven)) finish(kColdDrinkGiven);
  }));
  listening_.push_back(channel->on<events::CandyGiven>([at, finish](const events::CandyGiven&) {
    if (at(kCandyGiven)) finish(kCandyGiven);
  }));
  listening_.push_back(channel->on<events::ItemBinned>([at, finish](const events::ItemBinned& e) {
    if (e.what == events::Binned::Plate && at(kPlateBinned)) finish(kPlateBinned);
  }));
  listening_.push_back(channel->on<events::OrderInspected>([at, finish](const events::OrderInspected&) {
    if (at(kOrderInspected)) finish(kOrderInspected);
  }));
  listening_.push_back(channel->on<events::CustomerSeated>([this](const events::CustomerSeated& e) {
    if (!match(*this).tutorial || e.scripted < 1 || e.scripted > 4) return;
    // A customer who came again (the first one left unserved) finds its step
    // already showing, or passed: the script is not sent back.
    const int step = kStepOnSeat[e.scripted - 1], now = match(*this).tutorialStep;
    if (step > now || (step == 0 && now == 0)) goToStep(step, 1);
  }));
}

int Tutorial::scriptedCustomerDue(const MatchState& m) {
  for (const CustomerStep& c : kCustomerSteps)
    if (c.step == m.tutorialStep) return c.customer;
  return -1;
}

TutorialAsk Tutorial::currentAsk(const MatchState& m) {
  return m.tutorialStep >= 0 && m.tutorialStep <= kLastStep ? kSteps[m.tutorialStep].ask : Ask::Nothing;
}

int Tutorial::askedIngredient(const MatchState& m) {
  return m.tutorialStep >= 0 && m.tutorialStep <= kLastStep ? kSteps[m.tutorialStep].ingredient : 0;
}

void Tutorial::resetScript() {
  match(*this).tutorialStep = 0;
  match(*this).tutorialFinished = false;
  if (GameObject* plane = settings.highlight.get()) plane->setActive(true);
  if (SpriteRenderer* r = planeRenderer(settings.highlight)) r->setEnabled(false);
  if (GameObject* f = settings.finger.get()) f->setActive(false);
  if (GameObject* panel = settings.textPanel.get()) panel->setActive(false);
  fingerState_.clear();
  shownStep_ = -1;
  shownTarget_.clear();
  releasedRound_ = 0;
  match(*this).scriptedCustomerNeeded = 0;
}

void Tutorial::start() {
  if (!match(*this).tutorial) gameObject().setActive(false);
}

void Tutorial::goToStep(int step, float delay) {
  match(*this).tutorialStep = step;
  refreshCustomerNeeded();
  if (step >= 0 && step <= kLastStep) startCoroutine(runStep(step, delay));
}

void Tutorial::refreshCustomerNeeded() {
  const int round = roundOf(match(*this).tutorialStep);
  match(*this).scriptedCustomerNeeded = round == releasedRound_ ? 0 : round;
}

// ---------------------------------------------------------------- a way forward

namespace {

struct KitchenLook {
  int capacity = 0;
  ServingPlate* plates[2] = {nullptr, nullptr};
  ProcessingStation* grill = nullptr;
  ProcessingStation* coffee = nullptr;

  bool plateWithRoom() const {
    for (ServingPlate* p : plates)
      if (p && p->stackHeight() < capacity) return true;
    return false;
  }
  bool plateWithPieces() const {
    for (ServingPlate* p : plates)
      if (p && p->stackHeight() > 0) return true;
    return false;
  }
};

KitchenLook lookRound(Scene& s) {
  KitchenLook k;
  k.capacity = MatchState::of(s.engine()).plateCapacity;
  auto plate = [&s](const char* name) -> ServingPlate* {
    GameObject* o = s.find(name);
    return o ? o->getComponent<ServingPlate>() : nullptr;
  };
  k.plates[0] = plate(kFirstPlate);
  k.plates[1] = plate(kSecondPlate);
  auto station = [&s](const char* tag) -> ProcessingStation* {
    GameObject* o = s.findWithTag(tag);
    return o ? o->getComponent<ProcessingStation>() : nullptr;
  };
  k.grill = station("grill");
  k.coffee = station("coffeeMaker");
  return k;
}

// Where the script goes when the player did a step's move another way (the
// patty is on the grill already, the coffee in the maker), or undid what it
// needs (the burger went into the bin before it was served, its customer not
// yet let go): on, or back to the burger's first piece.
struct Jump {
  int next;
  float delay;
};

std::optional<Jump> jumpFor(int step, bool customerReleased, const KitchenLook& k, const MatchState& m) {
  if (step == 1 && k.grill && !k.grill->free()) return Jump{2, k.grill->working() ? 4.f : 1.f};
  if (step == kCoffeeIntoMaker.step && k.coffee && !k.coffee->free())
    return Jump{kCoffeeIntoMaker.next, k.coffee->working() ? kCoffeeIntoMaker.delay : 1.f};
  if (step == kServeFirstPlate.step && !customerReleased && !k.plateWithPieces() && !m.itemInHand) return Jump{0, 1};
  return std::nullopt;
}

// What the finger points at for a pointer step: the step's own move, or, while
// the kitchen stands in its way, the move that clears the way.
struct Prompt {
  const char* target;
  const char* finger;
  Ask ask;
  int ingredient;
};

Prompt promptFor(const StepInfo& own, const KitchenLook& k, const MatchState& m) {
  const bool pieceStep = own.ask == Ask::TakeIngredient || own.ask == Ask::PlateCookedPatty;
  // Both plates full: bin one first.
  if (pieceStep && !k.plateWithRoom()) return {"TrashBin", "Finger_Step-13", Ask::BinPlate, 0};
  // No patty on the grill or in the hand to plate: grill one.
  if (own.ask == Ask::PlateCookedPatty && k.grill && k.grill->free() && !m.itemInHand)
    return {"Ingredient-02", "Finger_Step-1", Ask::GrillPatty, own.ingredient};
  // The burger was built on the second plate: serve it from there.
  if (own.ask == Ask::HandOverPlate && k.plates[0] && k.plates[0]->stackHeight() == 0 && k.plates[1] && k.plates[1]->stackHeight() > 0)
    return {kSecondPlate, "Finger_Plate-2", own.ask, own.ingredient};
  // No coffee in the maker or in the hand to serve: brew one.
  if (own.ask == Ask::ServeCoffee && k.coffee && k.coffee->free() && !m.drinkInHand)
    return {"SideRequest-04", "Finger_Step-7", Ask::BrewCoffee, own.ingredient};
  // Nothing on the plates to bin: put a piece on one.
  if (own.ask == Ask::BinPlate && !k.plateWithPieces() && !m.itemInHand) return {"Ingredient-05", "Finger_Step-12", Ask::TakeIngredient, 5};
  return {own.target, own.fingerState, own.ask, own.ingredient};
}

}  // namespace

GameObject* Tutorial::platePointedAt() const {
  GameObject* first = engine().scene().find(kFirstPlate);
  GameObject* second = engine().scene().find(kSecondPlate);
  const int capacity = match(*this).plateCapacity;
  auto roomy = [capacity](GameObject* o) {
    auto* p = o ? o->getComponent<ServingPlate>() : nullptr;
    return p && p->stackHeight() < capacity;
  };
  if (!roomy(first) && roomy(second)) return second;
  return first;
}

void Tutorial::update() {
  if (!match(*this).tutorial || match(*this).finished) return;
  keepAWayForward();
}

void Tutorial::keepAWayForward() {
  MatchState& m = match(*this);
  const int step = m.tutorialStep;
  if (step < 0 || step > kLastStep) return;
  const KitchenLook k = lookRound(engine().scene());
  if (const std::optional<Jump> j = jumpFor(step, releasedRound_ == roundOf(step), k, m)) {
    advance(j->next, j->delay);
    return;
  }

  // Once the step has let the next customer in, its pointer stays hidden.
  if (shownStep_ != step || kSteps[step].kind != StepKind::Pointer || releasedRound_ == roundOf(step)) return;
  const Prompt p = promptFor(kSteps[step], k, m);
  shownAsk_ = p.ask;
  shownIngredient_ = p.ingredient;
  if (shownTarget_ != p.target || fingerState_ != p.finger) showPrompt(p.target, p.finger);
}


// Points the highlight and the finger at `target`, once it is there.
void Tutorial::showPrompt(const char* target, const char* finger) {
  GameObject* dest = engine().scene().find(target);
  if (!dest) return;
  if (SpriteRenderer* r = planeRenderer(settings.highlight)) r->setEnabled(true);
  if (GameObject* f = settings.finger.get()) f->setActive(true);
  moveHighlightTo(dest);
  shownTarget_ = target;
  fingerState_ = finger;
}

TutorialAsk Tutorial::promptAsk() const {
  const int step = match(*this).tutorialStep;
  if (step < 0 || step > kLastStep) return Ask::Nothing;
  return shownStep_ == step && kSteps[step].kind == StepKind::Pointer ? shownAsk_ : kSteps[step].ask;
}

int Tutorial::promptIngredient() const {
  const int step = match(*this).tutorialStep;
  if (step < 0 || step > kLastStep) return 0;
  return shownStep_ == step && kSteps[step].kind == StepKind::Pointer ? shownIngredient_ : kSteps[step].ingredient;
}

Task Tutorial::runStep(int step, float delay) {
  co_await waitSeconds(delay);
  const StepInfo& info = kSteps[step];
  switch (info.kind) {
    case StepKind::Pointer: {
      if (SpriteRenderer* r = planeRenderer(settings.highlight)) r->setEnabled(true);
      if (GameObject* f = settings.finger.get()) f->setActive(true);
      shownStep_ = step;
      shownAsk_ = info.ask;
      shownIngredient_ = info.ingredient;
      shownTarget_.clear();
      if (GameObject* target = engine().scene().find(info.target)) {
        moveHighlightTo(target);
        fingerState_ = info.fingerState;
        shownTarget_ = info.target;
      }
      break;
    }
    case StepKind::Text: {
      GameObject* panel = settings.textPanel.get();
      if (panel) panel->setActive(true);
      if (info.text) {
        if (UiText* label = settings.description.get()) label->text = tr(info.text);
      } else if (panel && engine().device().modelName().find("iPad") == std::string::npos) {
        const double ratio = static_cast<double>(engine().screenHeight()) / static_cast<double>(engine().screenWidth());
        if (roundHalfEven(ratio * 100.0) / 100.0 > 2.0) panel->transform().setLocalScale({0.875f, 1, 1});
      }
      break;
    }
    case StepKind::FingerOnly:
      if (GameObject* plane = settings.highlight.get()) plane->setActive(false);
      if (GameObject* f = settings.finger.get()) f->setActive(true);
      fingerState_ = info.fingerState;
      break;
    case StepKind::Finish:
      startCoroutine(finishAfterWait());
      break;
  }
}

void Tutorial::showHelpers(bool highlight, bool withFinger) {
  if (SpriteRenderer* r = planeRenderer(settings.highlight)) r->setEnabled(highlight);
  if (GameObject* f = settings.finger.get()) f->setActive(withFinger);
}

void Tutorial::moveHighlightTo(GameObject* dest) {
  GameObject* plane = settings.highlight.get();
  if (!plane || !dest) return;
  const Vec3 d = dest->transform().position();
  const float z = plane->transform().position().z;
  plane->transform().setLocalPosition({d.x, d.y, z});
}

void Tutorial::onPanelNext() {
  if (GameObject* panel = settings.textPanel.get()) panel->setActive(false);
  showHelpers(false, false);
  for (const PanelStep& p : kPanelSteps)
    if (p.step == match(*this).tutorialStep) {
      goToStep(p.next, 1);
      break;
    }
}

void Tutorial::releaseNextCustomer(float seconds) { startCoroutine(releaseCustomerAfter(seconds)); }

// Each release moves the script on to the next customer: whoever walked out
// before it is not brought back.
Task Tutorial::releaseCustomerAfter(float seconds) {
  releasedRound_ = roundOf(match(*this).tutorialStep);
  refreshCustomerNeeded();
  match(*this).scriptedCustomerToReplace = 0;
  co_await waitSeconds(seconds);
  match(*this).scriptedCustomerPresent = false;
}

Task Tutorial::finishAfterWait() {
  co_await waitSeconds(3);
  match(*this).tutorialFinished = true;
}

void Tutorial::dump(nlohmann::json& out) const {
  out["fingerState"] = fingerState_;
  const GameObject* f = settings.finger.get();
  out["fingerShown"] = f && f->activeSelf();
  const GameObject* panel = settings.textPanel.get();
  out["textPanelShown"] = panel && panel->activeSelf();
  if (const UiText* d = settings.description.get()) out["tutorialDescription"] = d->text;
  const SpriteRenderer* r = planeRenderer(settings.highlight);
  out["planeShown"] = settings.highlight.get() && settings.highlight.get()->activeSelf() && r && r->enabled();
}

}  // namespace ss
