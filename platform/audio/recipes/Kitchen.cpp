// Kitchen sounds: picking and placing food, the grill's sizzle, cooked and burnt cues, bin and lid.
#include <cmath>
#include <numbers>

#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::Noise;
using synth::Wave;
using synth::addTone;

// Synthesises each clip from nothing. One-shots stack tones and noise bursts in an empty buffer
// and end in finishOneShot, so their gains only matter relative to each other. fry is the
// exception: a loop whose layers must have the same length and join at the seam, so it filters
// with filterLoop, folds its tails and ends in finishLoop. Random values come from generators with
// fixed seeds, which makes clips repeatable, but adding or moving a draw changes those after it.
Buffer pick() {
  Buffer b;
  // An upward "bloop" reads as lifting something off the shelf.
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 380.0, .freqEnd = 900.0, .glideTime = 0.05, .gate = 0.03,
                   .env = perc(0.002, 0.035, 0.05), .gain = 1.0f});
  // Both ends are twice the sine's and the glide time is equal, so this layer stays an octave
  // above it.
  addTone(b, 0.0, {.wave = Wave::Triangle, .freq = 760.0, .freqEnd = 1800.0, .glideTime = 0.05, .gate = 0.02,
                   .env = perc(0.002, 0.02, 0.03), .gain = 0.12f, .lowPass = 4000.0});
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.004, .env = perc(0.0005, 0.003, 0.004), .gain = 0.2f,
                   .bandPass = 2500.0, .q = 1.0, .seed = 11});
  finishOneShot(b, -3.0);
  return b;
}

Buffer land() {
  Buffer b;
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 190.0, .freqEnd = 75.0, .glideTime = 0.07, .gate = 0.06,
                   .env = perc(0.002, 0.045, 0.07), .gain = 1.0f});
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.01, .env = perc(0.0008, 0.006, 0.01), .gain = 0.45f,
                   .lowPass = 2200.0, .highPass = 250.0, .seed = 21});
  // The ceramic "tick" of the plate.
  addTone(b, 0.002, {.wave = Wave::Sine, .freq = 1900.0, .freqEnd = 1700.0, .gate = 0.012,
                     .env = perc(0.0008, 0.006, 0.012), .gain = 0.16f});
  finishOneShot(b, -3.0);
  return b;
}

namespace {

// Smooth random level, periodic over the loop: cosine interpolation between seeded points.
float loopedWobble(const std::vector<float>& points, double u) {
  // u is expected in [0, 1). With 24 points, u = 0.99 gives pos 23.76, which lies between point 23
  // and point 0, and that closes the loop.
  const double pos = u * static_cast<double>(points.size());
  const auto i = static_cast<std::size_t>(pos) % points.size();
  const std::size_t j = (i + 1) % points.size();
  const double f = pos - std::floor(pos);
  const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * f);
  return static_cast<float>(points[i] + (points[j] - points[i]) * w);
}

}  // namespace

