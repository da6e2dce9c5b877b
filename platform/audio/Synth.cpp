// Implementation of the synthesis building blocks.
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ss::audio::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// New coefficients cost trigonometric calls, so a filter sweep moves in steps of 32 samples, about
// 0.67 ms at 48 kHz.
constexpr int kControlInterval = 32;  // samples between filter coefficient updates

// The upper bound keeps cutoffs below half the sample rate, where the filter formulas stop being
// valid.
double clampCutoff(double hz) { return std::clamp(hz, 10.0, 0.45 * kRate); }

// Smooths the jump of a saw or square to reduce aliasing. t is the phase and dt the phase step per
// sample; the result is nonzero only within one step of the wrap, rising to nearly 1 just before
// it and going from -1 back to 0 after it. A saw therefore passes through 0 at the wrap instead of
// jumping from 1 to -1.
double polyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double wrap01(double p) { return p - std::floor(p); }

// Returns a factor for the frequency. The depth grows over 0.15 s once the delay has passed, so
// the wobble does not set in abruptly; 1200 cents would reach double the pitch at the peak.
double vibratoFactor(double t, double hz, double cents, double delay) {
  if (hz <= 0.0 || cents <= 0.0 || t <= delay) return 1.0;
  const double depth = cents * std::min(1.0, (t - delay) / 0.15);
  return std::exp2(depth * std::sin(kTwoPi * hz * (t - delay)) / 1200.0);
}

}  // namespace

// The negated test also turns NaN into 0, which a plain "seconds <= 0" would let through.
std::size_t samplesFor(double seconds) {
  if (!(seconds > 0.0)) return 0;
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Each 12 notes double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
double midiHz(double midiNote) { return 440.0 * std::exp2((midiNote - 69.0) / 12.0); }

// An amplitude ratio, not a power ratio: 20 dB is a factor of 10 and -6 dB about 0.5.
float dbToGain(double db) { return static_cast<float>(std::pow(10.0, db / 20.0)); }

// A zero state would stay zero through every shift and xor, so seed 0 is replaced by a fixed
// constant.
Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {
  // Scramble so neighbouring seeds do not start with similar values.
  for (int i = 0; i < 4; ++i) uniform();
}

// A xorshift step whose top 24 bits are scaled by 2^-24. A float holds 24 bits exactly, so the
// result never rounds up to 1.
float Noise::uniform() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

float Noise::white() { return uniform() * 2.0f - 1.0f; }

float Noise::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

Oscillator::Oscillator(Wave wave, std::uint32_t seed, double duty)
    : wave_(wave), duty_(std::clamp(duty, 0.05, 0.95)), noise_(seed) {}

// Returns the sample at the current phase and then advances it, so a changing hz bends the pitch
// without a jump in the wave. The step is capped at half a cycle per sample.
float Oscillator::next(double hz) {
  const double dt = std::clamp(hz / kRate, 0.0, 0.5);
  const double p = phase_;
  double v = 0.0;
  switch (wave_) {
    case Wave::Sine: v = std::sin(kTwoPi * p); break;
    case Wave::Saw: v = 2.0 * p - 1.0 - polyBlep(p, dt); break;
    case Wave::Square:
      // The pulse has two edges, one at phase 0 and one at duty_. The second correction shifts the
      // phase so that p == duty_ maps to 0.
      v = (p < duty_ ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap01(p + 1.0 - duty_), dt);
      break;
    // Starts at 0, falls to -1 at phase 0.25 and peaks at 1 at phase 0.75, so a tone begins
    // without a step.
    case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(wrap01(p + 0.75) - 0.5); break;
    case Wave::Noise: v = noise_.white(); break;
  }
  phase_ = wrap01(p + dt);
  return static_cast<float>(v);
}

// decay is a time constant, not a duration: after that time about 37 % of the way down to sustain
// is left. The release starts from the level reached at the gate, even in mid-attack, and falls as
// a square, so halfway through a quarter of it remains.
double Adsr::at(double t, double gate) const {
  if (t < 0.0) return 0.0;
  auto held = [this](double u) {
    if (attack > 0.0 && u < attack) return u / attack;
    if (decay <= 0.0) return sustain;
    return sustain + (1.0 - sustain) * std::exp(-(u - std::max(attack, 0.0)) / decay);
  };
  if (t < gate) return held(t);
  if (release <= 0.0) return 0.0;
  const double u = (t - gate) / release;
  if (u >= 1.0) return 0.0;
  return held(gate) * (1.0 - u) * (1.0 - u);
}

// Prepares the curve of Adsr::at for sample-by-sample use, with one multiplication per decay
// sample instead of an exponential.
EnvelopeCursor::EnvelopeCursor(const Adsr& env, double gate) : env_(env) {
  attackEnd_ = env.attack > 0.0 ? samplesFor(env.attack) : 0;
  gateEnd_ = samplesFor(gate);
  releaseEnd_ = gateEnd_ + (env.release > 0.0 ? samplesFor(env.release) : 0);
  decayFactor_ = env.decay > 0.0 ? std::exp(-1.0 / (env.decay * kRate)) : 0.0;
  // Read a hair before the gate's end, to get the held level and not the release. A gate of zero
  // samples gives a negative time, hence level 0 and a silent release.
  held_ = env.at(static_cast<double>(gateEnd_) / kRate - 1e-12, gate);
}

// Call exactly once per sample, in order, since position and decay level advance with each call.
// The decay level is left alone during the attack, so the decay starts where the attack ends.
float EnvelopeCursor::next() {
  const std::size_t i = index_++;
  if (i < gateEnd_) {
    if (i < attackEnd_) return static_cast<float>(static_cast<double>(i) / static_cast<double>(attackEnd_));
    const double level = env_.sustain + (1.0 - env_.sustain) * decayLevel_;
    decayLevel_ *= decayFactor_;
    return static_cast<float>(level);
  }
  if (i >= releaseEnd_) return 0.0f;
  const double u = static_cast<double>(i - gateEnd_) / static_cast<double>(releaseEnd_ - gateEnd_);
  return static_cast<float>(held_ * (1.0 - u) * (1.0 - u));
}

// Moves by equal ratios in equal times, which the ear hears as an even slide: 200 to 800 Hz is at
// 400 Hz halfway.
double glide(double t, double from, double to, double time) {
  if (from == to) return from;
  // A ratio needs positive ends and a positive time; without them the value stays at from and
  // jumps to to once time is reached.
  if (time <= 0.0 || from <= 0.0 || to <= 0.0 || t >= time) return t >= time ? to : from;
  if (t <= 0.0) return from;
  return from * std::pow(to / from, t / time);
}

void OnePole::setCutoff(double hz) {
  a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * clampCutoff(hz) / kRate));
}

