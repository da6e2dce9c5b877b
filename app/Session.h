// One run of the game, whatever drives it: the engine and its services, the
// store, the first scene, the script, and the outputs asked for. The desktop
// and headless runners (and later a browser's frame callback) only decide the
// frame time and whether a frame is drawn, then call step().
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "replay/RunRecorder.h"
#include "watch/WatchView.h"

namespace ss {
class PrefsStore;
class TournamentBackend;
class RenderBackend;
struct DrawItem;
namespace audio {
class Mixer;
}
}  // namespace ss

namespace ss::app {

struct SessionConfig {
  uint64_t seed = 1;
  std::string scene = "Startup";
  // Empty: a store in memory only.
  std::string storePath;
  std::vector<StoreSetting> settings;
  std::optional<automation::Script> script;
  std::optional<std::string> dumpPath;        // after the last frame
  std::optional<std::string> screenshotPath;  // of the last frame
  std::optional<std::string> recordPath;      // the run file of the run's tournament match
  std::optional<std::string> watchPath;       // open the watch view on this run file at once
  int fps = 60;
  // The game plays by itself (the autoplayer joins every match).
  bool autoplay = false;
  // The window (or the whole screen), in pixels. The game takes the part of
  // it its portrait layout fits (ScreenFit); script points are window pixels.
  int screenWidth = 1080, screenHeight = 1920;
  // Tournaments: on this server, or (without one) kept beside the store;
  // a run with its store in memory keeps them in memory only.
  std::optional<std::string> serverUrl;
  std::string serverCaFile;  // empty: the system's trusted authorities
  // The language: this one for the run; else the player's choice in the
  // store; else (the window and the browser) the system's when the game
  // speaks it; else English. Headless runs and tests stay English by default.
  std::optional<std::string> language;
  bool systemLanguage = false;
};

struct Services {
  RenderBackend* render = nullptr;
  Device* device = nullptr;
  Haptics* haptics = nullptr;
  audio::Mixer* mixer = nullptr;  // null: silent
};

class Session {
 public:
  explicit Session(SessionConfig config);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Opens the store, writes the settings, registers the scenes and loads the
  // first one. False with a message when the run cannot start.
  bool begin(const Services& services, std::string& error);

  // Whether the frame that would run next with this frame time must be drawn
  // for a screenshot the script asks for.
  bool mustDraw(double dt) const;
  // Runs one frame. False with a message when the script fails or an output
  // cannot be written; the run should then stop with a non-zero exit.
  bool step(double dt, bool draw, std::string& error);
  // The outputs of the end of the run (--dump, --screenshot). lastFrameDrawn
  // says whether the latest frame was drawn (a screenshot needs one).
  bool finish(bool lastFrameDrawn, std::string& error);
  // Script commands the run never reached, as warnings.
  std::vector<std::string> unreachedWarnings() const;

  Engine& engine() { return engine_; }
  InputBuilder& input() { return input_; }
  // A new window size: the game's area, the engine's screen and the input's
  // mapping follow (the renderer is the runner's: give it fit()).
  void setScreenSize(int w, int h);
  const ScreenFit& fit() const { return fit_; }
  // Frames run so far (the game's own, or the watch view's while it shows).
  int frames() const { return steps_; }

  // The watch view over the game (the lobby's and the score screen's Watch,
  // or --watch): the run file is checked and re-run first. False with the
  // sentence the player is told (and the detail logged) when it cannot be shown.
  bool openWatch(std::string_view runFile, const std::string& title, std::string& refusal);
  watch::WatchView* watching() { return watch_.get(); }
  // The engine on screen: the watched match while the watch view shows, else the game's.
  Engine& shownEngine() { return watch_ ? watch_->match() : engine_; }
  // begin() failed because the --watch run file was refused (not a usage error).
  bool runRefused() const { return runRefused_; }

 private:
  void enterPendingResult();
  void retrySaving();
  void addUnsavedNotice(std::vector<DrawItem>& items);
  bool writeDump(const std::string& path, std::string& error);
  bool writeScreenshot(const std::string& path, std::string& error);
  bool writeRunFile(const std::string& path, std::string& error);

  SessionConfig config_;
  std::unique_ptr<PrefsStore> store_;  // outlives the engine, whose scenes may still read it
  Engine engine_;
  InputBuilder input_;
  std::optional<automation::ScriptPlayer> player_;
  std::unique_ptr<replay::RunRecorder> recorder_;
  std::unique_ptr<TournamentBackend> tournaments_;
  RenderBackend* render_ = nullptr;
  ScreenFit fit_;
  std::unique_ptr<watch::WatchView> watch_;
  std::size_t watchLeaderPoints_ = 0;  // of the leader's line the view was given
  double clock_ = 0;  // unscaled seconds run, whatever was shown
  int steps_ = 0;
  bool runRefused_ = false;
  double nextSaveTry_ = 0;
};

// The tournament file that goes with a store file: "prefs.sqlite" -> "prefs.tournaments.sqlite".
std::string tournamentsPath(const std::string& storePath);

// The run starts a tournament match first (as if the lobby had started it) when
// it begins in the kitchen with the store set for one: "gameMode" absent,
// "CHALLENGE" or a mode the kitchen does not know (it plays those as a
// tournament match), and "IsTutorial" not 1.
bool startsTournamentMatch(const std::string& scene, const PrefsStore& store);

}  // namespace ss::app
