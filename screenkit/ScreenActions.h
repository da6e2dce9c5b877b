// The operations that interface buttons are bound to, in every scene that has
// them: the mode choices and scene changes of the menu (each with its tap
// sound and a short wait), the kitchen's pause panel (pause, resume, restart,
// menu, the money made, the sound switch), and the more-games page.
//
// One tap, one scene change: once a change is on its way, every further
// change from the same scene is refused (double taps, a menu button and then
// another within the wait). A scene that is not part of the build yet opens
// the "coming next" card instead.
//
// Each screen defines its own operations beside it: the menu's in
// menu/MenuActions.cpp, the pause panel's in pause/PauseActions.cpp; what they
// share (one scene change per tap, the coming-next card) is here.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace ss {

class ModalCard;

// Where the more-games button leads; a build setting (SS_MORE_GAMES_URL).
const char* moreGamesUrl();

class ScreenActions : public ComponentT<ScreenActions> {
 public:
  static constexpr const char* kTypeName = "UIController";
  static constexpr float kLoadDelay = 0.5f;

  struct Settings {
    audio::ClipPtr tapSound;
    Ref<ModalCard> comingNextCard;  // opened for a scene the build does not have yet
    Ref<TextMesh> moneyMadeLabel;   // the pause panel's money made
    Ref<TextMesh> soundLabel;       // the pause panel's "ON" / "OFF"
    // The pause panel's sound button and its two looks (may be absent).
    Ref<SpriteRenderer> soundPicture;
    Material soundOnLook, soundOffLook;
  };
  Settings settings;

  void awake() override;

  // ---- the menu's entries
  void openShop();
  void startCareer();
  void startFreePlay();
  void openTournament();  // the tournament button; its first use plays the tutorial
  void startTutorial();
  void openCoinPacks();
  void openMenu();
  void openMoreGames();

  // ---- the kitchen's pause
  void pause();
  void resume();
  void restartMatch();
  void quitToMenu();
  void showPausePanel();
  void hidePausePanel();
  void showSoundState();
  // The pause panel's sound switch: flips the stored "SoundState" and the
  // live sound flag together, then shows the new state.
  void toggleSound();

  // A readable name for a scene the "coming next" card talks about.
  static std::string sceneTitle(const std::string& scene);
  // Opens the "coming next" card when the build has no such scene; true when it did.
  bool comingNext(const std::string& scene);

 private:
  Task loadSceneAfter(std::string scene, float delay);
  void playTap();
  // Claims the one scene change of this scene and starts the delayed load;
  // false (and nothing happens) when the scene is missing or a change is
  // already on its way.
  bool goDelayed(const std::string& scene);
};

}  // namespace ss
