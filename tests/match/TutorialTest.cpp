// The tutorial's step machine and its end, with stand-in targets for the
// stations it points at.
#include "MatchFixture.h"
#include "tests/customers/CustomerProbe.h"

#include <set>

#include "engine/render/Renderer.h"
#include "matchmodel/MatchState.h"
#include "screenkit/ArtKit.h"
#include "tutorial/WrappedText.h"

namespace ss::test {

namespace {
void tutorialStore(MemoryPrefsStore& s) {
  s.setInt("IsTutorial", 1);
  s.setString("gameMode", "CHALLENGE");
}
}  // namespace

TEST_F(MatchTest, TutorialOpensAtOnceWithoutCountdownAndKeepsTheClock) {
  harness(41);
  tutorialStore(h().store());
  h().load("Game");
  KitchenMatch& c = mgc();
  EXPECT_TRUE(match().tutorial);
  EXPECT_TRUE(match().started);
  EXPECT_TRUE(c.settings.tutorialBadge->activeSelf());
  EXPECT_FALSE(c.settings.countdown->activeSelf());
  EXPECT_EQ(match().tutorialStep, 0);
  h().seconds(1.1);
  EXPECT_TRUE(c.readyForCustomer() || match().scriptedCustomerPresent);
  h().seconds(60);
  EXPECT_EQ(c.settings.timeText->text, "02 : 00");
  EXPECT_FALSE(c.settings.finalCountdown->running());
}

TEST_F(MatchTest, TutorialStepsPointTextAndFinish) {
  harness(42);
  tutorialStore(h().store());
  h().load("Game");
  // No tutorial customer walks in to move the script on its own.
  match().scriptedCustomerPresent = true;
  Tutorial* tm = h().scene().findComponent<Tutorial>();
  ASSERT_NE(tm, nullptr);
  // A stand-in for the first dispenser, where the kitchen would have it.
  GameObject* target = h().scene().find("Ingredient-01");
  if (!target) {
    target = &h().scene().create("Ingredient-01");
    target->transform().setPosition({-1.2f, -1.55f, 0});
  }
  const Vec3 at = target->transform().position();
  tm->goToStep(0, 1);
  h().seconds(0.9);
  EXPECT_EQ(tm->fingerState(), "");
  h().seconds(0.2);
  EXPECT_EQ(tm->fingerState(), "Finger_Step-0");
  EXPECT_TRUE(tm->settings.finger->activeSelf());
  EXPECT_TRUE(tm->settings.highlight->getComponent<SpriteRenderer>()->enabled());
  EXPECT_FLOAT_EQ(tm->settings.highlight->transform().position().x, at.x);
  EXPECT_FLOAT_EQ(tm->settings.highlight->transform().position().y, at.y);
  tm->showHelpers(false, false);
  EXPECT_FALSE(tm->settings.finger->activeSelf());

  // A pointer step whose target is missing leaves the plane where it was.
  tm->goToStep(7, 0);
  h().frame();
  if (GameObject* drink = h().scene().find("SideRequest-04"))
    EXPECT_FLOAT_EQ(tm->settings.highlight->transform().position().x, drink->transform().position().x);
  else
    EXPECT_FLOAT_EQ(tm->settings.highlight->transform().position().x, at.x);

  // Text steps: 9 keeps the scene's text; 13 and 15 set theirs; the next button moves on.
  const std::string sceneText = tm->settings.description->text;
  tm->goToStep(9, 1);
  h().seconds(1.05);
  EXPECT_TRUE(tm->settings.textPanel->activeSelf());
  EXPECT_EQ(tm->settings.description->text, sceneText);
  h().press("TutorialNext");
  EXPECT_FALSE(tm->settings.textPanel->activeSelf());
  EXPECT_EQ(match().tutorialStep, 10);
  tm->goToStep(13, 0);
  h().frame();
  EXPECT_EQ(tm->settings.description->text, "If you make a mistake, bin the order for a penalty");
  {
    // The sentence is wider than the panel: it is shown on two lines that fit.
    auto* wrap = tm->settings.description->gameObject().getComponent<WrappedText>();
    ASSERT_NE(wrap, nullptr);
    const UiText& a = *wrap->settings.firstLine.get();
    const UiText& b = *wrap->settings.secondLine.get();
    EXPECT_FALSE(b.text.empty());
    EXPECT_EQ(a.text + " " + b.text, tm->settings.description->text);
    for (const UiText* line : {&a, &b}) EXPECT_LE(art::textWidth(line->text, line->fontSize), wrap->settings.maxWidth);
  }
  tm->onPanelNext();
  EXPECT_EQ(match().tutorialStep, 14);
  tm->goToStep(15, 0);
  h().frame();
  EXPECT_EQ(tm->settings.description->text, "tap and hold on the order to check ingredients");
  tm->onPanelNext();
  EXPECT_EQ(match().tutorialStep, 16);
  h().seconds(1.05);
  EXPECT_FALSE(tm->settings.highlight->activeSelf());
  EXPECT_EQ(tm->fingerState(), "Finger_Step-16");
  // A next press at any other step changes nothing; an out-of-range step is only stored.
  tm->onPanelNext();
  EXPECT_EQ(match().tutorialStep, 16);
  tm->goToStep(42, 0);
  EXPECT_EQ(match().tutorialStep, 42);

  // The last step: 3 s later the tutorial is finished and the match ends with its panel.
  tm->goToStep(17, 2);
  h().seconds(4.9);
  EXPECT_FALSE(match().tutorialFinished);
  h().seconds(0.2);
  EXPECT_TRUE(match().tutorialFinished);
  h().frame();
  KitchenMatch& c = mgc();
  EXPECT_TRUE(match().finished);
  EXPECT_TRUE(c.settings.scorePanel->activeSelf());
  EXPECT_EQ(c.settings.scorePanelTitle->text, "Congratulations!");
  EXPECT_EQ(c.settings.moneyMadeText->text, "0");  // nobody was served in this kitchen
  EXPECT_EQ(c.settings.finalScoreText->text, "N/A");
  EXPECT_EQ(c.settings.servedText->text, "0");
  EXPECT_EQ(c.settings.penaltiesText->text, "0");
  EXPECT_EQ(c.settings.timeText->text, "00:00");
  EXPECT_FALSE(c.settings.submitButton->activeSelf());
  EXPECT_FALSE(c.settings.retryButton->activeSelf());
  EXPECT_FALSE(c.settings.finalScoreBlock->activeSelf());
  EXPECT_TRUE(c.settings.tutorialCompleted->gameObject().activeSelf());
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 0);
  EXPECT_TRUE(TournamentService::of(h().engine()).submissions().empty());
  // The score screen brings in only the menu button.
  h().seconds(4);
  auto* score = c.settings.scorePanel->getComponent<ScoreScreen>();
  EXPECT_EQ(score->settings.menuButton->transform().localScale().x, 1.0f);
  EXPECT_EQ(score->settings.returnBar->fillAmount, 0.0f);
  EXPECT_FALSE(score->settings.returnBar->gameObject().activeInHierarchy()) << "no bar left under Menu";
  EXPECT_FALSE(c.handedBack());
}

