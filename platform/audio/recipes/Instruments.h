// Small playable instruments built from the synth blocks, shared by the sound effects and the music.
#pragma once

#include <cstdint>

#include "platform/audio/Synth.h"

namespace ss::audio::recipes {

using synth::Buffer;

// A percussive envelope: quick attack, exponential decay held for four time constants, short release.
synth::Adsr perc(double attack, double decay, double release = 0.03);
double percGate(double decay);

// Inharmonic struck bell; partials above 12 kHz are left out so high bells stay sweet.
void addBell(Buffer& b, double at, double hz, double decay, float gain);
// Wooden mallet bar: strong fundamental, quickly fading upper partials, a little mallet knock.
void addMarimba(Buffer& b, double at, double hz, float gain, double decay = 0.3);
// Soft FM electric piano for chords.
void addKeys(Buffer& b, double at, double hz, double gate, float gain);
// Round plucked bass.
void addBass(Buffer& b, double at, double hz, double gate, float gain);
// Warm brass-like lead whose filter opens over the note.
void addBrass(Buffer& b, double at, double hz, double gate, float gain, double vibratoCents = 15.0);
// Trombone with a plunger "wah": the filter opens and closes across the note.
void addWah(Buffer& b, double at, double hz, double hzEnd, double gate, float gain, double vibratoCents);
// Metallic hit built from a few inharmonic partials plus a noise transient.
void addClank(Buffer& b, double at, const double* partials, int count, double decay, float gain, std::uint32_t seed);

// Light drum kit.
void addKick(Buffer& b, double at, float gain);
void addSnap(Buffer& b, double at, float gain, std::uint32_t seed);
void addHat(Buffer& b, double at, float gain, double decay, std::uint32_t seed);

// A whistle with a continuous pitch line f0 -> f1 -> f2 and an optional pea-whistle trill.
struct Whistle {
  double f0 = 1500.0, f1 = 2000.0, f2 = 1800.0;
  double length = 0.4;
  float gain = 1.0f;
  double trillHz = 0.0;
  double trillDepth = 0.0;  // fraction of the pitch
  float trillAm = 0.0f;     // amplitude flutter, 0..1
  float breath = 0.1f;
  std::uint32_t seed = 1;
};
void addWhistle(Buffer& b, double at, const Whistle& w);

// Cartoon-voice vowel formants.
namespace vowel {
inline constexpr synth::Vowel ah{.f1 = 850, .f2 = 1250, .f3 = 2700};
inline constexpr synth::Vowel oh{.f1 = 520, .f2 = 900, .f3 = 2500};
inline constexpr synth::Vowel ee{.f1 = 320, .f2 = 2500, .f3 = 3100, .g2 = 0.6f, .g3 = 0.3f};
inline constexpr synth::Vowel eh{.f1 = 600, .f2 = 1900, .f3 = 2700};
inline constexpr synth::Vowel ae{.f1 = 760, .f2 = 1800, .f3 = 2700};
inline constexpr synth::Vowel mm{.f1 = 260, .f2 = 1100, .f3 = 2300, .g2 = 0.12f, .g3 = 0.05f};
}  // namespace vowel

// Random amplitude flutter (smoothly interpolated, seeded): makes noise bands sound like liquid.
void flutter(Buffer& b, double rateHz, float depth, std::uint32_t seed);

// Tiny high sine ping used for sparkles and glitter.
void addPing(Buffer& b, double at, double hz, float gain, double decay = 0.06);
// A water bubble: a short sine chirp that rises in pitch.
void addBubble(Buffer& b, double at, double hz, float gain, double length = 0.03);

// Finishing for one-shot clips: removes DC, trims the silent tail, fades both ends, sets the peak.
void finishOneShot(Buffer& b, double peakDb, double fadeOut = 0.01);
// Finishing for loops: only the peak changes, so the seam stays intact.
void finishLoop(Buffer& b, double peakDb);

}  // namespace ss::audio::recipes
