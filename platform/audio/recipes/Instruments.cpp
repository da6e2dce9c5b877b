// Instrument voices for the clip recipes.
#include "platform/audio/recipes/Instruments.h"

#include <algorithm>
#include <cmath>

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Tone;
using synth::Wave;
using synth::addTone;

// Adds instrument notes to a caller's buffer, built from one or more layers that start together.
// Notes are summed into what is already there, so they can overlap freely. perc and percGate go
// together: the envelope decays toward zero and the gate gives it time to get there before the
// release. Most voices only call addTone; the wah and the whistle also run their own sample loops
// for moving filters. flutter and the two finishers rework the whole buffer in place, so whatever
// they should affect must already be in it.
Adsr perc(double attack, double decay, double release) {
  return Adsr{.attack = attack, .decay = decay, .sustain = 0.0, .release = release};
}

// After four time constants exp(-4) is left, about 1.8% of the peak, so the release only removes a
// faint remainder. A decay of 0.1 s gives a gate of 0.4 s.
double percGate(double decay) { return decay * 4.0; }

void addBell(Buffer& b, double at, double hz, double decay, float gain) {
  static constexpr double kRatio[] = {1.0, 2.0, 2.76, 4.07, 5.4};
  static constexpr float kLevel[] = {1.0f, 0.42f, 0.26f, 0.1f, 0.05f};
  static constexpr double kDecay[] = {1.0, 0.6, 0.45, 0.3, 0.2};
  for (int i = 0; i < 5; ++i) {
    const double f = hz * kRatio[i];
    // The ratios rise, so the first partial over the limit can end the loop. At 2500 Hz the fourth
    // sits at 10175 Hz and stays, while the fifth, at 13500 Hz, is dropped.
    if (f > 12000.0) break;
    const double d = decay * kDecay[i];
    addTone(b, at, {.wave = Wave::Sine, .freq = f, .gate = percGate(d), .env = perc(0.0015, d, 0.05), .gain = gain * kLevel[i]});
  }
}

void addMarimba(Buffer& b, double at, double hz, float gain, double decay) {
  addTone(b, at, {.wave = Wave::Sine, .freq = hz, .gate = percGate(decay), .env = perc(0.0015, decay, 0.05), .gain = gain});
  if (hz * 3.93 < 14000.0) {
    addTone(b, at, {.wave = Wave::Sine, .freq = hz * 3.93, .gate = percGate(decay * 0.18), .env = perc(0.001, decay * 0.18), .gain = gain * 0.22f});
  }
  // The knock's band follows the pitch until 2000 Hz, where it reaches the 6000 Hz cap. The seed
  // is the truncated frequency, so a given pitch repeats the same noise burst.
  addTone(b, at, {.wave = Wave::Noise, .gate = 0.004, .env = perc(0.0005, 0.003, 0.004), .gain = gain * 0.12f,
                  .bandPass = std::min(hz * 3.0, 6000.0), .q = 1.5, .seed = static_cast<std::uint32_t>(hz)});
}

void addKeys(Buffer& b, double at, double hz, double gate, float gain) {
  const Adsr env{.attack = 0.004, .decay = 0.45, .sustain = 0.3, .release = 0.12};
  // The modulation fades with its own 0.25 s time constant, so a held note mellows as it sustains.
  addTone(b, at, {.wave = Wave::Sine, .freq = hz, .gate = gate, .env = env, .gain = gain,
                  .fmRatio = 1.0, .fmIndex = 1.3, .fmDecay = 0.25});
  // A faint bell-like tine on the attack.
  addTone(b, at, {.wave = Wave::Sine, .freq = hz * 4.0, .gate = 0.08, .env = perc(0.002, 0.03), .gain = gain * 0.08f});
}

void addBass(Buffer& b, double at, double hz, double gate, float gain) {
  const Adsr env{.attack = 0.004, .decay = 0.18, .sustain = 0.55, .release = 0.06};
  addTone(b, at, {.wave = Wave::Triangle, .freq = hz, .gate = gate, .env = env, .gain = gain * 0.8f});
  addTone(b, at, {.wave = Wave::Sine, .freq = hz, .gate = gate, .env = env, .gain = gain * 0.45f});
  // A filtered saw layer gives the bass presence on small speakers.
  addTone(b, at, {.wave = Wave::Saw, .freq = hz, .gate = gate, .env = env, .gain = gain * 0.35f,
                  .lowPass = 1100.0, .lowPassEnd = 420.0});
}

