// Match flow sounds: the countdown voices, the start whistle, the final-seconds tension clip,
// time up, and the win and lose stings.
#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Wave;
using synth::addTone;
using synth::addVoice;
using synth::midiHz;

Buffer count(int n) {
  // 3, 2, 1 climb G4, B4, D5 so "go" lands on top.
  const int note = n >= 3 ? 67 : (n == 2 ? 71 : 74);
  const double f = midiHz(note);
  // The voice is levelled on its own first so the doubling tones sit at a known level under it.
  Buffer b;
  addVoice(b, 0.0, {.pitch = f * 0.94, .pitchMid = f, .pitchEnd = f * 0.985, .from = vowel::oh, .to = vowel::ah,
                    .gate = 0.3, .env = Adsr{.attack = 0.015, .decay = 0.25, .sustain = 0.75, .release = 0.12},
                    .gain = 1.0f, .vibratoHz = 5.5, .vibratoCents = 18.0, .breath = 0.04f,
                    .seed = static_cast<std::uint32_t>(100 + n)});
  synth::normalize(b, 1.0f);
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = f * 0.94, .freqEnd = f, .glideTime = 0.06, .gate = 0.3,
                   .env = Adsr{.attack = 0.015, .decay = 0.25, .sustain = 0.75, .release = 0.12}, .gain = 0.25f});
  addMarimba(b, 0.0, f * 2.0, 0.15f, 0.12);
  finishOneShot(b, -3.0, 0.03);
  return b;
}

Buffer go() {
  Buffer b;
  addWhistle(b, 0.0, {.f0 = 1500.0, .f1 = 1800.0, .f2 = 1760.0, .length = 0.55, .gain = 1.0f,
                      .trillHz = 28.0, .trillDepth = 0.03, .trillAm = 0.35f, .breath = 0.1f, .seed = 111});
  for (int note : {79, 83, 86}) addMarimba(b, 0.0, midiHz(note), 0.22f, 0.25);
  finishOneShot(b, -5.0, 0.04);
  return b;
}

Buffer finalCountdown() {
  // Beats at 0, 1, 2, 3 and 4 s; the fifth is the last second, then the tension bed lets go.
  Buffer b;
  for (int k = 0; k < 5; ++k) {
    const double t = k;
    const float accent = 0.6f + 0.1f * static_cast<float>(k);
    addTone(b, t, {.wave = Wave::Sine, .freq = 880.0, .freqEnd = 820.0, .gate = 0.03, .env = perc(0.001, 0.025, 0.02),
                   .gain = 0.35f * accent});
    addMarimba(b, t, midiHz(72 + 2 * k), 0.6f * accent, 0.35);
    addBell(b, t, midiHz(84 + 2 * k), 0.2, 0.12f * accent);
    addKick(b, t, 0.45f + 0.08f * static_cast<float>(k));
    // Ticks between beats get busier as time runs out.
    const int ticks = k < 2 ? 1 : (k < 4 ? 3 : 0);
    for (int i = 1; i <= ticks; ++i) {
      const double at = t + static_cast<double>(i) / (ticks + 1);
      addPing(b, at, 2400.0, 0.14f + 0.03f * static_cast<float>(k), 0.006);
    }
  }
  addBell(b, 4.0, midiHz(88), 0.3, 0.2f);
  addBell(b, 4.0, midiHz(92), 0.3, 0.15f);
  // Rising, swelling bed under the beats.
  const Adsr swell{.attack = 4.6, .decay = 1.0, .sustain = 1.0, .release = 0.35};
  for (double detune : {1.0, 1.006}) {
    addTone(b, 0.0, {.wave = Wave::Saw, .freq = 110.0 * detune, .freqEnd = 165.0 * detune, .gate = 4.9, .env = swell,
                     .gain = 0.13f, .lowPass = 300.0, .lowPassEnd = 1300.0});
  }
  finishOneShot(b, -3.0, 0.05);
  synth::padTo(b, 5.5);
  return b;
}

Buffer timeEnd() {
  Buffer b;
  for (int i = 0; i < 3; ++i) addBell(b, 0.16 * i, midiHz(84), 0.35, i == 1 ? 0.8f : 1.0f);
  addBell(b, 0.0, midiHz(72), 0.45, 0.5f);
  addBell(b, 0.32, midiHz(79), 0.45, 0.35f);
  // A lost career level asks for the lose sound 2 s after this one on the same
  // source, which only starts when idle: the bells must be over by then.
  constexpr size_t kMaxSamples = static_cast<size_t>(1.8 * 48000);
  if (b.size() > kMaxSamples) {
    const size_t fade = 48000 / 5;
    for (size_t i = 0; i < fade; ++i) b[kMaxSamples - fade + i] *= 1.f - static_cast<float>(i) / static_cast<float>(fade);
    b.resize(kMaxSamples);
  }
  finishOneShot(b, -3.0, 0.1);
  return b;
}

Buffer win() {
  Buffer b;
  struct Note {
    double at, gate;
    int midi;
  };
  static constexpr Note kMelody[] = {{0.0, 0.1, 67}, {0.12, 0.1, 72}, {0.24, 0.1, 76}, {0.36, 0.28, 79},
                                     {0.7, 0.1, 76}, {0.82, 0.95, 84}};
  for (const Note& n : kMelody) addBrass(b, n.at, midiHz(n.midi), n.gate, 0.55f, n.gate > 0.5 ? 18.0 : 0.0);
  for (int note : {60, 64, 67}) addBrass(b, 0.82, midiHz(note), 0.95, 0.3f, 8.0);
  addKick(b, 0.0, 0.5f);
  addKick(b, 0.82, 0.7f);
  addTone(b, 0.82, {.wave = Wave::Noise, .gate = percGate(0.25), .env = perc(0.002, 0.25, 0.1), .gain = 0.06f,
                    .lowPass = 12000.0, .highPass = 5500.0, .seed = 121});
  for (int i = 0; i < 4; ++i) addPing(b, 1.0 + 0.08 * i, midiHz(96 + (i % 2 == 0 ? 0 : 4) + (i / 2) * 7), 0.12f, 0.1);
  finishOneShot(b, -3.0, 0.1);
  return b;
}

Buffer lose() {
  Buffer b;
  addWah(b, 0.0, midiHz(58), midiHz(58), 0.3, 0.9f, 0.0);
  addWah(b, 0.38, midiHz(57), midiHz(57), 0.3, 0.9f, 0.0);
  addWah(b, 0.76, midiHz(56), midiHz(56), 0.3, 0.9f, 0.0);
  addWah(b, 1.14, midiHz(55), midiHz(53.5), 0.9, 1.0f, 60.0);
  finishOneShot(b, -3.0, 0.1);
  return b;
}

}  // namespace ss::audio::recipes
