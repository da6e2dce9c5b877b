// Start-up to menu, the first tournament press playing the tutorial, the
// tournament lobby stand-in starting a match, and the sound switches.
#include "MatchFixture.h"

#include "engine/core/DumpRegistry.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"
#include "settings/SettingSwitch.h"

namespace ss::test {

// The player sits in the engine's persistent scene, so one pointer taken after Startup must stay
// valid through every later scene load; the test compares addresses rather than just checking that
// some player exists.
TEST_F(MatchTest, StartupMakesTheMusicPlayerOnceAndOpensTheMenu) {
  harness(51);
  h().load("Startup");
  VoMusicPlayer* music = VoMusicPlayer::of(h().engine());
  ASSERT_NE(music, nullptr);
  // First run: the three switches are written on.
  EXPECT_EQ(h().store().getInt("Inited"), 1);
  EXPECT_EQ(h().store().getInt("SoundState"), 1);
  EXPECT_EQ(h().store().getInt("MusicState"), 1);
  EXPECT_EQ(h().store().getInt("VibrationState"), 1);
  EXPECT_TRUE(Feedback::of(h().engine()).sound);
  EXPECT_TRUE(Feedback::of(h().engine()).vibration);
  // Playback has to be running within three frames, while the menu is only expected after a
  // further 0.15 s.
  h().frames(3);
  EXPECT_TRUE(music->settings.source->isPlaying());
  h().seconds(0.15);
  EXPECT_EQ(h().scene().name(), "Menu");
  EXPECT_EQ(VoMusicPlayer::of(h().engine()), music);  // kept across the load
  h().load("Game");
  h().load("Menu");
  EXPECT_EQ(VoMusicPlayer::of(h().engine()), music);
  // A second player made on returning to the menu would raise this count to 2, even if the lookup
  // still gave the first one.
  EXPECT_EQ(h().engine().persistentScene().objects().size(), 1u);
}

// The music switch has the last word: a match start un-mutes the music only
// when the switch says On (it used to bring back music the player had turned off).
TEST_F(MatchTest, MutedMusicStartsMutedAndStaysMutedThroughAMatch) {
  harness(52);
  // With Inited already 1, start-up must keep the stored zeros; on a first run it would write all
  // three switches as 1.
  h().store().setInt("Inited", 1);
  h().store().setInt("SoundState", 0);
  h().store().setInt("MusicState", 0);
  h().store().setInt("VibrationState", 0);
  h().load("Startup");
  VoMusicPlayer* music = VoMusicPlayer::of(h().engine());
  ASSERT_NE(music, nullptr);
  EXPECT_FALSE(Feedback::of(h().engine()).sound);
  EXPECT_TRUE(music->settings.source->mute());
  h().frame();
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  h().frame();
  EXPECT_TRUE(music->settings.source->mute());
  // No haptic pulse with vibration off; one with it on.
  HapticsGate* haptics = HapticsGate::of(h().engine());
  ASSERT_NE(haptics, nullptr);
  // Pulses are compared with a count taken just before, so the checks hold whatever the engine has
  // counted so far.
  const int before = h().engine().haptics().pulses();
  lightImpact(*haptics);
  EXPECT_EQ(h().engine().haptics().pulses(), before);
  // Only the live flag changes here and the store still holds VibrationState 0, so the pulse that
  // follows shows that the flag decides.
  Feedback::of(h().engine()).vibration = true;
  lightImpact(*haptics);
  EXPECT_EQ(h().engine().haptics().pulses(), before + 1);
}

TEST_F(MatchTest, FirstTournamentPressPlaysTheTutorialThenOpensTheLobby) {
  harness(53);
  // The service opens its screen through this callback, so it must be set before the second
  // tournament press, which relies on it to reach the lobby.
  TournamentService::of(h().engine()).setScreenHost([this] { h().engine().loadScene("TournamentLobby"); });
  h().load("Menu");
  EXPECT_FALSE(h().exists("TutorialButton"));  // never offered yet
  h().press("TournamentButton");
  h().seconds(0.6);
  EXPECT_EQ(h().scene().name(), "Game");
  // The mark is already set on arrival in the tutorial match, without finishing it. The next menu
  // load depends on it: the tutorial button appears and the same tournament press now goes to the
  // lobby.
  EXPECT_EQ(h().store().getInt("TraningCompleted"), 1);
  EXPECT_TRUE(match().tutorial);
  EXPECT_TRUE(match().started);

  h().load("Menu");
  EXPECT_TRUE(h().exists("TutorialButton"));
  h().press("TournamentButton");
  h().frame();
  EXPECT_EQ(h().scene().name(), "TournamentLobby");
  EXPECT_EQ(h().store().getString("gameMode"), "CHALLENGE");
  EXPECT_EQ(h().store().getInt("IsTutorial"), 0);
  h().press("PlayMatchButton");
  EXPECT_EQ(h().scene().name(), "Game");
  EXPECT_TRUE(TournamentService::of(h().engine()).matchInProgress());
  EXPECT_FALSE(match().tutorial);
  EXPECT_EQ(match().mode, "CHALLENGE");
}

TEST_F(MatchTest, FreePlayFromTheMenuIsNeverTheTutorial) {
  harness(54);
  // A leftover tutorial flag is planted on purpose: choosing free play has to override it.
  h().store().setInt("IsTutorial", 1);
  h().load("Menu");
  h().press("Button-01");
  h().seconds(1.1);
  EXPECT_EQ(h().scene().name(), "Game");
  EXPECT_EQ(match().mode, "FREEPLAY");
  EXPECT_FALSE(match().tutorial);
}

TEST_F(MatchTest, LobbyBackLeadsToTheMenuEvenWithoutAReceiver) {
  harness(55);
  // The lobby is loaded directly and no screen host is set on this new engine, so the back button
  // must find its own way to the menu.
  h().load("TournamentLobby");
  h().press("LobbyBackButton");
  h().frame();
  EXPECT_EQ(h().scene().name(), "Menu");
}

TEST_F(MatchTest, DumpShowsTheMatchWideStatics) {
  harness(56);
  h().load("Game");
  h().frame();
  const nlohmann::json d = h().engine().dumpRegistry().read();
  // No gameMode is stored in this test, so CHALLENGE is the mode a match takes by default.
  EXPECT_EQ(d["MainGameController"]["gameMode"], "CHALLENGE");
  EXPECT_EQ(d["MainGameController"]["maxSlotState"], 7);
  EXPECT_EQ(d["MainGameController"]["globalTrashLoss"], 15);
  // From here only the presence of the keys is checked, so their values may change without
  // breaking the test.
  EXPECT_TRUE(d["TutorialManager"].contains("currentTutorialStep"));
  EXPECT_TRUE(d["VoMusicPlayer"].contains("globalSoundState"));
  EXPECT_TRUE(d["CandyController"].contains("availableCandy"));
  EXPECT_TRUE(d["GrillController"].contains("grillTimer"));
  EXPECT_TRUE(d["IngredientsController"].contains("itemIsInHand"));
}

TEST_F(MatchTest, SoundSwitchFlipsTheStoreAndTheLiveFlagTogether) {
  harness(57);
  // This first run stores SoundState as 1, which is why the switch built below begins at On and
  // its first flip turns sound off.
  h().load("Startup");
  h().frame();
  GameObject& sw = h().scene().create("SoundSwitch");
  auto& label = sw.addComponent<UiText>();
  auto& b = sw.addComponent<SettingSwitch>();
  b.settings.key = "SoundState";
  b.settings.label = &label;
  h().frame();
  EXPECT_EQ(label.text, "On");
  // Label, store and live flag are compared only after both calls, flip first and then apply; the
  // second round has to bring label and flag back on.
  b.flip();
  b.applySoundSwitch();
  EXPECT_EQ(label.text, "Off");
  EXPECT_EQ(h().store().getInt("SoundState"), 0);
  EXPECT_FALSE(Feedback::of(h().engine()).sound);
  b.flip();
  b.applySoundSwitch();
  EXPECT_EQ(label.text, "On");
  EXPECT_TRUE(Feedback::of(h().engine()).sound);
}

}  // namespace ss::test