Buffer fry() {
  constexpr double kLength = 1.5;
  const std::size_t n = synth::samplesFor(kLength);
  Noise noise(101);

  // Hiss bed, filtered around the loop so the filters' state matches at the seam.
  Buffer hiss(n);
  for (float& x : hiss) x = noise.white();
  // One filter object per stage, since filterLoop leaves its state behind and a shared one would
  // carry it into the next stage.
  synth::Biquad hp, lp, lp2;
  hp.setHighPass(1800.0, 0.7);
  lp.setLowPass(5000.0, 0.7);
  lp2.setLowPass(6500.0, 0.6);
  auto run = [](synth::Biquad& f, float x) { return f.process(x); };
  synth::filterLoop(hiss, hp, run);
  synth::filterLoop(hiss, lp, run);
  synth::filterLoop(hiss, lp2, run);
  std::vector<float> wobble(24);
  for (float& w : wobble) w = noise.range(0.45f, 1.0f);
  // 24 points over 1.5 s give 16 level changes a second. The divisor is n, not n - 1, because
  // sample n would be sample 0 again.
  for (std::size_t i = 0; i < n; ++i) hiss[i] *= loopedWobble(wobble, static_cast<double>(i) / static_cast<double>(n));

  // Oily low bubbling under the hiss.
  Buffer body(n);
  for (float& x : body) x = noise.white();
  synth::Biquad bodyBp;
  bodyBp.setBandPass(900.0, 0.8);
  synth::filterLoop(body, bodyBp, run);

  // Crackles and spits, folded so those near the end ring into the start.
  Buffer crackle;
  for (int i = 0; i < 70; ++i) {
    const double at = noise.range(0.0f, static_cast<float>(kLength));
    // About one grain in seven is a spit, longer and lower than a crackle. The choice also picks
    // the ranges drawn below, in a fixed order because braced initialisers evaluate left to right.
    const bool spit = noise.uniform() < 0.15f;
    const double decay = spit ? noise.range(0.004f, 0.008f) : noise.range(0.0012f, 0.003f);
    addTone(crackle, at, {.wave = Wave::Noise, .gate = percGate(decay), .env = perc(0.0003, decay, 0.003),
                          .gain = spit ? noise.range(0.5f, 0.8f) : noise.range(0.2f, 0.65f),
                          .bandPass = spit ? noise.range(1000.0f, 2000.0f) : noise.range(2000.0f, 4500.0f),
                          .q = spit ? 1.2 : 1.8, .seed = 500u + static_cast<std::uint32_t>(i)});
  }
  // Guarantees n samples for the mix below even when no grain reaches the end; the fold then wraps
  // whatever runs past it.
  crackle.resize(std::max(crackle.size(), n), 0.0f);
  synth::foldLoop(crackle, n);

  Buffer b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = 0.45f * hiss[i] + 0.15f * body[i] + 1.1f * crackle[i];
  // Rounds off the crackles' clicks.
  synth::OnePole soften;
  soften.setCutoff(7000.0);
  // Filtered round the loop like the layers, as a single pass would start from an empty state and
  // could leave a step at the seam.
  synth::filterLoop(b, soften, [](synth::OnePole& f, float x) { return f.lowPass(x); });
  finishLoop(b, -6.0);
  return b;
}

Buffer ready() {
  Buffer b;
  addBell(b, 0.0, synth::midiHz(83), 0.18, 0.55f);   // B5 grace note
  addBell(b, 0.08, synth::midiHz(88), 0.42, 1.0f);   // E6 ding
  addPing(b, 0.08, synth::midiHz(100), 0.06f, 0.12); // shimmer
  finishOneShot(b, -4.0, 0.05);
  return b;
}

Buffer burn() {
  Buffer b;
  // Poof: a puff of noise whose brightness falls away.
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.3, .env = Adsr{.attack = 0.012, .decay = 0.12, .sustain = 0.0, .release = 0.15},
                   .gain = 0.9f, .lowPass = 2600.0, .lowPassEnd = 220.0, .q = 0.8, .seed = 31});
  // Sad descending buzz.
  const Adsr buzz{.attack = 0.03, .decay = 0.3, .sustain = 0.6, .release = 0.2};
  addTone(b, 0.06, {.wave = Wave::Saw, .freq = 196.0, .freqEnd = 139.0, .gate = 0.5, .env = buzz, .gain = 0.45f,
                    .vibratoHz = 7.0, .vibratoCents = 30.0, .vibratoDelay = 0.1, .lowPass = 900.0, .lowPassEnd = 350.0});
  // Half the saw's frequency at both ends, so apart from the vibrato it tracks an octave below
  // through the slide.
  addTone(b, 0.06, {.wave = Wave::Square, .freq = 98.0, .freqEnd = 69.5, .gate = 0.5, .env = buzz, .gain = 0.18f,
                    .lowPass = 500.0, .lowPassEnd = 250.0});
  finishOneShot(b, -3.0, 0.05);
  return b;
}