void addBrass(Buffer& b, double at, double hz, double gate, float gain, double vibratoCents) {
  const Adsr env{.attack = 0.025, .decay = 0.2, .sustain = 0.75, .release = 0.12};
  const double open = std::min(hz * 6.0, 6500.0);
  addTone(b, at, {.wave = Wave::Saw, .freq = hz, .gate = gate, .env = env, .gain = gain * 0.6f,
                  .vibratoHz = 5.5, .vibratoCents = vibratoCents, .vibratoDelay = 0.2,
                  .lowPass = hz * 1.5, .lowPassEnd = open, .q = 0.9});
  // Slightly sharp and with another vibrato rate, so the two saws drift against each other: at 440
  // Hz the gap is 1.76 Hz, a slow beat.
  addTone(b, at, {.wave = Wave::Saw, .freq = hz * 1.004, .gate = gate, .env = env, .gain = gain * 0.4f,
                  .vibratoHz = 5.3, .vibratoCents = vibratoCents, .vibratoDelay = 0.2,
                  .lowPass = hz * 1.5, .lowPassEnd = open * 0.8, .q = 0.8});
  addTone(b, at, {.wave = Wave::Square, .freq = hz, .duty = 0.3, .gate = gate, .env = env, .gain = gain * 0.12f,
                  .lowPass = 3000.0});
}

void addWah(Buffer& b, double at, double hz, double hzEnd, double gate, float gain, double vibratoCents) {
  // Split the filter move in two: open over the first third, close over the rest.
  const Adsr env{.attack = 0.04, .decay = 0.25, .sustain = 0.8, .release = 0.1};
  // Rendered alone at time zero so the moving filter touches nothing already in b; gain is applied
  // once, at the mix.
  synth::Buffer note;
  addTone(note, 0.0, {.wave = Wave::Saw, .freq = hz, .freqEnd = hzEnd, .gate = gate, .env = env, .gain = 1.0f,
                      .vibratoHz = 5.0, .vibratoCents = vibratoCents, .vibratoDelay = 0.15});
  addTone(note, 0.0, {.wave = Wave::Sine, .freq = hz, .freqEnd = hzEnd, .gate = gate, .env = env, .gain = 0.5f,
                      .vibratoHz = 5.0, .vibratoCents = vibratoCents, .vibratoDelay = 0.15});
  synth::Biquad lp;
  const std::size_t n = note.size();
  const std::size_t openEnd = std::max<std::size_t>(1, n / 3);
  for (std::size_t i = 0; i < n; ++i) {
    // New coefficients every 32 samples, about 0.67 ms, save work; the filter keeps its state
    // between them.
    if (i % 32 == 0) {
      // u climbs from 0 to 1, then sinks toward 0.4, which moves the cutoff from 1.5 to 7.5 and
      // back to about 3.9 times hz.
      const double u = i < openEnd ? static_cast<double>(i) / static_cast<double>(openEnd)
                                   : 1.0 - 0.6 * static_cast<double>(i - openEnd) / static_cast<double>(n - openEnd);
      lp.setLowPass(hz * (1.5 + 6.0 * u), 1.4);
    }
    note[i] = lp.process(note[i]);
  }
  synth::mixAt(b, note, at, gain);
}

// partials must hold at least count values. Their order matters: index 2 gets gain / 1.9 and decay
// / 1.7, so later entries are quieter and shorter.
void addClank(Buffer& b, double at, const double* partials, int count, double decay, float gain, std::uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    const double d = decay / (1.0 + 0.35 * i);
    const float level = gain / (1.0f + 0.45f * static_cast<float>(i));
    addTone(b, at, {.wave = Wave::Sine, .freq = partials[i], .gate = percGate(d), .env = perc(0.0008, d), .gain = level});
  }
  addTone(b, at, {.wave = Wave::Noise, .gate = 0.006, .env = perc(0.0005, 0.004, 0.006), .gain = gain * 0.5f,
                  .bandPass = 3200.0, .q = 0.9, .seed = seed});
}

void addKick(Buffer& b, double at, float gain) {
  addTone(b, at, {.wave = Wave::Sine, .freq = 150.0, .freqEnd = 50.0, .glideTime = 0.07, .gate = 0.2,
                  .env = perc(0.0015, 0.07, 0.04), .gain = gain});
  addTone(b, at, {.wave = Wave::Noise, .gate = 0.004, .env = perc(0.0005, 0.003, 0.004), .gain = gain * 0.12f,
                  .bandPass = 1400.0, .q = 1.0, .seed = 77});
}

void addSnap(Buffer& b, double at, float gain, std::uint32_t seed) {
  addTone(b, at, {.wave = Wave::Noise, .gate = percGate(0.035), .env = perc(0.001, 0.035), .gain = gain,
                  .bandPass = 2100.0, .q = 1.1, .seed = seed});
  addTone(b, at, {.wave = Wave::Sine, .freq = 260.0, .freqEnd = 190.0, .glideTime = 0.03, .gate = 0.1,
                  .env = perc(0.001, 0.025), .gain = gain * 0.35f});
}

