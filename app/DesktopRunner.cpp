#include "app/DesktopRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <unistd.h>
#endif

#include "app/Runners.h"
#include "app/SessionSetup.h"
#include "app/StartClock.h"
#include "app/StopSignals.h"
#include "engine/core/Log.h"
#include "platform/store/DefaultStorePath.h"
#include "screenkit/Sounds.h"

namespace ss::app {

namespace {

double nowSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Whether OpenGL would be drawn by a graphics device: a kernel graphics node
// (Mesa's drivers, the proprietary one) that this user may open. Without one,
// Mesa draws OpenGL on the processor.
bool graphicsDeviceAvailable() {
  if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE"); sw && *sw && std::string_view(sw) != "0") return false;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if ((name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) && access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  }
  return access("/dev/nvidia0", R_OK | W_OK) == 0;
}
#endif

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Whether any sound can play: a sound card for ALSA, or a sound server's
// socket. Without one, opening audio only fills the log with the sound
// library's complaints (ALSA prints nine lines on its own) before failing.
// SDL_AUDIODRIVER in the environment still decides.
bool soundPossible() {
  if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER") || std::getenv("PIPEWIRE_REMOTE")) return true;
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec)) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return false;
  const std::filesystem::path dir(runtime);
  return std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec);
}

// A window needs a display. Without one SDL would fall back to drawing off
// screen, and the game would run where no one can see it.
bool displayAvailable() {
  if (std::getenv("SDL_VIDEODRIVER")) return true;  // asked for by name
  const char* video = SDL_GetCurrentVideoDriver();
  return video && std::string_view(video) != "offscreen" && std::string_view(video) != "dummy";
}
#else
bool soundPossible() { return true; }
bool displayAvailable() { return true; }
#endif

// OpenGL drawn on the processor compiles its shaders when the renderer is made
// and first draws: most of the first frame's time, and most of the memory.
// SDL's own software renderer draws the same frame without that (the picture
// goes to the window through the X server's shared memory, not through
// OpenGL). SDL_RENDER_DRIVER in the environment still decides.
void preferSoftwareDrawingWithoutGraphicsDevice() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  if (graphicsDeviceAvailable()) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // The software renderer's picture goes to the window without OpenGL too.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
#endif
}

// SDL_Init opens X's input method, and libX11 then parses the locale's whole
// compose table (thousands of key sequences): about half of what the game does
// before its first frame. The game takes no typed text, so the table would
// never be used: for the length of SDL_Init the input method gets an empty one,
// unless the player chose a table of their own. Set back at once, so that
// anything the game starts later (a web browser) keeps the player's own.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
class NoComposeTableDuringInit {
 public:
  NoComposeTableDuringInit() {
    if (std::getenv("XCOMPOSEFILE") == nullptr) set_ = setenv("XCOMPOSEFILE", "/dev/null", 1) == 0;
  }
  ~NoComposeTableDuringInit() {
    if (set_) unsetenv("XCOMPOSEFILE");
  }
  NoComposeTableDuringInit(const NoComposeTableDuringInit&) = delete;
  NoComposeTableDuringInit& operator=(const NoComposeTableDuringInit&) = delete;

 private:
  [[maybe_unused]] bool set_ = false;  // used only where X is
};
#else
struct NoComposeTableDuringInit {
  NoComposeTableDuringInit() {}  // nothing to do: no X there
};
#endif

}  // namespace

DesktopRunner::~DesktopRunner() {
  if (audioOpening_.joinable()) audioOpening_.join();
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
  const std::string storePath = platform_.storePath.value_or(defaultStorePath());
  if (!makeSessionConfig(opts, {.seed = seed, .storePath = storePath, .width = 540, .height = 960}, config, error)) {
    exitCode = kExitUsage;
    return false;
  }
  config.systemLanguage = true;  // a player's first start speaks the system's language
  step_ = 1.0 / options_.fps;
  maxFrames_ = runFrames(options_, config, step_, true);

  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  preferSoftwareDrawingWithoutGraphicsDevice();
  {
    NoComposeTableDuringInit noComposeTable;
    sdl_ = std::make_unique<SdlSystem>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (!sdl_->ok()) {
    error = sdlError("SDL_Init");
    return false;
  }
  if (!displayAvailable()) {
    error = "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); --headless runs without one";
    return false;
  }
  installStopSignals();
#ifdef __EMSCRIPTEN__
  // The page draws flat pictures only: its WebGL canvas needs no depth buffer
  // (SDL asks for a 16-bit one unless told), a screen's worth of GPU memory.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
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
  if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer_.get(), &info) == 0)
    log::info(std::string("renderer: ") + info.name);
  int pw = 0, ph = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  backend_ = std::make_unique<sdl::SdlRenderBackend>(
      renderer_.get(), sdl::RenderConfig{.fontPath = options_.fontPath,
                                            .width = pw,
                                            .height = ph,
                                            .presentToWindow = true,
                                            .pictureCache = platform_.keepPictures ? sdl::PictureCache::defaultFolder().string()
                                                                        : std::string(),
                                            .pictureStorage = platform_.pictureStorage});
  if (!backend_->ok()) {
    error = "could not create the frame texture";
    return false;
  }

  config.screenWidth = pw;
  config.screenHeight = ph;
  session_ = std::make_unique<Session>(std::move(config));
  input_ = std::make_unique<sdl::SdlInput>(session_->input());
  Device* device = platform_.device ? platform_.device : &device_;
  Haptics* haptics = platform_.haptics ? platform_.haptics : &haptics_;
  if (!session_->begin({.render = backend_.get(), .device = device, .haptics = haptics, .mixer = &mixer_},
                       error)) {
    exitCode = session_->runRefused() ? kExitFailed : kExitUsage;
    return false;
  }
  log::info("seed " + std::to_string(seed));
  syncSize();
  lastSeconds_ = nowSeconds();
  // The first step is due at once: waiting a whole step for it would only
  // hold back the first frame (and everything after it) by that much.
  pending_ = step_;
  exitCode = kExitOk;
  return true;
}

