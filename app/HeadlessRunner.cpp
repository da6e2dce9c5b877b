// Headless runs: no window, no X, no sound device. SDL's dummy drivers give a
// software renderer whose output is the same bytes on every run; the clock is
// a fixed frame time; frames run as fast as the CPU allows and are drawn only
// when a screenshot needs them.
#include <cstdio>
#include <cstdlib>

#include "app/Runners.h"
#include "app/SdlContext.h"
#include "app/SessionSetup.h"
#include "app/StartClock.h"
#include "app/StopSignals.h"
#include "engine/core/Log.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace ss::app {

int runHeadless(const Options& options) {
  SessionConfig config;
  std::string error;
  if (!makeSessionConfig(options, {.seed = 1, .storePath = "", .width = 1080, .height = 1920}, config, error)) {
    std::fprintf(stderr, "stack-serve: %s\n", error.c_str());
    return kExitUsage;
  }
  const double dt = 1.0 / options.fps;
  const int64_t frames = runFrames(options, config, dt, false);

  // Before SDL_Init, or SDL would look for a display and a sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlSystem sdl(SDL_INIT_VIDEO);
  installStopSignals();
  if (!sdl.ok()) {
    std::fprintf(stderr, "stack-serve: %s\n", sdlError("SDL_Init").c_str());
    return kExitFailed;
  }
  // Frames are drawn into the backend's own frame texture, never into the
  // window: a window of one pixel keeps SDL from making a screen-sized surface.
  WindowPtr window(SDL_CreateWindow("stack-serve", 0, 0, 1, 1, SDL_WINDOW_HIDDEN));
  if (!window) {
    std::fprintf(stderr, "stack-serve: %s\n", sdlError("SDL_CreateWindow").c_str());
    return kExitFailed;
  }
  RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer) {
    std::fprintf(stderr, "stack-serve: %s\n", sdlError("SDL_CreateRenderer").c_str());
    return kExitFailed;
  }
  int exitCode = kExitOk;
  {
    sdl::SdlRenderBackend backend(renderer.get(), {.fontPath = options.fontPath,
                                                   .width = config.screenWidth,
                                                   .height = config.screenHeight,
                                                   .presentToWindow = false,
                                                   .pictureCache = sdl::PictureCache::defaultFolder().string()});
    if (!backend.ok()) {
      std::fprintf(stderr, "stack-serve: could not make the off-screen frame\n");
      return kExitFailed;
    }
    sdl::SdlDevice device;
    sdl::SdlHaptics haptics;
    const bool wantsShot = config.screenshotPath.has_value();
    Session session(std::move(config));
    if (!session.begin({.render = &backend, .device = &device, .haptics = &haptics, .mixer = nullptr}, error)) {
      std::fprintf(stderr, "stack-serve: %s\n", error.c_str());
      return session.runRefused() ? kExitFailed : kExitUsage;
    }
    backend.setFit(session.fit());
    bool lastDrawn = false, firstLogged = false;
    for (int64_t i = 0; i < frames && exitCode == kExitOk && !stopSignal() &&
                        !session.engine().quitRequested(); ++i) {
      lastDrawn = (wantsShot && i == frames - 1) || session.mustDraw(dt);
      if (!session.step(dt, lastDrawn, error)) exitCode = kExitFailed;
      if (lastDrawn && backend.framesDrawn() == 1 && !firstLogged) {
        log::info("first frame drawn " + startTimes() + " in scene '" + session.engine().scene().name() + "'");
        firstLogged = true;
      }
    }
    if (const int sig = stopSignal(); sig && exitCode == kExitOk) {
      std::fprintf(stderr, "stack-serve: stopped by %s after %d frames; the end-of-run outputs were not written\n",
                   signalName(sig), session.frames());
      exitCode = exitCodeForSignal(sig);
    } else {
      if (exitCode == kExitOk && !session.finish(lastDrawn, error)) exitCode = kExitFailed;
      if (exitCode != kExitOk) std::fprintf(stderr, "stack-serve: %s\n", error.c_str());
    }
    for (const std::string& w : session.unreachedWarnings()) log::warn(w);
    log::info("ran " + std::to_string(session.frames()) + " frames, drew " + std::to_string(backend.framesDrawn()) +
              ", ended in scene '" + session.engine().scene().name() + "'");
  }
  // LeakSanitizer ends the process without flushing: flush what we printed.
  std::fflush(stdout);
  std::fflush(stderr);
  return exitCode;
}

}  // namespace ss::app
