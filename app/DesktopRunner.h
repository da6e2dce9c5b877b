// The game in a window: a resizable, high-DPI SDL window with vsync, sound when
// a device opens, and a fixed-step game clock fed from real time. frame() is one
// pass of the main loop: the desktop calls it in a loop, the browser build from
// its frame callback, so both run the very same game steps.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/Options.h"
#include "app/SdlContext.h"
#include "app/Session.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace ss::app {

// What differs where the window lives. The defaults are the desktop's.
struct WindowPlatform {
  Device* device = nullptr;    // null: the desktop device
  Haptics* haptics = nullptr;  // null: the desktop's (counted only)
  std::optional<std::string> storePath;  // unset: the per-user file
  // The desktop waits a moment when no step was due; a browser's frame
  // callback must return at once (the page keeps its last picture).
  bool waitWhenIdle = true;
  bool escapeQuits = true;
  // Painted pictures kept in the per-user cache folder between runs. A
  // browser page has no folder that outlives it: there the files would only
  // be a second copy of every picture in the tab's memory.
  bool keepPictures = true;
  // Where painted pictures are kept instead (the browser's IndexedDB); null:
  // the folder, as keepPictures says.
  std::shared_ptr<sdl::PictureStorage> pictureStorage;
  // Called once, right after the first frame was drawn.
  std::function<void()> firstFrameDrawn;
  // Called with a scene's name right after the first frame that shows it.
  std::function<void(const std::string&)> sceneFirstDrawn;
};

class DesktopRunner {
 public:
  // Real time fed to the game clock per frame at most: a stall (a dragged
  // window, a breakpoint) slows the game down instead of jumping it ahead.
  static constexpr double kMaxFrameSeconds = 1.0 / 20.0;

  explicit DesktopRunner(const Options& options, WindowPlatform platform = {})
      : options_(options), platform_(std::move(platform)) {}
  ~DesktopRunner();

  // Opens the window and starts the session; false with a message on failure.
  bool start(std::string& error, int& exitCode);
  // One pass: events, as many fixed game steps as real time asks for, present.
  // False once the run is over (window closed, Escape, the run length reached, a failure).
  bool frame();
  // The same, with the current time in seconds given by the caller (a browser's
  // frame callback has the display's own time stamp).
  bool frame(double nowSeconds);
  // What the process should exit with once frame() returned false.
  int finish();

  // The running session and its screen (null before start()), for the browser
  // page's automation hooks.
  Session* session() { return session_.get(); }
  sdl::SdlRenderBackend* renderBackend() { return backend_.get(); }

 private:
  void syncSize();
  void windowEvent(const SDL_WindowEvent& w);
  void startSound();
  // Once the device has opened (or failed to), on the main thread.
  void soundOpened(bool ok);
  void pollSound();
  void quit() { running_ = false; }

  Options options_;
  WindowPlatform platform_;
  std::unique_ptr<SdlSystem> sdl_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<sdl::SdlRenderBackend> backend_;
  sdl::SdlDevice device_{true};
  sdl::SdlHaptics haptics_;
  audio::Mixer mixer_;
  std::unique_ptr<audio::AudioDevice> audio_;
  // Opening a sound device can hold its caller for a noticeable moment (the
  // sound system waits for its device watcher): it is opened on this thread.
  std::thread audioOpening_;
  std::atomic<bool> audioDone_{false};
  bool audioOk_ = false;
  bool soundReady_ = false;  // the device is open and the game's sounds are being made
  std::unique_ptr<Session> session_;
  std::unique_ptr<sdl::SdlInput> input_;
  double step_ = 1.0 / 60.0;
  double pending_ = 0;      // real time not yet turned into game steps
  double lastSeconds_ = 0;
  int64_t maxFrames_ = 0;   // 0: until closed
  bool running_ = true;
  bool drawnOnce_ = false;
  bool exposed_ = false;
  std::string shownScene_;  // the scene of the last drawn frame, for the log
  int exitCode_ = 0;
  std::string error_;
};

int runDesktop(const Options& options);

}  // namespace ss::app
