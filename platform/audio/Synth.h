// Deterministic synthesis building blocks for the game's sounds: oscillators, seeded noise,
// envelopes, pitch glides, filters, echo and buffer helpers. Everything runs at 48 kHz mono.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ss::audio::synth {

inline constexpr int kRate = 48000;
using Buffer = std::vector<float>;

std::size_t samplesFor(double seconds);
double midiHz(double midiNote);
float dbToGain(double db);

// xorshift32: the same seed always gives the same sequence on every platform.
class Noise {
 public:
  explicit Noise(std::uint32_t seed);
  float white();                        // [-1, 1)
  float uniform();                      // [0, 1)
  float range(float lo, float hi);

 private:
  std::uint32_t state_;
};

// Noise is white and ignores the frequency.
enum class Wave : std::uint8_t { Sine, Square, Triangle, Saw, Noise };

// Band-limited (PolyBLEP) square and saw so high notes never alias into harshness.
class Oscillator {
 public:
  explicit Oscillator(Wave wave, std::uint32_t seed = 1, double duty = 0.5);
  float next(double hz);
  void setPhase(double phase01) { phase_ = phase01; }

 private:
  Wave wave_;
  double duty_;
  double phase_ = 0.0;
  Noise noise_;
};

// Attack is linear from zero, decay is exponential toward sustain (decay = time constant),
// release falls quadratically to exactly zero, so every note starts and ends without a click.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 1.0;
  double release = 0.05;

  double at(double t, double gate) const;
};

// Walks an Adsr sample by sample without an exp() per sample; matches Adsr::at closely.
class EnvelopeCursor {
 public:
  EnvelopeCursor(const Adsr& env, double gate);
  float next();

 private:
  Adsr env_;
  std::size_t index_ = 0;
  std::size_t attackEnd_ = 0;
  std::size_t gateEnd_ = 0;
  std::size_t releaseEnd_ = 0;
  double decayLevel_ = 1.0;  // (level - sustain) / (1 - sustain) during the decay
  double decayFactor_ = 1.0;
  double held_ = 0.0;        // level when the release starts
};

// Exponential (musical) glide from `from` to `to` Hz over `time` seconds, then holds.
double glide(double t, double from, double to, double time);

class OnePole {
 public:
  void setCutoff(double hz);
  float lowPass(float x);
  float highPass(float x);

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

// RBJ biquad; the setters keep the filter state so coefficients can sweep while running.
class Biquad {
 public:
  void setLowPass(double hz, double q);
  void setHighPass(double hz, double q);
  void setBandPass(double hz, double q);  // 0 dB peak at the centre
  float process(float x);

 private:
  void setNormalised(double b0, double b1, double b2, double a0, double a1, double a2);
  // Double precision: low cut-offs are unstable with float state.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// One synthesised note: oscillator, pitch glide, vibrato, phase modulation (sine carrier only),
// and optional filters. Field order matters for designated initialisers.
struct Tone {
  Wave wave = Wave::Sine;
  double freq = 440.0;
  double freqEnd = 0.0;    // 0 keeps freq
  double glideTime = 0.0;  // 0 glides over the whole gate
  double duty = 0.5;
  double gate = 0.1;       // seconds before the release starts
  Adsr env{};
  float gain = 1.0f;
  double vibratoHz = 0.0;
  double vibratoCents = 0.0;
  double vibratoDelay = 0.0;
  double fmRatio = 0.0;    // modulator / carrier frequency
  double fmIndex = 0.0;
  double fmDecay = 0.0;    // index time constant; 0 keeps it constant
  double lowPass = 0.0;    // Hz, 0 = off
  double lowPassEnd = 0.0; // 0 keeps lowPass
  double highPass = 0.0;   // Hz, 0 = off
  double bandPass = 0.0;   // centre Hz, 0 = off
  double bandPassEnd = 0.0; // filter sweeps run over the gate
  double q = 0.707;        // resonance shared by the three filters
  std::uint32_t seed = 1;  // for Wave::Noise

  double length() const { return gate + env.release; }
};

// Adds the tone into dst starting at `at` seconds, growing dst as needed.
void addTone(Buffer& dst, double at, const Tone& tone);

// Vowel formants (Hz) with the relative levels of the second and third formant.
struct Vowel {
  double f1 = 800, f2 = 1200, f3 = 2500;
  float g2 = 0.5f, g3 = 0.25f;
};

Vowel mixVowel(const Vowel& a, const Vowel& b, double t);

// A sung/spoken syllable: a soft glottal pulse through three formant filters. Pitch moves
// start -> mid -> end across the gate (mid = 0 means a straight glide).
struct VoiceTone {
  double pitch = 220.0;
  double pitchMid = 0.0;
  double pitchEnd = 0.0;
  Vowel from{};
  Vowel to{};
  double gate = 0.3;
  Adsr env{.attack = 0.02, .decay = 0.2, .sustain = 0.8, .release = 0.08};
  float gain = 1.0f;
  double vibratoHz = 5.5;
  double vibratoCents = 20.0;
  float breath = 0.05f;    // aspiration noise level
  std::uint32_t seed = 1;
};

void addVoice(Buffer& dst, double at, const VoiceTone& voice);

// Buffer helpers.
void mixAt(Buffer& dst, const Buffer& src, double at, float gain = 1.0f);
float peak(const Buffer& buf);
void normalize(Buffer& buf, float targetPeak);
void fade(Buffer& buf, double inSeconds, double outSeconds);
void padTo(Buffer& buf, double seconds);
// Appends decaying repeats; the buffer grows until the echoes fall below -60 dB.
void echo(Buffer& buf, double delaySeconds, float feedback, float wet, double lowPassHz = 0.0);
// Same echo on a loop: the repeats wrap around, so the result still loops seamlessly.
void echoLoop(Buffer& buf, double delaySeconds, float feedback, float wet, double lowPassHz = 0.0);
// Folds everything past `loopSamples` back onto the start and truncates, so note tails that
// ring over the loop point sound at the start of the next pass.
void foldLoop(Buffer& buf, std::size_t loopSamples);
// Runs a filter over a loop twice and keeps the second pass, so its state joins at the seam.
template <class Filter, class Fn>
void filterLoop(Buffer& buf, Filter& filter, Fn&& apply) {
  for (float x : buf) apply(filter, x);
  for (float& x : buf) x = apply(filter, x);
}

}  // namespace ss::audio::synth
