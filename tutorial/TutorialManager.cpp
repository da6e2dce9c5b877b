// The tutorial's step machine: each step waits its delay, then points at a
// station with the finger and the highlight, or shows the text panel.
#include "tutorial/TutorialManager.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/Renderer.h"
#include "match/MainGameController.h"

namespace ss {

namespace {

// runStep branches on this: Pointer shows finger and highlight at a station, Text opens the panel,
// FingerOnly hides the highlight and keeps the finger, Finish starts the closing wait.
enum class StepKind { Pointer, Text, FingerOnly, Finish };

// Fields a kind does not use stay null. A Text step may also leave `text` null: runStep then keeps
// the label's wording and considers narrowing the panel instead.
struct StepInfo {
  StepKind kind;
  const char* target;       // pointer steps
  const char* fingerState;  // pointer and finger-only steps
  const char* text;         // text steps whose text the code sets
};

// Step 14 plays the finger state of number 13, as the scene's animator names it.
constexpr StepInfo kSteps[18] = {
    {StepKind::Pointer, "Ingredient-01", "Finger_Step-0", nullptr},
    {StepKind::Pointer, "Ingredient-02", "Finger_Step-1", nullptr},
    {StepKind::Pointer, "Ingredient-Type-02", "Finger_Step-2", nullptr},
    {StepKind::Pointer, "Ingredient-05", "Finger_Step-3", nullptr},
    {StepKind::Pointer, "Ingredient-04", "Finger_Step-4", nullptr},
    {StepKind::Pointer, "Ingredient-10", "Finger_Step-5", nullptr},
    {StepKind::Pointer, "serverPlate-1", "Finger_Step-6", nullptr},
    {StepKind::Pointer, "SideRequest-04", "Finger_Step-7", nullptr},
    {StepKind::Pointer, "CoffeeMakerTutorialDummy", "Finger_Step-8", nullptr},
    {StepKind::Text, nullptr, nullptr, nullptr},
    {StepKind::Pointer, "CandyController", "Finger_Step-10", nullptr},
    {StepKind::Pointer, "SideRequest-03", "Finger_Step-11", nullptr},
    {StepKind::Pointer, "Ingredient-05", "Finger_Step-12", nullptr},
    {StepKind::Text, nullptr, nullptr, "If you make a mistake, bin the order for a penalty"},
    {StepKind::Pointer, "TrashBin", "Finger_Step-13", nullptr},
    {StepKind::Text, nullptr, nullptr, "tap and hold on the order to check ingredients"},
    {StepKind::FingerOnly, nullptr, "Finger_Step-16", nullptr},
    {StepKind::Finish, nullptr, nullptr, nullptr},
};

// Looked up afresh on each call. The result is null when the plane is gone or has no sprite
// renderer below it, so callers test it before use.
SpriteRenderer* planeRenderer(const Ref<GameObject>& plane) {
  GameObject* p = plane.get();
  return p ? p->getComponentInChildren<SpriteRenderer>() : nullptr;
}

}  // namespace

void TutorialManager::awake() {
  instance = this;
  TutorialReference();
}

// Puts the script back to step 0 with every helper hidden. The plane's object is made active and
// only its renderer switched off, because Pointer steps switch on just the renderer: a plane left
// inactive by the FingerOnly step would otherwise stay invisible.
void TutorialManager::TutorialReference() {
  currentTutorialStep = 0;
  tutorialIsFinished = false;
  if (GameObject* plane = tutorialPlane.get()) plane->setActive(true);
  if (SpriteRenderer* r = planeRenderer(tutorialPlane)) r->setEnabled(false);
  if (GameObject* f = finger.get()) f->setActive(false);
  if (GameObject* panel = tutorialTextPanel.get()) panel->setActive(false);
  fingerState.clear();
}

void TutorialManager::start() {
  if (!MainGameController::isTutorial) gameObject().setActive(false);
}

// The step number changes at once, while the visuals follow after `delay`, so the next button
// already acts on the new number during the wait. The range test protects the index into kSteps; a
// number outside 0 to 17 is recorded but shows nothing.
void TutorialManager::UpdateTutorialStep(int step, float delay) {
  currentTutorialStep = step;
  if (step >= 0 && step <= 17) startCoroutine(runStep(step, delay));
}

// Works from its own `step` argument, not currentTutorialStep, which may have moved on during the
// wait.
Task TutorialManager::runStep(int step, float delay) {
  co_await waitSeconds(delay);
  const StepInfo& info = kSteps[step];
  switch (info.kind) {
    case StepKind::Pointer: {
      if (SpriteRenderer* r = planeRenderer(tutorialPlane)) r->setEnabled(true);
      if (GameObject* f = finger.get()) f->setActive(true);
      // Highlight position and finger state change together: when the scene has no object of that
      // name, both stay as the previous step left them.
      if (GameObject* target = Engine::get().scene().find(info.target)) {
        SetPosition(target);
        fingerState = info.fingerState;
      }
      break;
    }
    case StepKind::Text: {
      GameObject* panel = tutorialTextPanel.get();
      if (panel) panel->setActive(true);
      // Steps 13 and 15 bring their own sentence; step 9 has none and goes to the panel-width
      // branch below.
      if (info.text) {
        if (UiText* label = tutorialDescription.get()) label->text = info.text;
      } else if (panel && Engine::get().device().modelName().find("iPad") == std::string::npos) {
        // Height over width, rounded to two decimals before the comparison: 2400 by 1080 gives
        // 2.22 and narrows the panel to 0.875 of its width, while 2.004 rounds to 2.00 and leaves
        // it alone.
        const double ratio = static_cast<double>(Screen::height()) / static_cast<double>(Screen::width());
        if (roundHalfEven(ratio * 100.0) / 100.0 > 2.0) panel->transform().setLocalScale({0.875f, 1, 1});
      }
      break;
    }
    case StepKind::FingerOnly:
      // The whole object goes inactive here, not just its renderer, so enabling the renderer later
      // does not bring the highlight back; TutorialReference does.
      if (GameObject* plane = tutorialPlane.get()) plane->setActive(false);
      if (GameObject* f = finger.get()) f->setActive(true);
      fingerState = info.fingerState;
      break;
    case StepKind::Finish:
      FinishIt();
      break;
  }
}

// The highlight is switched through its renderer and the finger through its whole object. The text
// panel is not touched, so ClickOnTpNextButton closes that itself.
void TutorialManager::DisableHelperElements(bool tp, bool showFinger) {
  if (SpriteRenderer* r = planeRenderer(tutorialPlane)) r->setEnabled(tp);
  if (GameObject* f = finger.get()) f->setActive(showFinger);
}

// Takes x and y from the target but keeps the plane's own z, so moving the highlight does not
// change its depth.
void TutorialManager::SetPosition(GameObject* dest) {
  GameObject* plane = tutorialPlane.get();
  if (!plane || !dest) return;
  const Vec3 d = dest->transform().position();
  const float z = plane->transform().position().z;
  plane->transform().setLocalPosition({d.x, d.y, z});
}

// Only the three Text steps, 9, 13 and 15, move on from here, each to its successor after one
// second. At any other step a press just hides the panel and helpers. They are hidden before the
// next step is started, whose coroutine shows the ones it needs.
void TutorialManager::ClickOnTpNextButton() {
  if (GameObject* panel = tutorialTextPanel.get()) panel->setActive(false);
  if (TutorialManager* t = instance.get()) t->DisableHelperElements(false, false);
  switch (currentTutorialStep) {
    case 9: UpdateTutorialStep(10, 1); break;
    case 13: UpdateTutorialStep(14, 1); break;
    case 15: UpdateTutorialStep(16, 1); break;
    default: break;
  }
}

void TutorialManager::SpawnThirdCustomer() { startCoroutine(SpawnThirdCustomerCo()); }

void TutorialManager::SpawnFouthCustomer() { startCoroutine(SpawnFourthCustomerCo()); }

// Each release moves the script on to the next customer: whoever walked out
// before it is not brought back.
Task TutorialManager::SpawnThirdCustomerCo() {
  // Written before the wait, while the presence flag is cleared after it, so the replacement index
  // is set well before the flag drops.
  MainGameController::tutorialCustomerToReplace = 0;
  co_await waitSeconds(5);
  MainGameController::isTutorialCustomerPresentInScene = false;
}

// Same order as for the third customer, with a wait of four seconds instead of five.
Task TutorialManager::SpawnFourthCustomerCo() {
  MainGameController::tutorialCustomerToReplace = 0;
  co_await waitSeconds(4);
  MainGameController::isTutorialCustomerPresentInScene = false;
}

void TutorialManager::FinishIt() { startCoroutine(FinishItCo()); }

// This wait comes on top of the step's own delay: step 17 requested with a delay of 2 sets the
// flag about five seconds after the request.
Task TutorialManager::FinishItCo() {
  co_await waitSeconds(3);
  tutorialIsFinished = true;
}

// The description key is left out when the label is gone; the other keys are written in every
// case. The plane counts as shown only with both its object active and its renderer enabled, since
// the steps switch the two separately.
void TutorialManager::dump(nlohmann::json& out) const {
  out["fingerState"] = fingerState;
  const GameObject* f = finger.get();
  out["fingerShown"] = f && f->activeSelf();
  const GameObject* panel = tutorialTextPanel.get();
  out["textPanelShown"] = panel && panel->activeSelf();
  if (const UiText* d = tutorialDescription.get()) out["tutorialDescription"] = d->text;
  const SpriteRenderer* r = planeRenderer(tutorialPlane);
  out["planeShown"] = tutorialPlane.get() && tutorialPlane.get()->activeSelf() && r && r->enabled();
}

// ---------------------------------------------------------------- helpers

namespace Tutorial {

// True as long as the instance reference resolves, whatever step the script has reached.
bool active() { return TutorialManager::instance.get() != nullptr; }

void disableHelpers() {
  if (TutorialManager* t = TutorialManager::instance.get()) t->DisableHelperElements(false, false);
}

// Does nothing without a manager, so match code can call it without asking active() first.
void updateStep(int step, float delay) {
  if (TutorialManager* t = TutorialManager::instance.get()) t->UpdateTutorialStep(step, delay);
}

}  // namespace Tutorial

}  // namespace ss
