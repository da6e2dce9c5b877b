// Audio sources: a clip, play, play once over what is playing, stop, mute,
// is-playing. Whether a source is playing is decided from the engine's own
// clock, so a silent headless run reports exactly what a device run would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/audio/Clip.h"

namespace ss {

class AudioSource : public ComponentT<AudioSource> {
 public:
  static constexpr const char* kTypeName = "AudioSource";
  AudioSource() = default;
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  audio::ClipPtr clip;
  float volume = 1;
  bool loop = false;

  void play();                                   // restarts the source's clip
  void playOneShot(const audio::ClipPtr& c, float volumeScale = 1);
  void stop();
  bool isPlaying() const;
  bool mute() const { return mute_; }
  void setMute(bool m);
  double clipLength() const;

  // Counters for tests and dumps.
  int plays() const { return plays_; }
  int oneShots() const { return oneShots_; }
  const std::string& lastPlayed() const { return lastPlayed_; }
  void dump(nlohmann::json& out) const override;

 private:
  void stopVoices();
  bool mute_ = false;
  double startedAt_ = -1;
  double endsAt_ = -1;
  uint64_t voice_ = 0;
  std::vector<uint64_t> oneShotVoices_;
  int plays_ = 0, oneShots_ = 0;
  std::string lastPlayed_;
};

}  // namespace ss
