// Interface sounds: taps, confirm clicks and the two spare cues.
#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Wave;
using synth::addTone;
using synth::midiHz;

// Builds each cue from scratch: layers go into an empty buffer at fixed offsets, then
// finishOneShot trims, fades and sets the peak. Because of that last step the gains only balance
// layers against each other, and the dB argument decides the final peak. Fixed noise seeds make
// repeated calls return the same sound.
Buffer tap() {
  Buffer b;
  // The 15 ms glide outlasts the 6 ms gate, so the pitch is still falling during the release.
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 1400.0, .freqEnd = 900.0, .glideTime = 0.015, .gate = 0.006,
                   .env = perc(0.0008, 0.012, 0.02), .gain = 1.0f});
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.003, .env = perc(0.0004, 0.002, 0.003), .gain = 0.18f,
                   .bandPass = 4000.0, .q = 1.2, .seed = 91});
  finishOneShot(b, -3.0, 0.005);
  return b;
}

Buffer menuClick() {
  Buffer b;
  const Adsr env{.attack = 0.002, .decay = 0.05, .sustain = 0.2, .release = 0.06};
  addTone(b, 0.0, {.wave = Wave::Triangle, .freq = midiHz(79), .gate = 0.04, .env = env, .gain = 0.7f, .lowPass = 5000.0});
  // Seven semitones up, starting at 55 ms while the first note rings on until 0.1 s, so the two
  // overlap.
  addTone(b, 0.055, {.wave = Wave::Triangle, .freq = midiHz(86), .gate = 0.07, .env = env, .gain = 0.9f, .lowPass = 5000.0});
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.003, .env = perc(0.0004, 0.002, 0.003), .gain = 0.15f,
                   .bandPass = 3500.0, .q = 1.2, .seed = 92});
  finishOneShot(b, -3.0, 0.02);
  return b;
}

Buffer spareWhoosh() {
  Buffer b;
  // With a 0.12 s attack inside a 0.22 s gate, the swell peaks about midway through the band's
  // sweep.
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.22, .env = Adsr{.attack = 0.12, .decay = 0.2, .sustain = 0.6, .release = 0.14},
                   .gain = 1.0f, .lowPass = 3500.0, .bandPass = 350.0, .bandPassEnd = 1800.0, .q = 1.3, .seed = 93});
  finishOneShot(b, -4.0, 0.04);
  return b;
}

Buffer spareBack() {
  Buffer b;
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = midiHz(81), .freqEnd = midiHz(79), .gate = 0.05, .env = perc(0.002, 0.05, 0.03),
                   .gain = 0.8f, .fmRatio = 1.0, .fmIndex = 0.6, .fmDecay = 0.05});
  // Starts 10 ms before the first note ends at 0.08 s; both fall two semitones across their gates.
  addTone(b, 0.07, {.wave = Wave::Sine, .freq = midiHz(74), .freqEnd = midiHz(72), .gate = 0.09, .env = perc(0.002, 0.08, 0.04),
                    .gain = 0.9f, .fmRatio = 1.0, .fmIndex = 0.6, .fmDecay = 0.06});
  finishOneShot(b, -3.0, 0.03);
  return b;
}

// A purchase: a cash-drawer clack under two bright bell strikes.
Buffer checkout() {
  Buffer b;
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.03, .env = perc(0.001, 0.025, 0.03), .gain = 0.35f,
                   .bandPass = 1800.0, .q = 1.5, .seed = 94});
  // The gate closes long before the decay is done: after 0.3 s roughly 43% of the level is left,
  // and the long release carries the ring out.
  const Adsr bell{.attack = 0.002, .decay = 0.35, .sustain = 0.0, .release = 0.25};
  addTone(b, 0.03, {.wave = Wave::Sine, .freq = midiHz(88), .gate = 0.3, .env = bell, .gain = 0.7f,
                    .fmRatio = 3.5, .fmIndex = 1.2, .fmDecay = 0.12});
  addTone(b, 0.13, {.wave = Wave::Sine, .freq = midiHz(93), .gate = 0.4, .env = bell, .gain = 0.8f,
                    .fmRatio = 3.5, .fmIndex = 1.2, .fmDecay = 0.14});
  finishOneShot(b, -3.0, 0.05);
  return b;
}

// A refusal: two short low buzzes, falling.
Buffer notPossible() {
  Buffer b;
  const Adsr env{.attack = 0.004, .decay = 0.05, .sustain = 0.7, .release = 0.04};
  addTone(b, 0.0, {.wave = Wave::Square, .freq = midiHz(52), .gate = 0.09, .env = env, .gain = 0.45f, .lowPass = 1400.0});
  // The first buzz ends at 0.13 s, so a 10 ms gap keeps the two apart.
  addTone(b, 0.14, {.wave = Wave::Square, .freq = midiHz(47), .gate = 0.14, .env = env, .gain = 0.5f, .lowPass = 1200.0});
  finishOneShot(b, -4.0, 0.03);
  return b;
}

}  // namespace ss::audio::recipes