float OnePole::lowPass(float x) {
  z_ += a_ * (x - z_);
  return z_;
}

// Subtracts the low-passed signal and so advances the same state as lowPass(). One object should
// do only one of the two jobs in a stream.
float OnePole::highPass(float x) { return x - lowPass(x); }

// Dividing by a0 here lets process() leave that coefficient out. The filter's memory is not
// touched, so coefficients can change in mid-sound.
void Biquad::setNormalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

// Passes a constant signal at gain 1. The floor on q avoids a division by zero.
void Biquad::setLowPass(double hz, double q) {
  const double w = kTwoPi * clampCutoff(hz) / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
  setNormalised((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::setHighPass(double hz, double q) {
  const double w = kTwoPi * clampCutoff(hz) / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
  setNormalised((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

// The gain at the centre frequency is 1 whatever q is; a higher q only narrows the band.
void Biquad::setBandPass(double hz, double q) {
  const double w = kTwoPi * clampCutoff(hz) / kRate;
  const double c = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.1));
  setNormalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

// The order matters: z1_ must take the old z2_ before the next line overwrites it.
float Biquad::process(float xf) {
  const double x = xf;
  const double y = b0_ * x + z1_;
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

// Adds onto what dst already holds and lengthens it if needed, so tones can be layered in any
// order of start time.
void addTone(Buffer& dst, double at, const Tone& tone) {
  const std::size_t n = samplesFor(tone.length());
  const std::size_t start = samplesFor(at);
  if (n == 0) return;
  if (dst.size() < start + n) dst.resize(start + n, 0.0f);

  Oscillator osc(tone.wave, tone.seed, tone.duty);
  Biquad lp, hp, bp;
  // End values of 0 or less mean no sweep: the target becomes the start value, and glide() returns
  // it unchanged.
  const double freqTo = tone.freqEnd > 0.0 ? tone.freqEnd : tone.freq;
  const double glideTime = tone.glideTime > 0.0 ? tone.glideTime : tone.gate;
  const double lpTo = tone.lowPassEnd > 0.0 ? tone.lowPassEnd : tone.lowPass;
  const double bpTo = tone.bandPassEnd > 0.0 ? tone.bandPassEnd : tone.bandPass;
  if (tone.highPass > 0.0) hp.setHighPass(tone.highPass, tone.q);
  // Only sine tones use the FM branch; for other waves fmIndex has no effect.
  const bool fm = tone.wave == Wave::Sine && tone.fmIndex > 0.0;
  double carrier = 0.0;
  double modulator = 0.0;
  EnvelopeCursor env(tone.env, tone.gate);
  const double indexFactor = tone.fmDecay > 0.0 ? std::exp(-1.0 / (tone.fmDecay * kRate)) : 1.0;
  double index = tone.fmIndex;

  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // True for i == 0 as well, so the filters have coefficients before their first sample.
    if (i % kControlInterval == 0) {
      if (tone.lowPass > 0.0) lp.setLowPass(glide(t, tone.lowPass, lpTo, tone.gate), tone.q);
      if (tone.bandPass > 0.0) bp.setBandPass(glide(t, tone.bandPass, bpTo, tone.gate), tone.q);
    }
    const double f = glide(t, tone.freq, freqTo, glideTime) *
                     vibratoFactor(t, tone.vibratoHz, tone.vibratoCents, tone.vibratoDelay);
    float x = 0.0f;
    if (fm) {
      x = static_cast<float>(std::sin(kTwoPi * carrier + index * std::sin(kTwoPi * modulator)));
      carrier = wrap01(carrier + f / kRate);
      modulator = wrap01(modulator + f * tone.fmRatio / kRate);
      // The modulation fades with the time constant fmDecay, so the tone starts bright and turns
      // into a plainer sine.
      index *= indexFactor;
    } else {
      x = osc.next(f);
    }
    if (tone.lowPass > 0.0) x = lp.process(x);
    if (tone.highPass > 0.0) x = hp.process(x);
    if (tone.bandPass > 0.0) x = bp.process(x);
    dst[start + i] += x * env.next() * tone.gain;
  }
}

// The clamp holds the second vowel once t passes 1, as it does during a voice's release.
Vowel mixVowel(const Vowel& a, const Vowel& b, double t) {
  const double u = std::clamp(t, 0.0, 1.0);
  auto lerp = [u](double x, double y) { return x + (y - x) * u; };
  return Vowel{.f1 = lerp(a.f1, b.f1),
               .f2 = lerp(a.f2, b.f2),
               .f3 = lerp(a.f3, b.f3),
               .g2 = static_cast<float>(lerp(a.g2, b.g2)),
               .g3 = static_cast<float>(lerp(a.g3, b.g3))};
}

// Feeds a softened saw plus high-passed noise into three band-passes side by side, whose centres
// glide from one vowel to the other over the gate. Like addTone(), it adds onto dst.
void addVoice(Buffer& dst, double at, const VoiceTone& voice) {
  const double length = voice.gate + voice.env.release;
  const std::size_t n = samplesFor(length);
  const std::size_t start = samplesFor(at);
  if (n == 0) return;
  if (dst.size() < start + n) dst.resize(start + n, 0.0f);

  Oscillator source(Wave::Saw);
  Noise breath(voice.seed);
  OnePole tilt;
  tilt.setCutoff(2200.0);
  OnePole breathHp;
  breathHp.setCutoff(1500.0);
  Biquad f1, f2, f3;
  // A missing end pitch falls back to the middle one, and without that to the starting pitch.
  const double end = voice.pitchEnd > 0.0 ? voice.pitchEnd : (voice.pitchMid > 0.0 ? voice.pitchMid : voice.pitch);
  const double half = voice.gate / 2.0;
  Vowel vowel = voice.from;
  EnvelopeCursor env(voice.env, voice.gate);

  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    if (i % kControlInterval == 0) {
      vowel = mixVowel(voice.from, voice.to, voice.gate > 0.0 ? t / voice.gate : 1.0);
      // Centre divided by q is the bandwidth, so this band stays 90 Hz wide as the vowel moves: a
      // centre of 720 Hz gives a q of 8.
      f1.setBandPass(vowel.f1, vowel.f1 / 90.0);
      f2.setBandPass(vowel.f2, vowel.f2 / 120.0);
      f3.setBandPass(vowel.f3, vowel.f3 / 170.0);
    }
    double pitch = 0.0;
    if (voice.pitchMid > 0.0) {
      // Two glides that meet at pitchMid halfway through the gate. After the gate the second one
      // holds end for the release.
      pitch = t < half ? glide(t, voice.pitch, voice.pitchMid, half) : glide(t - half, voice.pitchMid, end, half);
    } else {
      pitch = glide(t, voice.pitch, end, voice.gate);
    }
    pitch *= vibratoFactor(t, voice.vibratoHz, voice.vibratoCents, 0.06);
    const float glottal = tilt.lowPass(-source.next(pitch));
    const float air = breathHp.highPass(breath.white()) * voice.breath;
    const float excitation = glottal + air;
    const float y = f1.process(excitation) + vowel.g2 * f2.process(excitation) + vowel.g3 * f3.process(excitation);
    dst[start + i] += y * env.next() * voice.gain;
  }
}

// src must not be dst itself, because the resize would change the length the loop runs to.
void mixAt(Buffer& dst, const Buffer& src, double at, float gain) {
  const std::size_t start = samplesFor(at);
  if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

float peak(const Buffer& buf) {
  float p = 0.0f;
  for (float x : buf) p = std::max(p, std::fabs(x));
  return p;
}

// Raises quiet buffers as well as lowering loud ones. Silence is left alone, as its peak of 0
// cannot be divided by.
void normalize(Buffer& buf, float targetPeak) {
  const float p = peak(buf);
  if (p <= 0.0f) return;
  const float g = targetPeak / p;
  for (float& x : buf) x *= g;
}

// Raised-cosine curves at both ends; a fade of 4 samples in multiplies by 0, 0.15, 0.5 and 0.85.
// In a buffer shorter than the two together they overlap and both apply.
void fade(Buffer& buf, double inSeconds, double outSeconds) {
  const std::size_t n = buf.size();
  const std::size_t in = std::min(n, samplesFor(inSeconds));
  const std::size_t out = std::min(n, samplesFor(outSeconds));
  for (std::size_t i = 0; i < in; ++i) {
    buf[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(in)));
  }
  for (std::size_t i = 0; i < out; ++i) {
    const double u = static_cast<double>(i + 1) / static_cast<double>(out);  // last sample reaches zero
    buf[n - out + i] *= static_cast<float>(0.5 + 0.5 * std::cos(std::numbers::pi * u));
  }
}

// Also cuts a longer buffer, so the length is exact either way.
void padTo(Buffer& buf, double seconds) { buf.resize(samplesFor(seconds), 0.0f); }

namespace {

// Counts the repeats until the echo falls to a thousandth, plus one. Feedback of 0.5 needs 10, so
// the tail is 11 delays long. The clamp keeps the logarithm away from 0 and from 1, where the
// division would fail.
std::size_t echoTailSamples(std::size_t delay, float feedback) {
  const double fb = std::clamp(static_cast<double>(feedback), 0.01, 0.95);
  const double repeats = std::ceil(std::log(0.001) / std::log(fb));
  return delay * static_cast<std::size_t>(repeats + 1.0);
}

}  // namespace

// Each repeat goes through the low-pass again, so later ones sound duller. The repeats gather in
// line and are added to buf only at the end, so the loop reads the dry signal throughout.
void echo(Buffer& buf, double delaySeconds, float feedback, float wet, double lowPassHz) {
  const std::size_t delay = samplesFor(delaySeconds);
  if (delay == 0 || buf.empty()) return;
  const std::size_t dryLength = buf.size();
  buf.resize(dryLength + echoTailSamples(delay, feedback), 0.0f);
  std::vector<float> line(buf.size(), 0.0f);  // the feedback path's signal
  OnePole tone;
  tone.setCutoff(lowPassHz > 0.0 ? lowPassHz : 0.45 * kRate);
  for (std::size_t i = delay; i < buf.size(); ++i) {
    const float dry = i - delay < dryLength ? buf[i - delay] : 0.0f;
    line[i] = tone.lowPass(dry + feedback * line[i - delay]);
  }
  for (std::size_t i = 0; i < buf.size(); ++i) buf[i] += wet * line[i];
}

// Keeps the buffer's length and lets repeats run past the end into the start, so the loop has no
// seam. A delay as long as the loop or longer leaves it unchanged.
void echoLoop(Buffer& buf, double delaySeconds, float feedback, float wet, double lowPassHz) {
  const std::size_t n = buf.size();
  const std::size_t delay = samplesFor(delaySeconds);
  if (delay == 0 || delay >= n) return;
  std::vector<float> line(n, 0.0f);
  OnePole tone;
  tone.setCutoff(lowPassHz > 0.0 ? lowPassHz : 0.45 * kRate);
  for (int pass = 0; pass < 3; ++pass) {  // later passes see the wrapped-around repeats
    for (std::size_t i = 0; i < n; ++i) {
      // Adding n first keeps the unsigned subtraction from wrapping below zero: with n = 10 and
      // delay = 3, i = 0 reads sample 7.
      const std::size_t j = (i + n - delay) % n;
      line[i] = tone.lowPass(buf[j] + feedback * line[j]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) buf[i] += wet * line[i];
}

// Adds everything past the loop point back onto the start, so ringing tails carry over into the
// next round. With a loop of 4, sample 9 lands on sample 1. A shorter buffer is padded with
// silence.
void foldLoop(Buffer& buf, std::size_t loopSamples) {
  if (loopSamples == 0) return;
  for (std::size_t i = loopSamples; i < buf.size(); ++i) buf[i % loopSamples] += buf[i];
  buf.resize(loopSamples, 0.0f);
}

}  // namespace ss::audio::synth