Buffer burnWarning() {
  Buffer b;
  // Three quick rising beeps over a sharpening hiss: hurry, it is about to burn.
  static constexpr double kNotes[] = {84, 86, 88};  // C6, D6, E6
  for (int i = 0; i < 3; ++i) {
    // Each beep lasts 0.07 s plus a 0.03 s release, so a step of 0.12 s leaves 20 ms between
    // beeps.
    const double at = 0.12 * i;
    addTone(b, at, {.wave = Wave::Square, .freq = synth::midiHz(kNotes[i]), .gate = 0.07, .env = perc(0.003, 0.07),
                    .gain = 0.3f, .lowPass = 4200.0});
    addTone(b, at, {.wave = Wave::Sine, .freq = synth::midiHz(kNotes[i] + 12), .gate = 0.06, .env = perc(0.002, 0.05), .gain = 0.18f});
  }
  // The 0.36 s gate spans all three beeps, the last of which ends at 0.34 s; the slow attack peaks
  // at 0.2 s, during the second.
  addTone(b, 0.0, {.wave = Wave::Noise, .gate = 0.36, .env = Adsr{.attack = 0.2, .decay = 0.1, .sustain = 0.0, .release = 0.08},
                   .gain = 0.25f, .lowPass = 3000.0, .lowPassEnd = 7000.0, .q = 0.7, .seed = 37});
  finishOneShot(b, -5.0, 0.03);
  return b;
}

Buffer trash() {
  Buffer b;
  Noise rng(41);
  // The bin's body thump.
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 120.0, .freqEnd = 60.0, .glideTime = 0.08, .gate = 0.12,
                   .env = perc(0.002, 0.08, 0.05), .gain = 0.8f});
  addTone(b, 0.0, {.wave = Wave::Sine, .freq = 235.0, .gate = percGate(0.12), .env = perc(0.002, 0.12), .gain = 0.2f});
  // Items clattering in, bouncing less each time.
  static constexpr double kTimes[] = {0.0, 0.045, 0.1, 0.155, 0.23, 0.3, 0.41};
  static constexpr float kGains[] = {1.0f, 0.6f, 0.75f, 0.45f, 0.5f, 0.3f, 0.22f};
  // Both tables hold seven entries and are read with the same index, so change them and this limit
  // together.
  for (int i = 0; i < 7; ++i) {
    double partials[3];
    for (double& p : partials) p = rng.range(900.0f, 3000.0f);
    addClank(b, kTimes[i], partials, 3, rng.range(0.03f, 0.07f), 0.22f * kGains[i], 600u + static_cast<std::uint32_t>(i));
    addTone(b, kTimes[i], {.wave = Wave::Noise, .gate = 0.012, .env = perc(0.0006, 0.01, 0.01), .gain = 0.35f * kGains[i],
                           .lowPass = 6000.0, .bandPass = rng.range(1500.0f, 3500.0f), .q = 1.3, .seed = 700u + static_cast<std::uint32_t>(i)});
  }
  finishOneShot(b, -3.0, 0.03);
  return b;
}

Buffer lid() {
  Buffer b;
  static constexpr double kPartials[] = {540.0, 1315.0, 1980.0, 2730.0, 3690.0};
  addClank(b, 0.0, kPartials, 5, 0.2, 0.5f, 51);
  // The lid settling a moment later.
  static constexpr double kSettle[] = {545.0, 1328.0, 2000.0};
  // These partials lie about 1% above the first three of the main hit, so it sounds like the same
  // metal, 65 ms later and softer.
  addClank(b, 0.065, kSettle, 3, 0.1, 0.18f, 52);
  finishOneShot(b, -3.0, 0.04);
  return b;
}

}  // namespace ss::audio::recipes
