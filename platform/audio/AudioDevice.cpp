// SDL2 audio device glue; the only file in the audio layer that includes SDL.
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/audio/Mixer.h"

namespace ss::audio {
namespace {

constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;

void SDLCALL fillBuffer(void* userdata, Uint8* stream, int len) {
  auto* mixer = static_cast<Mixer*>(userdata);
  const int frames = len / static_cast<int>(sizeof(float) * kChannels);
  mixer->render(reinterpret_cast<float*>(stream), frames, kChannels);
}

}  // namespace

AudioDevice::AudioDevice(LogFn log) : log_(std::move(log)) {}

AudioDevice::~AudioDevice() { close(); }

void AudioDevice::report(std::string_view message) const {
  if (log_) log_(message);
}

bool AudioDevice::open(Mixer& mixer) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    report(std::string("audio: disabled, SDL audio init failed: ") + SDL_GetError());
    return false;
  }
  subsystemUp_ = true;

  SDL_AudioSpec want{};
  want.freq = Mixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = fillBuffer;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the hardware wants, so the callback's format is fixed.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    report(std::string("audio: disabled, cannot open device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp_ = false;
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioDevice::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback, so the mixer is free afterwards
    device_ = 0;
  }
  if (subsystemUp_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp_ = false;
  }
}

void AudioDevice::resumeIfSuspended() {
  // On desktop the device runs from open(); the browser build resumes its AudioContext here.
  if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED) SDL_PauseAudioDevice(device_, 0);
}

}  // namespace ss::audio
