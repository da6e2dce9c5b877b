// The tutorial never leaves a player without a way forward: a move the script
// did not expect either counts or is pointed out and undone, and a customer
// the script still needs comes back. Each case is played through the finger's
// input path, then the autoplayer (which follows only what the finger shows)
// must finish the tutorial from there.
#include "MatchFixture.h"
#include "tests/customers/CustomerProbe.h"

#include <random>

#include "autoplay/Autoplayer.h"
#include "engine/physics/Collider.h"

namespace ss::test {

namespace {

constexpr float kHeldOffset = 0.55f;  // a held item is drawn this far above the finger

class TutorialWayForward : public MatchTest {
 protected:
  void open(uint64_t seed) {
    bot_ = nullptr;
    harness(seed);
    h().store().setInt("IsTutorial", 1);
    h().store().setString("gameMode", "CHALLENGE");
    h().load("Game");
  }
  Tutorial& tm() { return *h().scene().findComponent<Tutorial>(); }

  void botOn() {
    if (!bot_) bot_ = &h().scene().create("Autoplayer").addComponent<Autoplayer>();
  }
  void botOff() {
    if (!bot_) return;
    h().scene().destroy(bot_->gameObject());
    bot_ = nullptr;
    h().up();
    h().frame();
  }
  // Lets the bot play until the step is current and its pointer or panel has shown.
  bool botUntilStep(int step, double maxSeconds = 90) {
    botOn();
    bool ok = h().until([&] { return match().tutorialStep == step; }, maxSeconds);
    botOff();
    h().seconds(1.6);
    return ok && match().tutorialStep == step;
  }
  // Hands over to the bot, which must bring the tutorial to its end panel.
  void botFinishes(double maxSeconds = 150) {
    botOn();
    ASSERT_TRUE(h().until([&] { return match().finished; }, maxSeconds))
        << "stuck at step " << match().tutorialStep << " (finger " << tm().fingerState() << ")" << kitchenNow();
    EXPECT_TRUE(match().tutorialFinished);
    EXPECT_EQ(mgc().settings.scorePanelTitle->text, "Congratulations!");
  }

  // What a stuck tutorial looks like, for the failure message.
  std::string kitchenNow() {
    std::string out;
    for (auto* c : h().scene().findComponents<Customer>())
      out += "\n customer " + std::to_string(c->settings.tutorialId) + " seated " + std::to_string(c->seated()) +
             " leaving " + std::to_string(c->leaving()) + " drink " + std::to_string(CustomerProbe::drink(*c) + 1) + " served " +
             std::to_string(c->drinkServed()) + " product " + std::to_string(c->recipe().size()) +
             " x " + std::to_string(c->gameObject().transform().position().x);
    out += "\n timescale " + std::to_string(h().engine().timeScale()) + " present " + std::to_string(match().scriptedCustomerPresent) + " replace " +
           std::to_string(match().scriptedCustomerToReplace) + " needed " + std::to_string(match().scriptedCustomerNeeded);
    return out;
  }
  Vec3 at(const std::string& name) { return h().scene().find(name)->transform().position(); }
  GameObject* grillPiece() {
    GameObject* grill = h().scene().findWithTag("grill");
    for (GameObject* c : grill->transform().children())
      if (c->getComponent<BoxCollider>() && !c->isDestroyed()) return c;
    return nullptr;
  }
  // A dispenser's piece dragged so that it comes to rest over `target`.
  void pieceTo(const std::string& dispenser, const std::string& target) {
    h().drag(dispenser, at(target) - Vec3{0, kHeldOffset, 0});
    h().seconds(0.2);
  }
  void pattyVia(const std::string& plate) {
    GameObject* grill = h().scene().findWithTag("grill");
    h().drag("Ingredient-02", grill->transform().position() - Vec3{0, kHeldOffset, 0});
    ASSERT_TRUE(h().until([&] { return grillPiece() && grillPiece()->name == "Ingredient-Type-02"; }, 5));
    h().drag(grillPiece()->name, at(plate) - Vec3{0, kHeldOffset, 0});
    h().seconds(0.2);
  }
  void build(const std::string& plate, const std::vector<int>& recipe) {
    for (int id : recipe) {
      if (id == 2) {
        pattyVia(plate);
      } else {
        char name[32];
        std::snprintf(name, sizeof name, "Ingredient-%02d", id);
        pieceTo(name, plate);
      }
    }
  }
  Customer* seated(int scripted) {
    for (auto* c : h().scene().findComponents<Customer>())
      if (c->settings.tutorialId == scripted && c->seated() && !c->leaving()) return c;
    return nullptr;
  }

