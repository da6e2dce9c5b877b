// Mixes playing clips into the output buffer. The game's main thread starts and controls voices;
// the audio callback thread only calls render(). Both sides take one short mutex; render() never
// allocates or frees memory (finished voices keep their clip until the main thread reuses the slot).
#pragma once

#include <array>
#include <cstdint>
#include <mutex>

#include "engine/audio/AudioOutput.h"
#include "platform/audio/ClipPreparer.h"

namespace ss::audio {

class Mixer final : public AudioOutput {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kMaxVoices = 48;
  // Volume, mute, master and stop changes ramp over this many frames so they never click.
  static constexpr int kRampFrames = 240;

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Main thread. play() returns kNoVoice for an empty clip; when every slot is busy the oldest
  // voice is replaced. Ids of ended or stopped voices are simply ignored by the other calls.
  // A lazy clip that is not synthesised yet is made in the background; its voice starts once
  // it is ready.
  VoiceId play(ClipPtr clip, float volume, bool loop) override;
  void stop(VoiceId id) override;
  void setVolume(VoiceId id, float volume);
  void setMuted(VoiceId id, bool muted) override;
  void stopAll();
  void setMasterVolume(float volume);
  // Synthesises clips in the background ahead of their first play (after start-up).
  void prepare(const ClipPtr& clip) { preparer_.request(clip, false); }
  // Waits for every clip asked for so far to be ready.
  void waitForClips() { preparer_.drain(); }

  // Voices still producing sound (including ones fading out after stop()).
  int activeVoiceCount() const;

  // Audio thread. Overwrites `frames` frames of `channels` interleaved floats; mono clips go to
  // every channel. The output is limited so it always stays within [-1, 1].
  void render(float* interleaved, int frames, int channels);

 private:
  enum class State : std::uint8_t { Free, Playing, Finished };

  struct Voice {
    ClipPtr clip;
    State state = State::Free;
    std::uint32_t generation = 0;
    std::uint64_t serial = 0;  // start order, for stealing the oldest voice
    double position = 0.0;     // in clip samples
    double step = 1.0;         // clip samples per output frame
    float volume = 1.0f;
    float gain = 1.0f;         // ramps toward target()
    bool muted = false;
    bool looping = false;
    bool stopping = false;

    float target() const { return (muted || stopping) ? 0.0f : volume; }
  };

  Voice* find(VoiceId id);
  int pickSlot() const;
  // Adds one voice's output; returns false once the voice has ended.
  bool mixVoice(Voice& voice, float* out, int frames, int channels);
  void limit(float* out, int frames, int channels);

  mutable std::mutex mutex_;
  std::array<Voice, kMaxVoices> voices_{};
  std::uint64_t nextSerial_ = 1;
  float masterTarget_ = 1.0f;
  float master_ = 1.0f;
  float limiterEnvelope_ = 0.0f;
  ClipPreparer preparer_;  // last: its thread stops first
};

}  // namespace ss::audio
