// The desktop game: a resizable, high-DPI SDL window with vsync, sound when a
// device opens, and a fixed-step game clock fed from real time. frame() is one
// pass of the main loop, so a browser's frame callback can drive it as well.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/SdlContext.h"
#include "app/Session.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace ss::app {

class DesktopRunner {
 public:
  // Real time fed to the game clock per frame at most: a stall (a dragged
  // window, a breakpoint) slows the game down instead of jumping it ahead.
  static constexpr double kMaxFrameSeconds = 1.0 / 20.0;

  explicit DesktopRunner(const Options& options) : options_(options) {}
  ~DesktopRunner();

  // Opens the window and starts the session; false with a message on failure.
  bool start(std::string& error, int& exitCode);
  // One pass: events, as many fixed game steps as real time asks for, present.
  // False once the run is over (window closed, Escape, the run length reached, a failure).
  bool frame();
  // What the process should exit with once frame() returned false.
  int finish();

 private:
  void syncSize();
  void startSound();
  void quit() { running_ = false; }

  Options options_;
  std::unique_ptr<SdlSystem> sdl_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<sdl::SdlRenderBackend> backend_;
  sdl::SdlDevice device_;
  sdl::SdlHaptics haptics_;
  audio::Mixer mixer_;
  std::unique_ptr<audio::AudioDevice> audio_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<sdl::SdlInput> input_;
  double step_ = 1.0 / 60.0;
  double pending_ = 0;      // real time not yet turned into game steps
  uint64_t lastCounter_ = 0;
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
