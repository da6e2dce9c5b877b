// The SDL audio output: opens a float32 / 48 kHz / stereo device whose callback pulls from a Mixer.
// When there is no usable audio (no hardware, as on CI), open() reports one line and returns false,
// and the game simply runs silent.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace ss::audio {

class Mixer;

class AudioDevice {
 public:
  using LogFn = std::function<void(std::string_view)>;

  explicit AudioDevice(LogFn log = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The mixer must outlive the open device. Reopening closes the previous device first.
  bool open(Mixer& mixer);
  void close();
  bool isOpen() const { return device_ != 0; }

  // Browsers keep audio suspended until a user gesture; call on the first tap. No-op on desktop.
  void resumeIfSuspended();

 private:
  void report(std::string_view message) const;

  LogFn log_;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID
  bool subsystemUp_ = false;
};

}  // namespace ss::audio
