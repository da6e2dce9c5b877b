// Scoring sounds: score-line pops, the roll-up, the popup, coins and the tutorial jingles.
#include <algorithm>

#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Noise;
using synth::Wave;
using synth::addTone;
using synth::midiHz;

// Builds short pitched clips whose notes come from small MIDI tables or from a formula over time,
// then finishes each with finishOneShot. Selectors outside the expected range still give a sound:
// here the line is clamped, so 0 plays the first note and 9 the third, while finish falls back to
// its first or last jingle. The roll-up is the one clip with a fixed length, which it enforces
// both before and after finishing.
Buffer score(int line) {
  static constexpr int kNotes[] = {79, 83, 86};  // G5, B5, D6
  const double f = midiHz(kNotes[std::clamp(line, 1, 3) - 1]);
  Buffer b;
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = f * 0.5, .freqEnd = f, .glideTime = 0.03, .gate = 0.02,
                   .env = perc(0.0015, 0.04, 0.03), .gain = 0.7f});
  addMarimba(b, 0.012, f, 0.6f, 0.16);
  addBell(b, 0.012, f * 2.0, 0.12, 0.12f);
  finishOneShot(b, -3.0, 0.03);
  return b;
}

Buffer scoreRollup() {
  // Exactly 1.5 s: the game times the number roll-up by this clip's length.
  constexpr double kLength = 1.5;
  Buffer b;
  constexpr int kTicks = 29;
  for (int i = 0; i < kTicks; ++i) {
    // Dividing by kTicks - 1 makes u run from 0 to exactly 1, so the last tick reaches the top
    // note.
    const double u = static_cast<double>(i) / (kTicks - 1);
    // Ticks are about 51 ms apart, and the last leaves 80 ms to ring before the clip ends. Tick 14
    // falls at 0.71 s on note 84, halfway up the two octaves.
    const double at = 1.42 * u;
    const double f = midiHz(72.0 + 24.0 * u);
    addTone(b, at, {.wave = Wave::Triangle, .freq = f, .gate = 0.01, .env = perc(0.0006, 0.012, 0.012),
                    .gain = 0.45f + 0.2f * static_cast<float>(u), .lowPass = 6000.0});
    addPing(b, at, f * 2.0, 0.08f, 0.015);
  }
  // The 1.4 s gate and 0.09 s release add up to 1.49 s, so the sweep dies away just inside the
  // clip.
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 400.0, .freqEnd = 1600.0, .gate = 1.4,
                   .env = Adsr{.attack = 0.15, .decay = 1.0, .sustain = 1.0, .release = 0.09}, .gain = 0.1f,
                   .vibratoHz = 9.0, .vibratoCents = 12.0});
  // Cut ringing tails before finishing, so that finishOneShot works on the real end of the clip;
  // padTo afterwards makes up the length should finishing have shortened it.
  b.resize(synth::samplesFor(kLength), 0.0f);
  finishOneShot(b, -3.0, 0.02);
  synth::padTo(b, kLength);
  return b;
}

Buffer scorePopup() {
  Buffer b;
  Noise rng(131);
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.02, .env = perc(0.0008, 0.012, 0.02), .gain = 0.55f,
                   .lowPass = 3200.0, .seed = 132});
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 320.0, .freqEnd = 120.0, .glideTime = 0.05, .gate = 0.04,
                   .env = perc(0.001, 0.035, 0.03), .gain = 0.6f});
  addTone(b, 0.02, {.wave = Wave::Sine, .freq = 600.0, .freqEnd = 1800.0, .glideTime = 0.14, .gate = 0.1,
                    .env = Adsr{.attack = 0.01, .decay = 0.08, .sustain = 0.4, .release = 0.06}, .gain = 0.3f});
  // Notes of a C major pentatonic scale, which sound well together in whatever order the generator
  // picks them.
  static constexpr int kPentatonic[] = {88, 91, 93, 96, 98, 100};
  for (int i = 0; i < 9; ++i) {
    // The jitter of up to 20 ms is smaller than the 50 ms spacing, so the pings stay in order: the
    // first falls in 0.04 to 0.06 s, the second in 0.09 to 0.11 s.
    const double at = 0.04 + 0.05 * i + rng.range(0.0f, 0.02f);
    // The modulo keeps the index inside the table even if the product reaches 6. Both sixes must
    // match the table's size.
    const int note = kPentatonic[static_cast<int>(rng.uniform() * 6.0f) % 6];
    addPing(b, at, midiHz(note), rng.range(0.1f, 0.2f), 0.06);
  }
  finishOneShot(b, -3.0, 0.05);
  return b;
}

Buffer coin() {
  Buffer b;
  Noise rng(141);
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = midiHz(83), .gate = 0.06, .env = perc(0.001, 0.06, 0.02), .gain = 0.6f,
                   .fmRatio = 2.0, .fmIndex = 1.0, .fmDecay = 0.06});
  addTone(b, 0.07, {.wave = Wave::Sine, .freq = midiHz(88), .gate = percGate(0.12), .env = perc(0.001, 0.12, 0.03), .gain = 0.9f,
                    .fmRatio = 2.0, .fmIndex = 1.0, .fmDecay = 0.1});
  for (int i = 0; i < 6; ++i) {
    // Glitter over the second note: six pings at random pitches, the last starting no later than
    // 0.295 s.
    addPing(b, 0.08 + 0.04 * i + rng.range(0.0f, 0.015f), rng.range(2600.0f, 5000.0f), 0.1f, 0.04);
  }
  finishOneShot(b, -3.0, 0.04);
  return b;
}

Buffer finish(int variant) {
  struct Step {
    double at;
    int midi;
  };
  static constexpr Step kFour[] = {{0.0, 72}, {0.1, 76}, {0.2, 79}, {0.32, 84}};
  static constexpr Step kFive[] = {{0.0, 74}, {0.09, 79}, {0.18, 83}, {0.27, 86}, {0.42, 91}};
  static constexpr Step kSix[] = {{0.0, 77}, {0.12, 81}, {0.24, 84}, {0.36, 82}, {0.48, 84}, {0.62, 89}};
  static constexpr int kFourChord[] = {60, 64, 67};
  static constexpr int kFiveChord[] = {55, 59, 62};
  static constexpr int kSixChord[] = {53, 57, 60};

  // Variant 4 and anything below it keep these defaults. Steps, count and chord must change
  // together, because the loops below trust count as the table's length.
  const Step* steps = kFour;
  int count = 4;
  const int* chord = kFourChord;
  if (variant == 5) {
    steps = kFive;
    count = 5;
    chord = kFiveChord;
  } else if (variant >= 6) {
    steps = kSix;
    count = 6;
    chord = kSixChord;
  }
  Buffer b;
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    addMarimba(b, steps[i].at, midiHz(steps[i].midi), last ? 0.7f : 0.5f, last ? 0.3 : 0.2);
    // The closing note is doubled an octave up by a bell, on top of being louder and longer.
    if (last) addBell(b, steps[i].at, midiHz(steps[i].midi + 12), 0.25, 0.15f);
  }
  const double end = steps[count - 1].at;
  // The chord lands with the closing note: for variant 5, notes 55, 59 and 62 enter at 0.42 s
  // under note 91.
  for (int i = 0; i < 3; ++i) addKeys(b, end, midiHz(chord[i]), 0.35, 0.25f);
  finishOneShot(b, -3.0, 0.1);
  return b;
}

}  // namespace ss::audio::recipes
