// Voice mixing with click-free gain ramps and a bus limiter followed by a soft clipper.
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ss::audio {
namespace {

// A VoiceId packs the slot into its low 6 bits and the slot's generation above them: generation 3
// in slot 5 gives 3 * 64 + 5 = 197.
constexpr std::uint32_t kSlotBits = 6;  // 64 >= kMaxVoices
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1u;
// The largest generation that fits in the remaining 26 bits. After it play() goes back to 1, not
// 0, so no id it hands out for a voice is below 64.
constexpr std::uint32_t kMaxGeneration = (1u << (32 - kSlotBits)) - 1u;
static_assert(Mixer::kMaxVoices <= (1 << kSlotBits));

// A ramp moves at a fixed rate, so its duration depends on the distance: 0 to 1 takes 240 frames
// (5 ms at 48 kHz), 0.5 to 0 takes 120.
constexpr float kRampStep = 1.0f / static_cast<float>(Mixer::kRampFrames);

// The limiter leaves anything under its threshold untouched, so a single clip mastered at
// -3 dBFS plays bit-exact; the soft clipper only catches what the limiter's attack lets through.
constexpr float kLimitThreshold = 0.85f;
// Lies above the limiter's threshold, so a level the limiter has settled on stays in the clipper's
// linear part.
constexpr float kClipKnee = 0.9f;
// One-pole coefficients at 48 kHz: ~0.3 ms attack, ~150 ms release.
const float kAttackCoef = static_cast<float>(1.0 - std::exp(-1.0 / (0.0003 * Mixer::kSampleRate)));
const float kReleaseCoef = static_cast<float>(1.0 - std::exp(-1.0 / (0.150 * Mixer::kSampleRate)));

// Non-finite values must be caught first, because std::clamp would hand a NaN straight back and it
// would then stay in the gain ramp.
float clampVolume(float v, float fallback) {
  if (!std::isfinite(v)) return fallback;
  return std::clamp(v, 0.0f, 2.0f);
}

// The min and max make the last step land exactly on the target instead of swinging around it;
// mixVoice() relies on a stopping voice reaching 0.
float rampToward(float current, float target) {
  if (current < target) return std::min(target, current + kRampStep);
  if (current > target) return std::max(target, current - kRampStep);
  return current;
}

// Linear up to the knee, then a tanh curve that starts with the same slope, so there is no corner.
// An input of 1.0 becomes 0.9 + 0.1 * tanh(1), about 0.976.
float softClip(float x) {
  const float ax = std::fabs(x);
  if (ax <= kClipKnee) return x;
  const float room = 1.0f - kClipKnee;
  const float y = kClipKnee + room * std::tanh((ax - kClipKnee) / room);
  return std::copysign(std::min(y, 1.0f), x);
}

}  // namespace

VoiceId Mixer::play(ClipPtr clip, float volume, bool loop) {
  if (!clip || clip->frames() == 0 || clip->sampleRate <= 0) return kNoVoice;
  // Asked for before the lock is taken, since the preparer may synthesise a short clip on the spot
  // in the browser, and render() must not wait for that.
  if (!clip->ready()) preparer_.request(clip);
  ClipPtr released;  // destroyed after the lock is dropped, never inside it
  const std::lock_guard lock(mutex_);
  const int slot = pickSlot();
  Voice& v = voices_[static_cast<std::size_t>(slot)];
  released = std::move(v.clip);
  // A new generation makes every id given out earlier for this slot stale, so a late stop() cannot
  // hit the new sound.
  v.generation = v.generation >= kMaxGeneration ? 1u : v.generation + 1u;
  v.clip = std::move(clip);
  v.state = State::Playing;
  v.serial = nextSerial_++;
  v.position = 0.0;
  // A 24000 Hz clip gets a step of 0.5 and so lasts two output frames per sample; a 48000 Hz clip
  // steps by exactly 1.
  v.step = static_cast<double>(v.clip->sampleRate) / kSampleRate;
  v.volume = clampVolume(volume, 1.0f);
  v.gain = v.volume;  // clips are made to start smoothly, so no fade-in
  v.muted = false;
  v.looping = loop;
  v.stopping = false;
  return (v.generation << kSlotBits) | static_cast<std::uint32_t>(slot);
}

// Takes the first slot that is not playing, otherwise the oldest one-shot, otherwise the oldest
// voice. The caller must hold mutex_.
int Mixer::pickSlot() const {
  int oldest = -1;
  int oldestLooping = 0;
  for (int i = 0; i < kMaxVoices; ++i) {
    const Voice& v = voices_[static_cast<std::size_t>(i)];
    if (v.state != State::Playing) return i;
    // Long loops (music, sizzles) are the last thing to cut off.
    if (!v.looping && (oldest < 0 || v.serial < voices_[static_cast<std::size_t>(oldest)].serial)) oldest = i;
    // Compares all voices, looping or not; the result is used only when no one-shot was found, and
    // then every voice is a loop.
    if (v.serial < voices_[static_cast<std::size_t>(oldestLooping)].serial) oldestLooping = i;
  }
  return oldest >= 0 ? oldest : oldestLooping;
}

// The caller must hold mutex_ for as long as it uses the pointer, because play() may give the slot
// to another sound. Id 197 splits back into slot 5 and generation 3.
Mixer::Voice* Mixer::find(VoiceId id) {
  const std::uint32_t slot = id & kSlotMask;
  // Six bits can hold slots 48 to 63, which lie past the end of the array.
  if (id == kNoVoice || slot >= static_cast<std::uint32_t>(kMaxVoices)) return nullptr;
  Voice& v = voices_[slot];
  if (v.state != State::Playing || v.generation != (id >> kSlotBits)) return nullptr;
  return &v;
}

// Only raises a flag: mixVoice() ramps the gain to 0 and then ends the voice. Nothing clears the
// flag before the slot is reused, so a later setVolume() cannot bring the voice back.
void Mixer::stop(VoiceId id) {
  const std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->stopping = true;
}

void Mixer::setVolume(VoiceId id, float volume) {
  const std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->volume = clampVolume(volume, v->volume);
}

void Mixer::setMuted(VoiceId id, bool muted) {
  const std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->muted = muted;
}

void Mixer::stopAll() {
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.state == State::Playing) v.stopping = true;
  }
}