void DesktopRunner::syncSize() {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
  if (pw <= 0 || ph <= 0) return;
  input_->setWindowSize(ww, wh, pw, ph);
  session_->setScreenSize(pw, ph);
  backend_->setFit(session_->fit());
}

void DesktopRunner::windowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: syncSize(); break;
    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
    // Hidden, minimised or behind another window: a running match pauses.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: session_->input().focusLost(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: session_->input().focusGained(); break;
    default: break;
  }
}

bool DesktopRunner::frame() { return frame(nowSeconds()); }

bool DesktopRunner::frame(double now) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) quit();
    // Escape is the game's back key: the match pauses, the menu asks before quitting.
    else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE && e.key.repeat == 0) session_->input().backPressed();
    else if (e.type == SDL_WINDOWEVENT) windowEvent(e.window);
    else if (input_->handle(e) && (e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN) && soundReady_)
      audio_->resumeIfSuspended();  // browsers only let sound start from a tap
  }
  pollSound();
  if (session_->engine().quitRequested()) quit();
  if (stopSignal()) quit();
  if (!running_) return false;

  const double real = std::max(0.0, now - lastSeconds_);
  lastSeconds_ = now;
  pending_ += std::min(real, kMaxFrameSeconds);

  // Whole steps of the fixed frame time; only the last of them is drawn
  // (unless the script wants a screenshot of an earlier one).
  while (pending_ + 1e-9 >= step_ && running_) {
    pending_ -= step_;
    const bool last = pending_ + 1e-9 < step_;
    const bool draw = last || session_->mustDraw(step_);
    // The scene this step draws: one loaded during the step shows from the next.
    const std::string drawing = session_->engine().scene().name();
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
      if (platform_.firstFrameDrawn) platform_.firstFrameDrawn();
      startSound();
    }
    if (draw && drawing != shownScene_) {
      shownScene_ = drawing;
      log::info("scene '" + shownScene_ + "' first drawn " + startTimes());
      if (platform_.sceneFirstDrawn) platform_.sceneFirstDrawn(shownScene_);
    }
    if (maxFrames_ > 0 && session_->frames() >= maxFrames_) quit();
    if (session_->engine().quitRequested()) quit();
  }
  // A frame that showed nothing new was not presented; the window still needs
  // the picture again when it was uncovered.
  if (exposed_ && drawnOnce_) backend_->present();
  exposed_ = false;
  // Sleep until the next game step is due, or until input arrives: an idle
  // game neither spins nor re-presents an unchanged frame, vsync or not.
  // (A browser's frame callback returns at once instead: the page calls it again.)
  if (running_ && platform_.waitWhenIdle) {
    const double wait = step_ - pending_;
    if (wait > 0) SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(wait * 1000.0))));
  }
  return running_;
}

void DesktopRunner::startSound() {
  // Opened after the first frame is on screen: finding (or failing to find) a
  // sound device takes a noticeable moment. Voices started before play on.
  audio_ = std::make_unique<audio::AudioDevice>([](std::string_view line) { log::warn(line); });
  if (!soundPossible()) {
    soundOpened(false);
    return;
  }
#if defined(__EMSCRIPTEN__)
  soundOpened(audio_->open(mixer_));
#else
  // Off the main thread: the frames go on meanwhile (the menu arrives on time).
  audioOpening_ = std::thread([this] {
    audioOk_ = audio_->open(mixer_);
    audioDone_.store(true, std::memory_order_release);
  });
#endif
}

void DesktopRunner::pollSound() {
  if (!audioOpening_.joinable() || !audioDone_.load(std::memory_order_acquire)) return;
  audioOpening_.join();
  soundOpened(audioOk_);
}

void DesktopRunner::soundOpened(bool ok) {
  if (!ok) {
    log::info("no sound device: the game runs silent");
    mixer_.stopAll();
    session_->engine().setAudioOutput(nullptr);
    return;
  }
  soundReady_ = true;
  // The rest of the sounds are made in the background before they are needed.
  for (const audio::ClipPtr& clip : allSounds()) mixer_.prepare(clip);
}

int DesktopRunner::finish() {
  if (const int sig = stopSignal(); sig && exitCode_ == kExitOk) {
    std::fprintf(stderr, "stack-serve: stopped by %s; the end-of-run outputs were not written\n", signalName(sig));
    exitCode_ = exitCodeForSignal(sig);
  } else {
    if (exitCode_ == kExitOk && session_ && !session_->finish(drawnOnce_, error_)) exitCode_ = kExitFailed;
    if (exitCode_ != kExitOk) std::fprintf(stderr, "stack-serve: %s\n", error_.c_str());
  }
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