  Autoplayer* bot_ = nullptr;
};

}  // namespace

// The first burger built on the right-hand plate and served from there: it is
// the burger the script asked for, so it counts.
TEST_F(TutorialWayForward, TheFirstBurgerServedFromTheOtherPlateCounts) {
  open(51);

  ASSERT_TRUE(h().until([&] { return seated(1) != nullptr; }, 20));
  h().seconds(1.2);
  build("serverPlate-2", {1, 2, 5, 4, 10});
  ASSERT_EQ(match().tutorialStep, 6);
  h().seconds(1.2);
  h().drag("serverPlate-2", seated(1)->gameObject().transform().position());
  EXPECT_EQ(match().served, 1);
  ASSERT_TRUE(h().until([&] { return seated(2) != nullptr; }, 20)) << "the second customer comes in";
  botFinishes();
}

// The lemonade handed over before the candy: the customer the candy is for
// comes back, and the script goes on with her.
TEST_F(TutorialWayForward, TheLemonadeBeforeTheCandyBringsTheCustomerBack) {
  open(52);
  ASSERT_TRUE(botUntilStep(10));
  ASSERT_NE(seated(3), nullptr);
  h().press("SideRequest-03");
  h().seconds(0.5);
  EXPECT_EQ(match().tutorialStep, 10);
  ASSERT_TRUE(h().until([&] { return seated(3) == nullptr; }, 10)) << "she leaves with her lemonade";
  ASSERT_TRUE(h().until([&] { return seated(3) != nullptr; }, 30)) << "and comes back";
  botFinishes();
}

// The fourth customer served the burger she ordered before the long press:
// she comes back, so the long press has someone to look at.
TEST_F(TutorialWayForward, TheFourthCustomerServedEarlyComesBackForTheLongPress) {
  open(53);
  ASSERT_TRUE(botUntilStep(16));
  Customer* fourth = seated(4);
  ASSERT_NE(fourth, nullptr);
  build("serverPlate-1", fourth->recipe());
  h().press("serverPlate-1");
  EXPECT_EQ(match().served, 4);
  ASSERT_TRUE(h().until([&] { return seated(4) == nullptr; }, 10));
  ASSERT_TRUE(h().until([&] { return seated(4) != nullptr; }, 30)) << "she comes back";
  EXPECT_EQ(match().tutorialStep, 16);
  botFinishes();
}

// The end panel tells what happened in the kitchen: the money made, the bins'
// penalties and every customer served, and no score bar under Menu.
TEST_F(TutorialWayForward, TheEndPanelShowsWhatReallyHappened) {
  open(54);
  botFinishes();
  h().seconds(4);
  KitchenMatch& c = mgc();
  EXPECT_GT(match().served, 1);
  EXPECT_GT(match().penalties, 0);  // the bin step
  EXPECT_EQ(c.settings.moneyMadeText->text, std::to_string(match().money));
  EXPECT_EQ(c.settings.penaltiesText->text, "-" + std::to_string(match().penalties * MatchState::kBinPenalty));
  EXPECT_EQ(c.settings.servedText->text, std::to_string(match().served));
  EXPECT_FALSE(h().scene().find("PerfectBonusRow")) << "the tutorial earns no bonus";
  EXPECT_FALSE(h().scene().find("ProgressFrame")) << "nothing counts down under Menu";
  EXPECT_TRUE(h().scene().find("MenuButton"));
}

// Random taps and drags, mostly on the kitchen's stations and customers,
// between stretches of correct play: wherever they leave the tutorial, the
// finger points at something that is there, and following the finger from
// there reaches the end panel.
TEST_F(TutorialWayForward, RandomPlayNeverLeavesItWithoutAWayForward) {
  const char* stations[] = {"Ingredient-01", "Ingredient-02", "Ingredient-04", "Ingredient-05", "Ingredient-10",
                            "serverPlate-1", "serverPlate-2", "TrashBin", "CandyController", "SideRequest-03",
                            "SideRequest-04", "CoffeeMakerTutorialDummy", "TutorialNext"};
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    open(600 + seed);
    std::mt19937 rng(static_cast<uint32_t>(seed));
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    h().frame();  // the pause button takes its corner
    const Vec2 pause = h().screenPointOf("PauseBtn");
    const float w = static_cast<float>(h().engine().screenWidth()), hgt = static_cast<float>(h().engine().screenHeight());
    auto somewhere = [&]() -> Vec2 {
      for (;;) {
        Vec2 p{uniform(0, w), uniform(0, hgt)};
        const int pick = std::uniform_int_distribution<int>(0, 9)(rng);
        if (pick < 6) {
          p = h().screenPointOf(stations[std::uniform_int_distribution<size_t>(0, std::size(stations) - 1)(rng)]);
        } else if (pick < 8) {
          auto customers = h().scene().findAllWithTag("customer");
          if (!customers.empty())
            p = h().toScreen(customers[std::uniform_int_distribution<size_t>(0, customers.size() - 1)(rng)]->transform().position());
        }
        if (p.x < 0) continue;
        p = p + Vec2{uniform(-40, 40), uniform(-40, 40)};
        if (std::abs(p.x - pause.x) > 180 || std::abs(p.y - pause.y) > 180) return p;
      }
    };
    for (int phase = 0; phase < 5 && !match().finished; ++phase) {
      botOn();
      h().seconds(uniform(2, 12));
      botOff();
      const int gestures = std::uniform_int_distribution<int>(2, 12)(rng);
      for (int g = 0; g < gestures && !match().finished; ++g) {
        const Vec2 a = somewhere();
        const Vec2 b = uniform(0, 1) < 0.4f ? a : somewhere();
        const int frames = std::uniform_int_distribution<int>(2, 60)(rng);
        h().downAt(a);
        h().frame();
        for (int f = 1; f <= frames; ++f) {
          h().moveTo(a + (b - a) * (static_cast<float>(f) / static_cast<float>(frames)));
          h().frame();
        }
        h().up();
        h().frames(std::uniform_int_distribution<int>(1, 40)(rng));
        // A stray touch that paused the match (the window's own pause) is resumed.
        if (h().engine().timeScale() == 0 && h().exists("Btn-Resume")) h().press("Btn-Resume");
        ASSERT_EQ(h().scene().name(), "Game");
      }
      // Left alone a moment, a pointer step points at something that is there.
      h().seconds(1.6);
      Tutorial& t = tm();
      if (!match().finished && t.settings.finger->activeSelf() && !t.promptTarget().empty()) {
        EXPECT_NE(h().scene().find(t.promptTarget()), nullptr) << "step " << match().tutorialStep;
      }
    }
    if (!match().finished) botFinishes(240);
    if (HasFailure()) return;
  }
}

}  // namespace ss::test
