// Order and drink sounds: the till, a wrong order, accepted items, the coffee machine and pouring.
#include <cmath>

#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Noise;
using synth::Wave;
using synth::addTone;
using synth::midiHz;

// Each clip is built by layering tones, bells, pings or bubbles into an empty buffer at offsets in
// seconds, and is then passed through finishOneShot. A layer that needs its own treatment, such as
// the fluttering gurgle or stream, is built in a separate buffer and mixed in afterwards.
// Scattered details draw on a generator with a fixed seed, so adding or removing a draw shifts the
// values of the draws after it.
Buffer orderOk() {
  Buffer b;
  // "Cha": the till's mechanism and drawer.
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.05, .env = perc(0.001, 0.025, 0.03), .gain = 0.45f,
                   .lowPass = 8000.0, .bandPass = 4200.0, .q = 0.9, .seed = 61});
  addPing(b, 0.0, 2600.0, 0.25f, 0.004);
  addPing(b, 0.028, 2300.0, 0.2f, 0.004);
  addTone(b, 0.02, {.wave = Wave::Noise, .gate = 0.08, .env = Adsr{.attack = 0.01, .decay = 0.05, .sustain = 0.3, .release = 0.04},
                    .gain = 0.12f, .bandPass = 1200.0, .bandPassEnd = 2400.0, .q = 1.2, .seed = 62});
  // "Ching": two bright bells.
  addBell(b, 0.09, midiHz(91), 0.25, 0.7f);   // G6
  addBell(b, 0.13, midiHz(96), 0.4, 0.85f);   // C7
  // Starts together with the C7 bell an octave above it, so the two are heard as one fuller
  // strike.
  addBell(b, 0.13, midiHz(84), 0.3, 0.3f);    // C6 body
  Noise rng(63);
  for (int i = 0; i < 5; ++i) addPing(b, 0.16 + 0.035 * i, rng.range(3000.0f, 4500.0f), 0.05f, 0.03);
  finishOneShot(b, -3.0, 0.05);
  return b;
}

// Two falling notes: the first drops one semitone, the second starts lower and drops five, which
// makes the ending sound like the real verdict.
Buffer orderWrong() {
  Buffer b;
  addWah(b, 0.0, midiHz(63), midiHz(62), 0.2, 0.8f, 0.0);   // bwah
  addWah(b, 0.27, midiHz(60), midiHz(55), 0.45, 1.0f, 45.0); // bwaaah, sagging
  finishOneShot(b, -3.0, 0.05);
  return b;
}

Buffer gotItem() {
  Buffer b;
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = midiHz(84), .gate = 0.045, .env = perc(0.002, 0.04, 0.03), .gain = 0.65f,
                   .fmRatio = 2.0, .fmIndex = 0.8, .fmDecay = 0.04});
  // Starts 10 ms after the first note's gate closes, seven semitones higher and louder, so the
  // pair reads as a quick upward step.
  addTone(b, 0.055, {.wave = Wave::Sine, .freq = midiHz(91), .gate = percGate(0.07), .env = perc(0.002, 0.07, 0.03), .gain = 1.0f,
                     .fmRatio = 2.0, .fmIndex = 0.8, .fmDecay = 0.05});
  finishOneShot(b, -3.0, 0.03);
  return b;
}

Buffer brew() {
  Buffer b;
  Noise rng(71);
  // Steam hiss that swells and fades.
  addTone(b, 0.05, {.wave = Wave::Noise, .gate = 1.55, .env = Adsr{.attack = 0.5, .decay = 1.0, .sustain = 1.0, .release = 0.35},
                    .gain = 0.14f, .lowPass = 6500.0, .bandPass = 2500.0, .bandPassEnd = 4200.0, .q = 0.9, .seed = 72});
  // Low gurgle bed, fluttering like liquid.
  Buffer gurgle;
  addTone(gurgle, 0.0, {.wave = Wave::Noise, .gate = 1.6, .env = Adsr{.attack = 0.15, .decay = 1.0, .sustain = 1.0, .release = 0.3},
                        .gain = 0.6f, .lowPass = 500.0, .q = 2.0, .seed = 73});
  // Applied while the gurgle is still alone in its buffer; on the shared one it would make the
  // steam flutter too.
  flutter(gurgle, 18.0, 0.8f, 74);
  synth::mixAt(b, gurgle, 0.0);
  // Bubbles: busy at first, thinning out.
  for (int i = 0; i < 60; ++i) {
    const float u = rng.uniform();
    // Squaring u crowds the bubbles towards the start: u = 0.5 lands at 0.475 s, not halfway at
    // 0.9 s, and the latest start is about 1.75 s.
    const double at = 0.05 + 1.7 * u * u;
    addBubble(b, at, rng.range(220.0f, 650.0f), rng.range(0.35f, 0.8f), rng.range(0.02f, 0.045f));
  }
  finishOneShot(b, -3.0, 0.2);
  synth::fade(b, 0.05, 0.0);
  return b;
}

Buffer pour() {
  Buffer b;
  Noise rng(81);
  // The stream's resonance rises as the cup fills.
  Buffer stream;
  addTone(stream, 0.0, {.wave = Wave::Noise, .gate = 0.65, .env = Adsr{.attack = 0.05, .decay = 1.0, .sustain = 1.0, .release = 0.2},
                        .gain = 0.8f, .bandPass = 650.0, .bandPassEnd = 1500.0, .q = 3.0, .seed = 82});
  addTone(stream, 0.0, {.wave = Wave::Noise, .gate = 0.65, .env = Adsr{.attack = 0.08, .decay = 1.0, .sustain = 1.0, .release = 0.2},
                        .gain = 0.05f, .lowPass = 4000.0, .bandPass = 2200.0, .q = 0.8, .seed = 83});
  // Both noise layers share one flutter and so waver together, while the bubbles added to b later
  // are left alone.
  flutter(stream, 30.0, 0.6f, 84);
  synth::mixAt(b, stream, 0.0);
  for (int i = 0; i < 26; ++i) {
    const double at = 0.03 + 0.72 * rng.uniform();
    // Pitch follows the start time to match the rising stream: about 527 Hz at 0.03 s and 1175 Hz
    // at 0.75 s, give or take 80 Hz.
    addBubble(b, at, 500.0 + 900.0 * at + rng.range(-80.0f, 80.0f), rng.range(0.15f, 0.4f), rng.range(0.015f, 0.03f));
  }
  // Placed after the latest random bubble, which starts by 0.75 s, and at the 1500 Hz where the
  // stream's band ends.
  addBubble(b, 0.8, 1500.0, 0.4f, 0.04);  // last drip
  finishOneShot(b, -3.0, 0.06);
  return b;
}

}  // namespace ss::audio::recipes
