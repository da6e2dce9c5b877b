#include "app/SessionSetup.h"

#include <algorithm>
#include <cmath>

#include "app/Numbers.h"
#include "engine/draw/Font.h"

namespace ss::app {

bool makeSessionConfig(const Options& options, const SessionDefaults& defaults, SessionConfig& out,
                       std::string& error) {
  out = SessionConfig{};
  out.seed = options.seed.value_or(defaults.seed);
  out.scene = options.scene;
  out.storePath = options.storePath.value_or(defaults.storePath);
  out.settings = options.settings;
  out.dumpPath = options.dumpPath;
  out.screenshotPath = options.screenshotPath;
  out.recordPath = options.recordPath;
  out.watchPath = options.watchPath;
  out.fps = options.fps;
  out.autoplay = options.autoplay;
  out.serverUrl = options.serverUrl;
  out.serverCaFile = options.serverCaFile;
  out.language = options.language;
  out.screenWidth = options.width.value_or(defaults.width);
  out.screenHeight = options.height.value_or(defaults.height);
  // A font that cannot be drawn with is said at once, not met as a crash or
  // as blank labels later.
  if (!options.fontPath.empty()) {
    std::string why;
    if (!draw::Font::load(options.fontPath, why)) {
      error = "--font " + options.fontPath + ": " + why;
      return false;
    }
  }
  if (options.scriptPath) {
    automation::ScriptError err;
    out.script = automation::loadScript(*options.scriptPath, err);
    if (!out.script) {
      error = err.line > 0 ? *options.scriptPath + ": " + err.describe() : err.message;
      return false;
    }
  }
  return true;
}

int64_t runFrames(const Options& options, const SessionConfig& config, double dt, bool untilClosedByDefault) {
  if (options.frames) return *options.frames;
  // A hair under, so 1.5 s at 60 fps is 90 frames, not 91.
  // Seconds and script times are bounded when they are read, so this stays far
  // inside int64; the cap keeps the engine's frame counter from ever wrapping.
  auto framesFor = [dt](double seconds) {
    return std::clamp<int64_t>(static_cast<int64_t>(std::ceil(seconds / dt - 1e-6)), 1, kMaxRunFrames);
  };
  if (options.seconds) return framesFor(*options.seconds);
  if (config.script) return framesFor(config.script->endTime() + 1.0);
  return untilClosedByDefault ? 0 : framesFor(1.0);
}

}  // namespace ss::app
