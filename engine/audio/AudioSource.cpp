/*
 * Starts, stops and mutes voices on the engine's audio output while keeping its own record of when
 * the sound ends. Starting a clip updates the counters and end time first; the voice calls follow
 * only if an output is set. Later stops and mutes act on the ids those calls return: one for the
 * main clip, a list for one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/audio/AudioOutput.h"

namespace ss {

// Voice ids, counters and the end time stay behind, so destroying a copy cannot silence the
// original's sounds.
AudioSource::AudioSource(const AudioSource& o) : ComponentT<AudioSource>(o), clip(o.clip), volume(o.volume), loop(o.loop), mute_(o.mute_) {}

AudioSource::~AudioSource() {
  // The engine may already be gone when the last scene is torn down.
  if (voice_ || !oneShotVoices_.empty()) stopVoices();
}

void AudioSource::stopVoices() {
  if (auto* m = engine().audioOutput()) {
    if (voice_) m->stop(static_cast<audio::VoiceId>(voice_));
    for (auto v : oneShotVoices_) m->stop(static_cast<audio::VoiceId>(v));
  }
  voice_ = 0;
  oneShotVoices_.clear();
}

double AudioSource::clipLength() const { return clip ? clip->lengthSeconds() : 0.0; }

void AudioSource::play() {
  if (auto* m = engine().audioOutput(); m && voice_) m->stop(static_cast<audio::VoiceId>(voice_));
  voice_ = 0;
  if (!clip) return;
  ++plays_;
  lastPlayed_ = clip->name;
  startedAt_ = engine().unscaledTime();
  // The later end wins: a 1 s clip started at 10 under a one-shot ending at 12 leaves the end at
  // 12.
  endsAt_ = loop ? std::numeric_limits<double>::infinity() : std::max(endsAt_, startedAt_ + clip->lengthSeconds());
  if (auto* m = engine().audioOutput()) {
    voice_ = m->play(clip, volume, loop);
    if (mute_) m->setMuted(static_cast<audio::VoiceId>(voice_), true);
  }
}

void AudioSource::playOneShot(const audio::ClipPtr& c, float volumeScale) {
  if (!c) return;
  ++oneShots_;
  lastPlayed_ = c->name;
  double t = engine().unscaledTime();
  endsAt_ = std::max(endsAt_, t + c->lengthSeconds());
  if (auto* m = engine().audioOutput()) {
    auto v = m->play(c, volume * volumeScale, false);
    if (mute_) m->setMuted(v, true);
    // Ids of ended voices are not removed, so this bounds the list at 17; stop and mute no longer
    // reach a dropped id.
    if (oneShotVoices_.size() > 16) oneShotVoices_.erase(oneShotVoices_.begin());
    oneShotVoices_.push_back(v);
  }
}

void AudioSource::stop() {
  stopVoices();
  endsAt_ = -1;
}

// Ends in the first frame at or after the clip's end, like a wait of its length.
bool AudioSource::isPlaying() const { return engine().unscaledTime() + Engine::kTimeTolerance < endsAt_; }

void AudioSource::setMute(bool m) {
  mute_ = m;
  if (auto* mx = engine().audioOutput()) {
    if (voice_) mx->setMuted(static_cast<audio::VoiceId>(voice_), m);
    for (auto v : oneShotVoices_) mx->setMuted(static_cast<audio::VoiceId>(v), m);
  }
}

void AudioSource::dump(nlohmann::json& out) const {
  out["clip"] = clip ? clip->name : "";
  out["isPlaying"] = isPlaying();
  out["mute"] = mute_;
  out["plays"] = plays_ + oneShots_;
  out["lastPlayed"] = lastPlayed_;
}

}  // namespace ss
