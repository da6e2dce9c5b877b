// Customer reactions: a "yay", a giggle, a happy whistle and a satisfied "mmm".
#include "platform/audio/recipes/Instruments.h"
#include "platform/audio/recipes/Recipes.h"

namespace ss::audio::recipes {

using synth::Adsr;
using synth::addVoice;

namespace {

// Each reaction is sketched by a private helper that places one or more voice or whistle gestures
// in a new buffer and returns it unfinished. The cheer function picks the helper and alone applies
// finishOneShot, so a new reaction needs a case there and must not finish itself.
Buffer yay() {
  Buffer b;
  addVoice(b, 0.0, {.pitch = 330.0, .pitchMid = 520.0, .pitchEnd = 450.0, .from = vowel::ee, .to = vowel::ae,
                    .gate = 0.34, .env = Adsr{.attack = 0.03, .decay = 0.3, .sustain = 0.8, .release = 0.12},
                    .gain = 1.0f, .vibratoHz = 6.0, .vibratoCents = 25.0, .breath = 0.06f, .seed = 151});
  return b;
}

Buffer giggle() {
  Buffer b;
  static constexpr double kPitch[] = {620.0, 590.0, 560.0, 540.0, 500.0};
  for (int i = 0; i < 5; ++i) {
    const bool last = i == 4;
    // Syllables start 90 ms apart. The last comes 10 ms late, at 0.37 s, and is softer with twice
    // the gate, so the laugh trails off.
    addVoice(b, 0.09 * i + (last ? 0.01 : 0.0),
             {.pitch = kPitch[i], .pitchEnd = kPitch[i] * 0.93, .from = vowel::ee, .to = vowel::eh,
              .gate = last ? 0.09 : 0.045, .env = Adsr{.attack = 0.008, .decay = 0.05, .sustain = 0.6, .release = 0.04},
              .gain = last ? 0.8f : 1.0f, .vibratoHz = 0.0, .vibratoCents = 0.0, .breath = 0.15f,
              .seed = 160u + static_cast<std::uint32_t>(i)});
  }
  return b;
}

Buffer happyWhistle() {
  Buffer b;
  addWhistle(b, 0.0, {.f0 = 900.0, .f1 = 1750.0, .f2 = 1700.0, .length = 0.2, .gain = 0.9f, .breath = 0.08f, .seed = 171});
  // Starts 60 ms after the first whistle's length is up, and falls back to 1000 Hz where the first
  // stays high.
  addWhistle(b, 0.26, {.f0 = 1150.0, .f1 = 1800.0, .f2 = 1000.0, .length = 0.38, .gain = 1.0f, .breath = 0.08f, .seed = 172});
  return b;
}

Buffer mmm() {
  Buffer b;
  const Adsr env{.attack = 0.04, .decay = 0.3, .sustain = 0.8, .release = 0.12};
  addVoice(b, 0.0, {.pitch = 210.0, .pitchEnd = 235.0, .from = vowel::mm, .to = vowel::mm, .gate = 0.12, .env = env,
                    .gain = 0.7f, .vibratoHz = 0.0, .vibratoCents = 0.0, .breath = 0.02f, .seed = 181});
  // The first hum's gate closes at 0.12 s with a 0.12 s release, so its tail still overlaps this
  // start and the two join.
  addVoice(b, 0.2, {.pitch = 230.0, .pitchMid = 300.0, .pitchEnd = 245.0, .from = vowel::mm, .to = vowel::mm, .gate = 0.45,
                    .env = env, .gain = 1.0f, .vibratoHz = 5.0, .vibratoCents = 25.0, .breath = 0.02f, .seed = 182});
  return b;
}

}  // namespace

Buffer cheer(int variant) {
  Buffer b;
  switch (variant) {
    case 0: b = yay(); break;
    case 1: b = giggle(); break;
    case 2: b = happyWhistle(); break;
    // Any other number, negative ones included, gets the hum.
    default: b = mmm(); break;
  }
  // The whistle is finished at -5, the figure that go also uses for its whistle.
  finishOneShot(b, variant == 2 ? -5.0 : -3.0, 0.04);
  return b;
}

}  // namespace ss::audio::recipes
