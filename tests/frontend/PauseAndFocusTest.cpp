// The kitchen's pause panel (money made, the sound switch, the settings card
// over it, its left-handed switch that holds from the next match), a lost focus pausing a match in every mode, Escape, and leaving a
// match by mode.
#include "FrontFixture.h"
#include "pause/PauseRecord.h"
#include "screenkit/InterfaceState.h"

#include "screenkit/ScreenActions.h"
#include "tournament/TournamentService.h"

namespace ss::test {

namespace {
struct Mode {
  const char* name;
  const char* gameMode;
  int isTutorial;
  bool tournament;
};
constexpr Mode kModes[] = {{"free play", "FREEPLAY", 0, false},
                           {"career", "CAREER", 0, false},
                           {"tutorial", "CHALLENGE", 1, false},
                           {"tournament", "CHALLENGE", 0, true}};
}  // namespace

TEST_F(FrontTest, ThePausePanelShowsTheMoneyMadeAndSwitchesTheSound) {
  harness(21);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  h().seconds(5);
  match().money = 345;
  h().press("PauseBtn");
  ASSERT_TRUE(PauseRecord::of(h().engine()).paused());
  EXPECT_EQ(meshText("PauseMoneyAmount"), "345");
  EXPECT_EQ(meshText("Caption-Sound"), "ON");
  h().press("Btn-Sound");
  EXPECT_EQ(meshText("Caption-Sound"), "OFF");
  EXPECT_EQ(h().store().getInt("SoundState"), 0);
  EXPECT_FALSE(Feedback::of(h().engine()).sound);
  EXPECT_EQ(InterfaceState::of(h().engine()).soundSwitch(), 0);
  EXPECT_TRUE(PauseRecord::of(h().engine()).paused());  // still paused
  h().press("Btn-Resume");
  match().money = 400;
  h().press("PauseBtn");
  EXPECT_EQ(meshText("PauseMoneyAmount"), "400");
  EXPECT_EQ(meshText("Caption-Sound"), "OFF");

  // The settings card over the panel: it takes the taps, and its sound
  // switch and the panel's agree.
  h().press("Btn-Settings");
  ASSERT_TRUE(cardOpen("SettingsCard"));
  EXPECT_EQ(switchState("Switch-Sound"), 0);
  h().press("Btn-Resume");  // under the card: nothing
  EXPECT_TRUE(PauseRecord::of(h().engine()).paused());
  h().press("Switch-Sound");
  EXPECT_EQ(switchState("Switch-Sound"), 1);
  EXPECT_TRUE(Feedback::of(h().engine()).sound);
  h().press("SettingsClose");
  EXPECT_FALSE(cardOpen("SettingsCard"));
  EXPECT_EQ(meshText("Caption-Sound"), "ON");
  EXPECT_TRUE(PauseRecord::of(h().engine()).paused());  // the close tap did not reach the panel
  h().press("Btn-Resume");
  EXPECT_FALSE(PauseRecord::of(h().engine()).paused());
  EXPECT_EQ(h().engine().timeScale(), 1.0f);
}

// The kitchen is laid out when it is built: switched during a match, the
// left-handed row says so, and switched back it says nothing more. The
// menu's card has no match to speak of.
TEST_F(FrontTest, LeftHandedSwitchedDuringAMatchSaysFromTheNextMatch) {
  auto label = [&] { return h().scene().find("Label-LeftHanded")->getComponent<UiText>()->text; };
  harness(22);
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  h().seconds(4);
  h().press("PauseBtn");
  h().press("Btn-Settings");
  ASSERT_TRUE(cardOpen("SettingsCard"));
  EXPECT_EQ(label(), "Left-Handed");
  h().press("Switch-LeftHanded");
  EXPECT_EQ(h().store().getInt("LeftHanded"), 1);
  EXPECT_EQ(label(), "Left-Handed\nfrom the next match");
  h().press("Switch-LeftHanded");
  EXPECT_EQ(label(), "Left-Handed");
  h().press("Switch-LeftHanded");
  h().press("SettingsClose");
  // The next match is laid out for it, and its card starts plain.
  h().load("Game");
  h().seconds(4);
  h().press("PauseBtn");
  h().press("Btn-Settings");
  EXPECT_EQ(label(), "Left-Handed");
  h().press("Switch-LeftHanded");
  EXPECT_EQ(label(), "Left-Handed\nfrom the next match");

  h().load("Menu");
  h().seconds(1);
  h().press("SettingsButton");
  ASSERT_TRUE(cardOpen("SettingsCard"));
  h().press("Switch-LeftHanded");
  EXPECT_EQ(h().store().getInt("LeftHanded"), 1);
  EXPECT_EQ(label(), "Left-Handed");
}

TEST_F(FrontTest, ALostFocusPausesARunningMatchInEveryModeUntilTheResume) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    harness(22);
    h().store().setString("gameMode", m.gameMode);
    h().store().setInt("IsTutorial", m.isTutorial);
    h().load("Game");
    ASSERT_EQ(TournamentService::of(h().engine()).matchInProgress(), m.tournament);
    h().seconds(6);
    h().input().focusLost();
    h().frame();
    const double before = h().engine().time();
    EXPECT_TRUE(PauseRecord::of(h().engine()).paused());
    EXPECT_EQ(h().engine().timeScale(), 0.0f);
    EXPECT_TRUE(h().exists("PausePlane"));
    EXPECT_TRUE(h().exists("Btn-Restart") != m.tournament);
    h().input().focusGained();  // coming back does not resume by itself
    h().seconds(3);
    EXPECT_TRUE(PauseRecord::of(h().engine()).paused());
    EXPECT_NEAR(h().engine().time(), before, 1e-6);
    h().press("Btn-Resume");
    EXPECT_FALSE(PauseRecord::of(h().engine()).paused());
    EXPECT_EQ(h().engine().timeScale(), 1.0f);
    // A second loss while paused keeps one pause (resume still restores time).
    h().input().focusLost();
    h().frame();
    h().input().focusLost();
    h().frame();
    h().press("Btn-Resume");
    EXPECT_EQ(h().engine().timeScale(), 1.0f);
  }
}