void Mixer::setMasterVolume(float volume) {
  const std::lock_guard lock(mutex_);
  masterTarget_ = clampVolume(volume, masterTarget_);
}

// A voice whose clip is still being synthesised counts too, since it is already in the Playing
// state.
int Mixer::activeVoiceCount() const {
  const std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice& v) { return v.state == State::Playing; }));
}

void Mixer::render(float* interleaved, int frames, int channels) {
  if (interleaved == nullptr || frames <= 0 || channels <= 0) return;
  std::fill(interleaved, interleaved + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  const std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.state != State::Playing) continue;
    if (!mixVoice(v, interleaved, frames, channels)) v.state = State::Finished;
  }
  // Runs even when no voice is playing, so the master ramp and the limiter's release keep moving
  // through silence.
  limit(interleaved, frames, channels);
}

bool Mixer::mixVoice(Voice& voice, float* out, int frames, int channels) {
  // Still being synthesised: silent until it is ready (a stop meanwhile ends it).
  if (!voice.clip->ready()) return !voice.stopping;
  const std::vector<float>& samples = voice.clip->pcm();
  const std::size_t count = samples.size();
  const double length = static_cast<double>(count);
  for (int f = 0; f < frames; ++f) {
    if (voice.position >= length) {
      if (!voice.looping) return false;
      // Keeps the fraction past the end, so a resampled loop does not drift: with 100 samples,
      // position 100.5 becomes 0.5.
      voice.position = std::fmod(voice.position, length);
    }
    const auto index = static_cast<std::size_t>(voice.position);
    const double frac = voice.position - static_cast<double>(index);
    float x = samples[index];
    // At a step of 1 the position is always whole, so samples pass through without interpolation.
    if (frac > 0.0) {
      const std::size_t nextIndex = index + 1;
      // Past the last sample a loop blends into its first one, and a one-shot blends into silence.
      const float next = nextIndex < count ? samples[nextIndex] : (voice.looping ? samples[0] : 0.0f);
      x += static_cast<float>(frac) * (next - x);
    }
    voice.gain = rampToward(voice.gain, voice.target());
    // Only a stopping voice ends at zero gain. A muted one keeps advancing, so unmuting picks it
    // up where it would have been.
    if (voice.stopping && voice.gain <= 0.0f) return false;
    const float value = x * voice.gain;
    float* frame = out + static_cast<std::ptrdiff_t>(f) * channels;
    for (int c = 0; c < channels; ++c) frame[c] += value;
    voice.position += voice.step;
  }
  return true;
}

void Mixer::limit(float* out, int frames, int channels) {
  for (int f = 0; f < frames; ++f) {
    master_ = rampToward(master_, masterTarget_);
    float* frame = out + static_cast<std::ptrdiff_t>(f) * channels;
    float peak = 0.0f;
    for (int c = 0; c < channels; ++c) {
      frame[c] *= master_;
      peak = std::max(peak, std::fabs(frame[c]));
    }
    if (!std::isfinite(peak)) {
      // Never pass garbage to the speakers, whatever a clip contained.
      for (int c = 0; c < channels; ++c) frame[c] = 0.0f;
      continue;
    }
    // The envelope climbs quickly to a louder peak and sinks slowly after it, so gain does not
    // flutter within each wave.
    const float coef = peak > limiterEnvelope_ ? kAttackCoef : kReleaseCoef;
    limiterEnvelope_ += (peak - limiterEnvelope_) * coef;
    // One gain for the whole frame keeps the balance between channels. An envelope of 1.7 gives
    // 0.85 / 1.7 = 0.5.
    const float gain = limiterEnvelope_ > kLimitThreshold ? kLimitThreshold / limiterEnvelope_ : 1.0f;
    for (int c = 0; c < channels; ++c) frame[c] = softClip(frame[c] * gain);
  }
}

}  // namespace ss::audio