void addHat(Buffer& b, double at, float gain, double decay, std::uint32_t seed) {
  addTone(b, at, {.wave = Wave::Noise, .gate = percGate(decay), .env = perc(0.0008, decay, 0.02), .gain = gain,
                  .lowPass = 11000.0, .highPass = 6500.0, .seed = seed});
}

void addWhistle(Buffer& b, double at, const Whistle& w) {
  const std::size_t n = synth::samplesFor(w.length);
  const std::size_t start = synth::samplesFor(at);
  if (n == 0) return;
  if (b.size() < start + n) b.resize(start + n, 0.0f);
  const Adsr env{.attack = 0.02, .decay = 1.0, .sustain = 1.0, .release = 0.1};
  const double gate = std::max(0.0, w.length - env.release);
  const double half = w.length / 2.0;
  synth::Noise noise(w.seed);
  synth::Biquad air;
  double phase = 0.0;
  constexpr double kTwoPi = 2.0 * 3.14159265358979323846;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / synth::kRate;
    // Both glides meet at f1 on the half-way point, so the pitch line has no step.
    double f = t < half ? synth::glide(t, w.f0, w.f1, half) : synth::glide(t - half, w.f1, w.f2, half);
    const double trill = w.trillHz > 0.0 ? std::sin(kTwoPi * w.trillHz * t) : 0.0;
    f *= 1.0 + w.trillDepth * trill;
    if (i % 32 == 0) air.setBandPass(f, 6.0);
    // Swings between full level and 1 - trillAm, lowest where trill is 1. Without a trill it is a
    // steady 1 - trillAm / 2.
    const float flutter = 1.0f - w.trillAm * static_cast<float>(0.5 + 0.5 * trill);
    const float tone = static_cast<float>(std::sin(kTwoPi * phase));
    const float breath = air.process(noise.white()) * w.breath * 3.0f;
    // Phase is accumulated in cycles rather than computed from t, because a changing f would
    // otherwise make the waveform jump.
    phase += f / synth::kRate;
    phase -= std::floor(phase);
    b[start + i] += (tone + breath) * flutter * static_cast<float>(env.at(t, gate)) * w.gain;
  }
}

// Multiplies the buffer by a gain between 1 - depth and 1 that eases from one random level to the
// next.
void flutter(Buffer& b, double rateHz, float depth, std::uint32_t seed) {
  synth::Noise rng(seed);
  const double period = synth::kRate / std::max(rateHz, 0.1);
  float from = rng.uniform();
  float to = rng.uniform();
  double pos = 0.0;
  for (float& x : b) {
    const double w = 0.5 - 0.5 * std::cos(3.14159265358979323846 * pos);
    x *= 1.0f - depth * static_cast<float>(from + (to - from) * w);
    pos += 1.0 / period;
    if (pos >= 1.0) {
      // Subtracting keeps the fraction past the end, so the rate holds when the period is not a
      // whole number of samples.
      pos -= 1.0;
      from = to;
      to = rng.uniform();
    }
  }
}

void addPing(Buffer& b, double at, double hz, float gain, double decay) {
  addTone(b, at, {.wave = Wave::Sine, .freq = hz, .gate = percGate(decay), .env = perc(0.001, decay), .gain = gain});
}

void addBubble(Buffer& b, double at, double hz, float gain, double length) {
  // The glide outlasts the gate: with a length of 0.03 s the release starts at 18 ms, the pitch
  // rises until 30 ms and the tone ends at 33 ms.
  addTone(b, at, {.wave = Wave::Sine, .freq = hz, .freqEnd = hz * 1.7, .glideTime = length, .gate = length * 0.6,
                  .env = Adsr{.attack = 0.002, .decay = length * 0.5, .sustain = 0.3, .release = length * 0.5}, .gain = gain});
}

void finishOneShot(Buffer& b, double peakDb, double fadeOut) {
  synth::OnePole dc;
  dc.setCutoff(20.0);
  // This comes first because an offset would count toward the peak and could hold the tail above
  // the trim threshold.
  for (float& x : b) x = dc.highPass(x);
  // Trim the tail below -66 dB of the peak, leaving room for the fade.
  const float p = synth::peak(b);
  // About 0.0005 of the peak. For a silent buffer it is 0, the strict comparison never holds and
  // nothing is trimmed.
  const float floor = p * synth::dbToGain(-66.0);
  std::size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < floor) --end;
  // The min stops the extra 5 ms, 240 samples, from lengthening a buffer whose tail was never
  // quiet.
  b.resize(std::min(b.size(), end + synth::samplesFor(0.005)));
  synth::fade(b, 0.001, fadeOut);
  synth::normalize(b, synth::dbToGain(peakDb));
}

// Skips the one-shot's DC filter, trim and fades, which could change the length or the level on
// one side of the seam.
void finishLoop(Buffer& b, double peakDb) { synth::normalize(b, synth::dbToGain(peakDb)); }

}  // namespace ss::audio::recipes