TEST_F(MatchTest, TutorialCustomerReleaseWaits) {
  harness(43);
  tutorialStore(h().store());
  h().load("Game");
  Tutorial* tm = h().scene().findComponent<Tutorial>();
  // At a step without a tutorial customer, so the match creates none when released.
  match().tutorialStep = 3;
  match().scriptedCustomerPresent = true;
  tm->releaseNextCustomer(5);
  h().seconds(4.9);
  EXPECT_TRUE(match().scriptedCustomerPresent);
  h().seconds(0.2);
  EXPECT_FALSE(match().scriptedCustomerPresent);
  match().scriptedCustomerPresent = true;
  tm->releaseNextCustomer(4);
  h().seconds(3.9);
  EXPECT_TRUE(match().scriptedCustomerPresent);
  h().seconds(0.2);
  EXPECT_FALSE(match().scriptedCustomerPresent);
}

namespace {
Customer* seatedTutorialCustomer(Scene& scene, int id) {
  for (auto* c : scene.findComponents<Customer>())
    if (c->settings.tutorialId == id && c->seated() && !c->leaving()) return c;
  return nullptr;
}
}  // namespace

// A slow first player used to lose the tutorial: the first customer ran out
// of patience and never came back, and at 120 s a time-up panel with zeros
// ended it. Now the clock never ends the tutorial, a customer who leaves
// unserved comes again, and the step that was showing can still be done.
TEST_F(MatchTest, ASlowTutorialWaitsAndItsCustomerComesAgain) {
  harness(44);
  tutorialStore(h().store());
  h().load("Game");
  h().seconds(124);  // no input at all
  KitchenMatch& c = mgc();
  EXPECT_FALSE(match().finished);
  EXPECT_FALSE(c.settings.scorePanel->activeSelf());
  EXPECT_EQ(c.settings.timeText->text, "02 : 00");
  EXPECT_EQ(match().tutorialStep, 0);
  ASSERT_TRUE(h().until([&] { return seatedTutorialCustomer(h().scene(), 1) != nullptr; }, 40))
      << "the first customer comes again";
  Tutorial* tm = h().scene().findComponent<Tutorial>();
  h().seconds(1.1);
  EXPECT_TRUE(tm->settings.finger->activeSelf());
  EXPECT_EQ(tm->fingerState(), "Finger_Step-0");
  // The step that was showing can be done now.
  h().drag("Ingredient-01", h().scene().find("serverPlate-1")->transform().position() + Vec3{0, -0.4f, 0});
  EXPECT_EQ(match().tutorialStep, 1);
}

