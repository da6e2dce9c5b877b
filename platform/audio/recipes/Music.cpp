// Background music: a 12-bar swung kitchen-jazz tune at 128 BPM (22.5 s) with walking bass,
// electric-piano comping, a chip-flavoured lead and brushed drums. Every part is folded at the
// loop point and the effects run around the loop, so the track repeats without a seam.
#include <array>
#include <cmath>

#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Wave;
using synth::addTone;
using synth::midiHz;

namespace {

// Renders one 48-beat pass of the tune. Four part builders step through the chords, melody and
// drum pattern in musical beats, turn each position into seconds through beatTime, and write into
// a buffer of their own, where the last notes may ring past the end. The music function then folds
// each part at the loop length, echoes two of them, mixes and filters. Folding has to come before
// the mix, which reads the same number of samples from each part.
constexpr double kBpm = 128.0;
constexpr double kBeat = 60.0 / kBpm;  // 22500 samples: every beat starts on a whole sample
constexpr int kBeats = 12 * 4;
constexpr double kSwing = 0.62;  // where the off-beat eighth falls within the beat

// Stretches the first half of a beat to 62 percent and squeezes the second half into the rest.
// Whole beats stay put and order is kept: beat 1.5 becomes 1.62 beats, about 0.759 s.
double beatTime(double beat) {
  const double whole = std::floor(beat);
  const double frac = beat - whole;
  const double swung = frac < 0.5 ? frac / 0.5 * kSwing : kSwing + (frac - 0.5) / 0.5 * (1.0 - kSwing);
  return (whole + swung) * kBeat;
}

using Tones = std::array<int, 4>;
// Semitones above the root. Index 1 must stay the third, because bassPart plays it as the second
// note of its walk.
constexpr Tones kMaj7{0, 4, 7, 11};
constexpr Tones kDom7{0, 4, 7, 10};
constexpr Tones kMin7{0, 3, 7, 10};
constexpr Tones kMin6{0, 3, 7, 9};

// Entries must follow each other without gaps, fill all 48 beats and last 4 or 2 beats. A 3-beat
// chord would make bassPart read past its two-note walk.
struct Chord {
  double beat;
  double beats;
  int root;  // pitch class
  Tones tones;
};

// | Cmaj7 | A7 | Dm7 | G7 | Em7 | A7 | Dm7 | G7 | Fmaj7 | Fm6 | Em7 A7 | Dm7 G7 |
constexpr Chord kChords[] = {{0, 4, 0, kMaj7},  {4, 4, 9, kDom7},  {8, 4, 2, kMin7},  {12, 4, 7, kDom7},
                             {16, 4, 4, kMin7}, {20, 4, 9, kDom7}, {24, 4, 2, kMin7}, {28, 4, 7, kDom7},
                             {32, 4, 5, kMaj7}, {36, 4, 5, kMin6}, {40, 2, 4, kMin7}, {42, 2, 9, kDom7},
                             {44, 2, 2, kMin7}, {46, 2, 7, kDom7}};

// Start and length are in straight beats; leadPart applies the swing to both ends.
struct Note {
  double beat;
  double beats;
  int midi;
};

constexpr Note kMelody[] = {
    {0, 1, 76},     {1, .5, 79},    {1.5, .5, 81},  {2, 1, 79},     {3, .5, 76},    {3.5, .5, 74},
    {4, 1, 73},     {5, .5, 76},    {5.5, .5, 79},  {6, 1.5, 81},   {7.5, .5, 79},
    {8, 1, 77},     {9, .5, 81},    {9.5, .5, 84},  {10, 1, 81},    {11, .5, 77},   {11.5, .5, 76},
    {12, .5, 74},   {12.5, .5, 77}, {13, .5, 79},   {13.5, .5, 83}, {14, 1.5, 86},
    {16, 1, 83},    {17, .5, 79},   {17.5, .5, 76}, {18, 1, 79},    {19, .5, 83},   {19.5, .5, 86},
    {20, 1.5, 85},  {21.5, .5, 81}, {22, .5, 79},   {22.5, .5, 76}, {23, 1, 73},
    {24, .5, 74},   {24.5, .5, 77}, {25, .5, 81},   {25.5, .5, 84}, {26, 1, 86},    {27, .5, 84},   {27.5, .5, 81},
    {28, 1, 83},    {29, .5, 79},   {29.5, .5, 77}, {30, 1.5, 74},
    {32, .5, 81},   {32.5, .5, 84}, {33, 1, 88},    {34, .5, 84},   {34.5, .5, 81}, {35, 1, 77},
    {36, 1, 80},    {37, .5, 84},   {37.5, .5, 86}, {38, 1, 84},    {39, 1, 80},
    {40, .5, 79},   {40.5, .5, 83}, {41, 1, 88},    {42, .5, 85},   {42.5, .5, 81}, {43, 1, 79},
    {44, .5, 77},   {44.5, .5, 81}, {45, .5, 86},   {45.5, .5, 84}, {46, .5, 83},   {46.5, .5, 79}, {47, .5, 77},
    {47.5, .5, 74}};

// Folds a pitch class from 0 to 11 into one octave: C (0) gives 40 + 8 = 48, while E (4) wraps
// round to 40.
int bassRoot(int pc) { return 40 + (pc + 8) % 12; }  // E2 .. D#3
// This folding inverts the chords so that neighbours lie close together: Cmaj7 becomes 55, 59, 60,
// 64 and A7 becomes 55, 57, 61, 64.
int voiced(int pc) { return 55 + (pc + 5) % 12; }    // G3 .. F#4

Buffer bassPart() {
  Buffer b;
  constexpr int kCount = static_cast<int>(std::size(kChords));
  for (int i = 0; i < kCount; ++i) {
    const Chord& c = kChords[i];
    const int root = bassRoot(c.root);
    // The modulo makes the last chord lead back to the first, so the bass line also connects
    // across the loop point.
    const int next = bassRoot(kChords[(i + 1) % kCount].root);
    // One semitone short of the next root, from the side the line comes from. Cmaj7 to A7 walks
    // 48, 52, 55, 46 and lands on 45. A repeated root is approached from above.
    const int approach = next > root ? next - 1 : next + 1;
    const int walk4[] = {root, root + c.tones[1], root + 7, approach};
    const int walk2[] = {root, approach};
    const int* walk = c.beats >= 4 ? walk4 : walk2;
    for (int k = 0; k < static_cast<int>(c.beats); ++k) {
      addBass(b, beatTime(c.beat + k), midiHz(walk[k]), 0.8 * kBeat, 0.8f);
    }
  }
  return b;
}

Buffer keysPart() {
  Buffer b;
  int bar = 0;
  for (const Chord& c : kChords) {
    struct Hit {
      double beat, beats;
      float gain;
    };
    Hit hits[3] = {{0.0, 0.55, 1.0f}, {1.5, 0.9, 0.9f}, {3.0, 0.4, 0.6f}};
    // Full bars alternate between two and three hits; a half-bar chord gets just one, since the
    // hit at 1.5 would crowd the next chord.
    int count = c.beats >= 4 ? ((bar % 2 == 1) ? 3 : 2) : 1;
    if (c.beats < 4) hits[0].beats = 0.8;
    for (int h = 0; h < count; ++h) {
      const double at = beatTime(c.beat + hits[h].beat);
      for (int t : c.tones) addKeys(b, at, midiHz(voiced((c.root + t) % 12)), hits[h].beats * kBeat, 0.22f * hits[h].gain);
    }
    if (c.beats >= 4) ++bar;
  }
  return b;
}

Buffer leadPart() {
  Buffer b;
  const Adsr env{.attack = 0.006, .decay = 0.15, .sustain = 0.55, .release = 0.07};
  for (const Note& n : kMelody) {
    const double at = beatTime(n.beat);
    // Taking the difference of two swung times gives an on-beat eighth 0.62 of a beat and an
    // off-beat one 0.38. The factor 0.88 leaves a small gap between notes.
    const double gate = (beatTime(n.beat + n.beats) - at) * 0.88;
    const double f = midiHz(n.midi);
    addTone(b, at, {.wave = Wave::Square, .freq = f, .duty = 0.25, .gate = gate, .env = env, .gain = 0.3f,
                    .vibratoHz = 5.0, .vibratoCents = 12.0, .vibratoDelay = 0.18, .lowPass = 2800.0});
    addTone(b, at, {.wave = Wave::Sine, .freq = f, .gate = gate, .env = env, .gain = 0.55f,
                    .vibratoHz = 5.0, .vibratoCents = 12.0, .vibratoDelay = 0.18});
  }
  return b;
}

Buffer drumPart() {
  Buffer b;
  for (int beat = 0; beat < kBeats; ++beat) {
    const double at = beatTime(beat);
    // Steps of 7 leave room for the offsets up to 3 below, so no two hits share a noise seed.
    const auto seed = static_cast<std::uint32_t>(1000 + beat * 7);
    if (beat % 2 == 0) {
      addKick(b, at, beat % 4 == 0 ? 0.55f : 0.45f);
      addHat(b, at, 0.16f, 0.03, seed);
    } else {
      addSnap(b, at, 0.3f, seed + 1);
      addHat(b, at, 0.22f, 0.035, seed + 2);
      addHat(b, beatTime(beat + 0.5), 0.12f, 0.025, seed + 3);  // the swung skip note
    }
  }
  // A little pickup fill into the top of the loop.
  addSnap(b, beatTime(kBeats - 1.5), 0.18f, 2001);
  addSnap(b, beatTime(kBeats - 0.5), 0.22f, 2002);
  return b;
}

void fold(Buffer& part, std::size_t loop) {
  // Pads a part that ends early with silence, so that it covers the whole loop.
  if (part.size() < loop) part.resize(loop, 0.0f);
  synth::foldLoop(part, loop);
}

}  // namespace

Buffer music() {
  const std::size_t loop = synth::samplesFor(kBeats * kBeat);
  Buffer bass = bassPart();
  Buffer keys = keysPart();
  Buffer lead = leadPart();
  Buffer drums = drumPart();
  for (Buffer* part : {&bass, &keys, &lead, &drums}) fold(*part, loop);
  // The delay is three quarters of a beat, 16875 samples, so repeats stay in tempo. Bass and drums
  // get no echo.
  synth::echoLoop(lead, 0.75 * kBeat, 0.28f, 0.22f, 3000.0);
  synth::echoLoop(keys, 0.75 * kBeat, 0.2f, 0.12f, 2500.0);

  Buffer mix(loop);
  for (std::size_t i = 0; i < loop; ++i) mix[i] = 0.9f * bass[i] + 0.6f * keys[i] + 0.65f * lead[i] + 0.7f * drums[i];
  synth::Biquad air;
  air.setLowPass(10000.0, 0.7);
  synth::filterLoop(mix, air, [](synth::Biquad& f, float x) { return f.process(x); });
  // Comes after the filter, so nothing changes the samples once they are finished.
  finishLoop(mix, -3.0);
  return mix;
}

}  // namespace ss::audio::recipes
