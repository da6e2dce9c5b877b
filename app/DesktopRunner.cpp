#include "app/DesktopRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/Runners.h"
#include "app/SessionSetup.h"
#include "app/StartClock.h"
#include "kit/Sounds.h"
#include "engine/core/Log.h"
#include "platform/store/DefaultStorePath.h"

namespace ss::app {

DesktopRunner::~DesktopRunner() {
  // The audio callback reads the mixer: close the device before anything goes.
  if (audio_) audio_->close();
  session_.reset();  // its sources stop their voices while the mixer is still there
  backend_.reset();
}

bool DesktopRunner::start(std::string& error, int& exitCode) {
  exitCode = kExitFailed;
  SessionConfig config;
  // The desktop game gets a fresh seed each launch unless one is given; it is
  // logged so that a session can be replayed.
  const uint64_t seed = options_.seed.value_or(SDL_GetPerformanceCounter());
  Options opts = options_;
  opts.seed = seed;
  if (!makeSessionConfig(opts, {.seed = seed, .storePath = defaultStorePath(), .width = 540, .height = 960}, config,
                         error)) {
    exitCode = kExitUsage;
    return false;
  }
  step_ = 1.0 / options_.fps;
  maxFrames_ = runFrames(options_, config, step_, true);

  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  sdl_ = std::make_unique<SdlSystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!sdl_->ok()) {
    error = sdlError("SDL_Init");
    return false;
  }
  window_.reset(SDL_CreateWindow("Stack & Serve", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.screenWidth,
                                 config.screenHeight,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!window_) {
    error = sdlError("SDL_CreateWindow");
    return false;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
  if (!renderer_) {
    log::warn(sdlError("no accelerated renderer, using the software one"));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
  }
  if (!renderer_) {
    error = sdlError("SDL_CreateRenderer");
    return false;
  }
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  backend_ = std::make_unique<sdl::SdlRenderBackend>(
      renderer_.get(), sdl::RenderConfig{.fontPath = options_.fontPath,
                                            .width = pw,
                                            .height = ph,
                                            .presentToWindow = true,
                                            .pictureCache = sdl::PictureCache::defaultFolder().string()});
  if (!backend_->ok()) {
    error = "could not create the frame texture";
    return false;
  }

  config.screenWidth = pw;
  config.screenHeight = ph;
  session_ = std::make_unique<Session>(std::move(config));
  input_ = std::make_unique<sdl::SdlInput>(session_->input());
  if (!session_->begin({.render = backend_.get(), .device = &device_, .haptics = &haptics_, .mixer = &mixer_},
                       error)) {
    exitCode = kExitUsage;
    return false;
  }
  log::info("seed " + std::to_string(seed));
  syncSize();
  lastCounter_ = SDL_GetPerformanceCounter();
  exitCode = kExitOk;
  return true;
}

void DesktopRunner::syncSize() {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  if (pw <= 0 || ph <= 0) return;
  input_->setWindowSize(ww, wh, pw, ph);
  backend_->resize(pw, ph);
  session_->setScreenSize(pw, ph);
}

bool DesktopRunner::frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit();
    else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) quit();
    else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncSize();
    else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
    else if (input_->handle(e) && (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN))
      audio_->resumeIfSuspended();  // browsers only let sound start from a tap
  }
  if (!running_) return false;

  const uint64_t now = SDL_GetPerformanceCounter();
  const double real = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  pending_ += std::min(real, kMaxFrameSeconds);

  // Whole steps of the fixed frame time; only the last of them is drawn
  // (unless the script wants a screenshot of an earlier one).
  while (pending_ + 1e-9 >= step_ && running_) {
    pending_ -= step_;
    const bool last = pending_ + 1e-9 < step_;
    const bool draw = last || session_->mustDraw(step_);
    if (!session_->step(step_, draw, error_)) {
      exitCode_ = kExitFailed;
      quit();
      break;
    }
    if (draw && !drawnOnce_) {
      // Shown with its first picture: the art is painted when the first frame
      // is drawn, and an empty window that ignores input meanwhile looks broken.
      SDL_ShowWindow(window_.get());
      backend_->present();  // the frame went to a hidden window
      drawnOnce_ = true;
      log::info("first frame presented " + startTimes());
      startSound();
    }
    if (draw && session_->engine().scene().name() != shownScene_) {
      shownScene_ = session_->engine().scene().name();
      log::info("scene '" + shownScene_ + "' first drawn " + startTimes());
    }
    if (maxFrames_ > 0 && session_->frames() >= maxFrames_) quit();
  }
  // A frame that showed nothing new was not presented; the window still needs
  // the picture again when it was uncovered.
  if (exposed_ && drawnOnce_) backend_->present();
  exposed_ = false;
  // Sleep until the next game step is due, or until input arrives: an idle
  // game neither spins nor re-presents an unchanged frame, vsync or not.
  if (running_) {
    const double wait = step_ - pending_;
    if (wait > 0) SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(wait * 1000.0))));
  }
  return running_;
}

void DesktopRunner::startSound() {
  // Opened after the first frame is on screen: finding (or failing to find) a
  // sound device takes a noticeable moment. Voices started before play on.
  audio_ = std::make_unique<audio::AudioDevice>([](std::string_view line) { log::warn(line); });
  if (!audio_->open(mixer_)) {
    log::info("no sound device: the game runs silent");
    mixer_.stopAll();
    session_->engine().setAudioOutput(nullptr);
    return;
  }
  // The rest of the sounds are made in the background before they are needed.
  for (const audio::ClipPtr& clip : allSounds()) mixer_.prepare(clip);
}

int DesktopRunner::finish() {
  if (exitCode_ == kExitOk && session_ && !session_->finish(drawnOnce_, error_)) exitCode_ = kExitFailed;
  if (exitCode_ != kExitOk) std::fprintf(stderr, "stack-serve: %s\n", error_.c_str());
  if (session_)
    for (const std::string& w : session_->unreachedWarnings()) log::warn(w);
  std::fflush(stdout);
  std::fflush(stderr);
  return exitCode_;
}

int runDesktop(const Options& options) {
  DesktopRunner runner(options);
  std::string error;
  int code = kExitOk;
  if (!runner.start(error, code)) {
    std::fprintf(stderr, "stack-serve: %s\n", error.c_str());
    return code;
  }
  while (runner.frame()) {
  }
  return runner.finish();
}

}  // namespace ss::app