TEST_F(FrontTest, EscapePausesTheMatchAndASecondOneLeavesIt) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    harness(23);
    h().store().setString("gameMode", m.gameMode);
    h().store().setInt("IsTutorial", m.isTutorial);
    h().load("Game");
    h().seconds(5);
    auto escape = [this] {
      h().input().backPressed();
      h().frame();
    };
    escape();
    EXPECT_TRUE(PauseRecord::of(h().engine()).paused());
    escape();
    if (m.tournament) {
      // Leaving forfeits the entry: it asks, and Escape takes the question back.
      ASSERT_TRUE(cardOpen("LeaveMatchCard"));
      escape();
      EXPECT_FALSE(cardOpen("LeaveMatchCard"));
      EXPECT_TRUE(PauseRecord::of(h().engine()).paused());
      EXPECT_TRUE(TournamentService::of(h().engine()).matchInProgress());
      escape();
      h().press("LeaveMatchButton");
      h().frame();
      EXPECT_FALSE(TournamentService::of(h().engine()).matchInProgress());
      ASSERT_EQ(TournamentService::of(h().engine()).submissions().size(), 1u);
      EXPECT_EQ(TournamentService::of(h().engine()).submissions()[0].kind, TournamentService::Submission::Kind::Aborted);
    } else {
      h().frame();
      EXPECT_EQ(h().scene().name(), "Menu");
      EXPECT_TRUE(TournamentService::of(h().engine()).submissions().empty());
    }
    EXPECT_EQ(h().engine().timeScale(), 1.0f);
  }
}

// Leaving through the interface operation: only a running tournament match is
// the service's to end (free play and career used to ask it to abort a match
// that was not running, and stayed in the kitchen).
TEST_F(FrontTest, LoadMenuFromGameSceneLeavesEachModeTheRightWay) {
  for (const Mode& m : kModes) {
    SCOPED_TRACE(m.name);
    harness(24);
    h().store().setString("gameMode", m.gameMode);
    h().store().setInt("IsTutorial", m.isTutorial);
    h().load("Game");
    h().seconds(5);
    h().press("PauseBtn");
    ASSERT_NE(InterfaceState::of(h().engine()).actions(), nullptr);
    InterfaceState::of(h().engine()).actions()->quitToMenu();
    InterfaceState::of(h().engine()).actions()->quitToMenu();  // a double tap
    h().frame();
    EXPECT_EQ(h().engine().timeScale(), 1.0f);
    EXPECT_EQ(TournamentService::of(h().engine()).submissions().size(), m.tournament ? 1u : 0u);
    if (!m.tournament) EXPECT_EQ(h().scene().name(), "Menu");
    else EXPECT_FALSE(TournamentService::of(h().engine()).matchInProgress());
  }
}

TEST_F(FrontTest, AFinishedMatchIgnoresAFocusLoss) {
  harness(25);
  h().load("Game");
  h().seconds(5);
  match().finished = true;
  h().input().focusLost();
  h().frame();
  EXPECT_FALSE(PauseRecord::of(h().engine()).paused());
  EXPECT_EQ(h().engine().timeScale(), 1.0f);
}

}  // namespace ss::test
