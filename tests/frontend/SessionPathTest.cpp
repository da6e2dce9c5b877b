// Whole runs through the automation session, as the desktop and headless
// runners drive it: the window-to-game transform at 1920x1080 (a tap on a
// dispenser's on-screen point picks it, a tap in a band picks nothing, a live
// resize keeps it right), a script's "focus lost" pausing a match, and the
// settings card's switches surviving a restart of the game on the same store file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Script.h"
#include "app/Session.h"
#include "engine/audio/AudioSource.h"
#include "kitchen/ServingPlate.h"
#include "matchmodel/KitchenLayout.h"
#include "matchmodel/MatchState.h"
#include "pause/KitchenPause.h"
#include "screenkit/Audio.h"
#include "settings/SettingSwitch.h"
#include "pause/PauseRecord.h"
#include "tournament/TournamentService.h"

namespace ss::app {
namespace {

constexpr double kDt = 1.0 / 60.0;

std::unique_ptr<Session> startSession(SessionConfig config, const std::string& script) {
  automation::ScriptError err;
  config.script = automation::parseScript(script, err);
  EXPECT_TRUE(config.script.has_value()) << err.describe();
  auto session = std::make_unique<Session>(std::move(config));
  std::string error;
  EXPECT_TRUE(session->begin({}, error)) << error;
  return session;
}

// Steps until the run's time reaches t.
void runTo(Session& s, double t) {
  std::string error;
  while (s.engine().unscaledTime() + kDt / 2 < t) ASSERT_TRUE(s.step(kDt, false, error)) << error;
}

SessionConfig kitchen(int w, int h) {
  SessionConfig c;
  c.scene = "Game";
  c.screenWidth = w;
  c.screenHeight = h;
  c.settings.push_back({.kind = StoreSetting::Kind::String, .key = "gameMode", .s = "FREEPLAY"});
  return c;
}

TEST(SessionPath, PillarBoxedTapsPickWhatIsUnderThemAndTheBandsPickNothing) {
  auto s = startSession(kitchen(1920, 1080),
                        "at 4.0 down 60 540\n"      // the left band
                        "at 4.2 up\n"
                        "at 4.4 down 1880 300\n"    // the right band
                        "at 4.6 up\n"
                        "at 5.0 hold Ingredient-01 0.6\n"
                        "at 6.0 touchdown 20 900\n"  // a finger in a band
                        "at 6.3 touchup\n");
  // The game is 3:4 at full height, in the middle of the window.
  EXPECT_EQ(s->engine().screenWidth(), 810);
  EXPECT_EQ(s->engine().screenHeight(), 1080);
  EXPECT_EQ(s->fit().x, 555);
  runTo(*s, 4.1);
  EXPECT_FALSE(s->engine().input().pointerHeld);
  EXPECT_FALSE(MatchState::of(s->engine()).itemInHand);
  runTo(*s, 4.5);
  EXPECT_FALSE(s->engine().input().pointerHeld);
  runTo(*s, 5.3);
  EXPECT_TRUE(MatchState::of(s->engine()).itemInHand);  // the dispenser made a piece under the finger
  runTo(*s, 6.1);
  EXPECT_FALSE(MatchState::of(s->engine()).itemInHand);
  EXPECT_TRUE(s->engine().input().touches.empty());

  // Turned to portrait mid-run: the game fills the window and a tap still lands.
  s->setScreenSize(1080, 1920);
  EXPECT_EQ(s->engine().screenWidth(), 1080);
  EXPECT_FALSE(s->fit().pillarBoxed());
  const Vec2 p = s->input().toWindow(Vec2{540, 960});
  EXPECT_EQ(p, (Vec2{540, 960}));
  runTo(*s, 7.5);
}

TEST(SessionPath, AResizeIntoLandscapeMovesTheTapsWithThePicture) {
  auto s = startSession(kitchen(1080, 1920), "at 5.0 hold Ingredient-01 0.6\n");
  runTo(*s, 4.0);
  s->setScreenSize(1600, 1000);  // the window dragged wide
  EXPECT_EQ(s->engine().screenWidth(), 750);
  EXPECT_EQ(s->fit().x, 425);
  runTo(*s, 5.3);
  EXPECT_TRUE(MatchState::of(s->engine()).itemInHand);
  runTo(*s, 6.0);
}

TEST(SessionPath, AScriptedFocusLossPausesTheMatchUntilTheResume) {
  auto s = startSession(kitchen(1080, 1920),
                        "at 6.0 focus lost\n"
                        "at 7.0 focus gained\n"
                        "at 9.0 press Btn-Resume\n");
  runTo(*s, 5.9);
  EXPECT_FALSE(PauseRecord::of(s->engine()).paused());
  runTo(*s, 6.05);
  EXPECT_TRUE(PauseRecord::of(s->engine()).paused());
  EXPECT_NE(s->engine().scene().find("PausePlane"), nullptr);
  const double frozen = s->engine().time();
  runTo(*s, 8.9);
  EXPECT_TRUE(PauseRecord::of(s->engine()).paused());
  EXPECT_NEAR(s->engine().time(), frozen, 1e-6);
  runTo(*s, 9.2);
  EXPECT_FALSE(PauseRecord::of(s->engine()).paused());
  EXPECT_GT(s->engine().time(), frozen);
}

TEST(SessionPath, TheThreeSwitchesSurviveARestartOfTheGame) {
  const std::string dir = ::testing::TempDir() + "frontend-switches";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  SessionConfig config;
  config.storePath = dir + "/prefs.sqlite";
  {
    auto s = startSession(config,
                          "at 0.5 press SettingsButton\n"
                          "at 0.8 press Switch-Sound\n"
                          "at 1.0 press Switch-Music\n"
                          "at 1.2 press Switch-Vibration\n"
                          "at 1.4 press SettingsClose\n");
    runTo(*s, 0.3);
    EXPECT_TRUE(Feedback::of(s->engine()).sound);  // a first run: all on
    runTo(*s, 1.6);
    EXPECT_FALSE(Feedback::of(s->engine()).sound);
    EXPECT_FALSE(Feedback::of(s->engine()).vibration);
    ASSERT_NE(VoMusicPlayer::of(s->engine()), nullptr);
    EXPECT_TRUE(VoMusicPlayer::of(s->engine())->settings.source->mute());
  }
  // The game again, on the same store: everything still off, the music too.
  auto s = startSession(config,
                        "at 0.5 press SettingsButton\n"
                        "at 1.0 press Switch-Music\n");
  runTo(*s, 0.7);
  ASSERT_EQ(s->engine().scene().name(), "Menu");
  EXPECT_FALSE(Feedback::of(s->engine()).sound);
  EXPECT_FALSE(Feedback::of(s->engine()).vibration);
  EXPECT_TRUE(VoMusicPlayer::of(s->engine())->settings.source->mute());
  for (const char* name : {"Switch-Sound", "Switch-Music", "Switch-Vibration"}) {
    GameObject* o = s->engine().scene().find(name);
    ASSERT_NE(o, nullptr) << name;
    const auto* sw = o->getComponent<SettingSwitch>();
    EXPECT_EQ(sw->state(), 0) << name;
    EXPECT_EQ(o->getComponent<UiImage>()->sprite, sw->settings.looks[0]) << name;  // shows Off
  }
  runTo(*s, 1.2);
  EXPECT_FALSE(VoMusicPlayer::of(s->engine())->settings.source->mute());  // on again, at once
  EXPECT_EQ(s->engine().store().getInt("MusicState"), 1);
  std::filesystem::remove_all(dir);
}

// The tap assist, switched on from the settings card as a player would, acts
// from the very next tap (a tap on a tray puts its piece on the plate last
// used), and the next start of the game on the same store finds it still on.
TEST(SessionPath, TheTapAssistSwitchActsAtOnceAndSurvivesARestart) {
  const std::string dir = ::testing::TempDir() + "frontend-tap-assist";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  SessionConfig config;
  config.storePath = dir + "/prefs.sqlite";
  auto plateContent = [](Session& s, const char* name) {
    GameObject* plate = s.engine().scene().find(name);
    auto* pc = plate ? plate->getComponent<ServingPlate>() : nullptr;
    return pc ? pc->stack() : std::vector<int>{-1};
  };
  auto tapAssistSwitch = [](Session& s) {
    GameObject* o = s.engine().scene().find("Switch-TapAssist");
    return o ? o->getComponent<SettingSwitch>() : nullptr;
  };
  {
    // Menu at 0.1 s; free play from 2.0 s, its kitchen open 3.6 s after it loads.
    auto s = startSession(config,
                          "at 0.5 press SettingsButton\n"
                          "at 1.0 press Switch-TapAssist\n"
                          "at 1.4 press SettingsClose\n"
                          "at 1.8 press Button-01\n"
                          "at 8.0 down world -2.1 -1.5\n"  // a bun dragged onto the second plate
                          "at 8.1 move world 0.98 -0.6\n"
                          "at 8.2 up\n"
                          "at 9.5 press Ingredient-04\n"  // a tap on the lettuce
                          "at 11.0 press Ingredient-05\n");  // and on the tomato
    runTo(*s, 0.9);
    ASSERT_NE(tapAssistSwitch(*s), nullptr);
    EXPECT_EQ(tapAssistSwitch(*s)->state(), 0);  // off until the player turns it on
    runTo(*s, 1.2);
    EXPECT_EQ(tapAssistSwitch(*s)->state(), 1);
    EXPECT_EQ(s->engine().store().getInt("TapAssist"), 1);
    runTo(*s, 12.0);
    ASSERT_EQ(s->engine().scene().name(), "Game");
    EXPECT_EQ(plateContent(*s, "serverPlate-2"), (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(plateContent(*s, "serverPlate-1").empty());
  }
  // The game again, on the same store: the switch shows On, and in a new
  // kitchen the first tap goes to the first plate.
  auto s = startSession(config,
                        "at 0.5 press SettingsButton\n"
                        "at 1.0 press SettingsClose\n"
                        "at 1.4 press Button-01\n"
                        "at 8.0 press Ingredient-01\n");
  runTo(*s, 0.8);
  ASSERT_NE(tapAssistSwitch(*s), nullptr);
  EXPECT_EQ(tapAssistSwitch(*s)->state(), 1);
  GameObject* sw = s->engine().scene().find("Switch-TapAssist");
  EXPECT_EQ(sw->getComponent<UiImage>()->sprite, tapAssistSwitch(*s)->settings.looks[1]);  // shows On
  runTo(*s, 9.0);
  ASSERT_EQ(s->engine().scene().name(), "Game");
  EXPECT_EQ(plateContent(*s, "serverPlate-1"), (std::vector<int>{1}));
  std::filesystem::remove_all(dir);
}

// The left-handed switch lays the next kitchen out mirrored, and the next
// start of the game on the same store finds it still on.
TEST(SessionPath, TheLeftHandedSwitchMirrorsTheNextKitchenAndSurvivesARestart) {
  const std::string dir = ::testing::TempDir() + "frontend-left-handed";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  SessionConfig config;
  config.storePath = dir + "/prefs.sqlite";
  auto grillX = [](Session& s) {
    GameObject* g = s.engine().scene().find("Grill");
    return g ? g->transform().position().x : 0.f;
  };
  const float usualGrillX = layout::kGrill.x;
  {
    auto s = startSession(config,
                          "at 0.5 press SettingsButton\n"
                          "at 1.0 press Switch-LeftHanded\n"
                          "at 1.4 press SettingsClose\n"
                          "at 1.8 press Button-01\n");
    runTo(*s, 1.2);
    EXPECT_EQ(s->engine().store().getInt("LeftHanded"), 1);
    runTo(*s, 4.0);
    ASSERT_EQ(s->engine().scene().name(), "Game");
    EXPECT_EQ(grillX(*s), -usualGrillX);
  }
  auto s = startSession(config, "at 0.5 press SettingsButton\nat 1.0 press SettingsClose\nat 1.4 press Button-01\n");
  runTo(*s, 0.8);
  GameObject* sw = s->engine().scene().find("Switch-LeftHanded");
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->getComponent<SettingSwitch>()->state(), 1);
  runTo(*s, 3.5);
  ASSERT_EQ(s->engine().scene().name(), "Game");
  EXPECT_EQ(grillX(*s), -usualGrillX);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ss::app