// A customer who comes again late in the script finds its step passed and
// leaves the script where it is; once the script has moved on to the next
// customer, whoever walks out is not brought back.
TEST_F(MatchTest, ATutorialCustomerWhoComesAgainDoesNotSendTheScriptBack) {
  harness(46);
  tutorialStore(h().store());
  h().load("Game");
  ASSERT_TRUE(h().until([&] { return seatedTutorialCustomer(h().scene(), 1) != nullptr; }, 20));
  Tutorial* tm = h().scene().findComponent<Tutorial>();
  h().seconds(1.1);
  tm->goToStep(3, 0);  // the player is partway through the first burger
  h().frame();
  CustomerProbe::patienceLeft(*seatedTutorialCustomer(h().scene(), 1)) = 0.05f;
  ASSERT_TRUE(h().until([&] { return seatedTutorialCustomer(h().scene(), 1) == nullptr; }, 2)) << "she runs out of patience";
  ASSERT_TRUE(h().until([&] { return seatedTutorialCustomer(h().scene(), 1) != nullptr; }, 20)) << "and comes again";
  h().seconds(1.5);
  EXPECT_EQ(match().tutorialStep, 3);

  // Wrong plate at the serving step: the script moves on to the second customer
  // at once, so the first one does not come back.
  h().drag("Ingredient-01", h().scene().find("serverPlate-1")->transform().position() + Vec3{0, -0.4f, 0});
  tm->goToStep(6, 0);
  h().frame();
  Customer* first = seatedTutorialCustomer(h().scene(), 1);
  first->takeStack({});  // a stack that is not her burger
  tm->releaseNextCustomer(5);  // what the served plate asks of the script
  std::set<int> arrived;
  for (int f = 0; f < 60 * 20; ++f) {
    h().frame();
    for (auto* cc : h().scene().findComponents<Customer>())
      if (cc != first && cc->settings.tutorialId > 0) arrived.insert(cc->settings.tutorialId);
  }
  EXPECT_EQ(arrived, (std::set<int>{2}));
  EXPECT_EQ(match().tutorialStep, 7);
}

TEST_F(MatchTest, OutsideTheTutorialItsObjectSleeps) {
  harness(45);
  h().load("Game");
  h().frame();
  Tutorial* tm = nullptr;  // lookups see active objects only: walk them all
  for (const auto& o : h().scene().objects())
    if (auto* t = o->getComponent<Tutorial>()) tm = t;
  ASSERT_NE(tm, nullptr);
  EXPECT_FALSE(tm->gameObject().activeSelf());
  EXPECT_EQ(match().tutorialStep, 0);
}

}  // namespace ss::test
