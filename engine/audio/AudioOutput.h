// What the engine's audio sources need from a sound back end: start a clip as
// a voice, stop it, mute it. The mixer in platform/audio is the real one; with
// none set the engine runs silent.
#pragma once

#include <cstdint>

#include "engine/audio/Clip.h"

namespace ss::audio {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // kNoVoice for an empty clip. Ids of ended or stopped voices are ignored by the other calls.
  virtual VoiceId play(ClipPtr clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId id) = 0;
  virtual void setMuted(VoiceId id, bool muted) = 0;

 protected:
  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = default;
  AudioOutput& operator=(const AudioOutput&) = default;
};

}  // namespace ss::audio
