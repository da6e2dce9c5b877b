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

namespace ss {
class PrefsStore;
class RenderBackend;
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
  int fps = 60;
  int screenWidth = 1080, screenHeight = 1920;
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
  void setScreenSize(int w, int h);
  int frames() const { return engine_.frameCount(); }

 private:
  bool writeDump(const std::string& path, std::string& error);
  bool writeScreenshot(const std::string& path, std::string& error);
  bool writeRunFile(const std::string& path, std::string& error);

  SessionConfig config_;
  std::unique_ptr<PrefsStore> store_;  // outlives the engine, whose scenes may still read it
  Engine engine_;
  InputBuilder input_;
  std::optional<automation::ScriptPlayer> player_;
  std::unique_ptr<replay::RunRecorder> recorder_;
  RenderBackend* render_ = nullptr;
};

// The run starts a tournament match first (as if the lobby had started it) when
// it begins in the kitchen with the store set for one: "gameMode" absent or
// "CHALLENGE", and "IsTutorial" not 1.
bool startsTournamentMatch(const std::string& scene, const PrefsStore& store);

}  // namespace ss::app
