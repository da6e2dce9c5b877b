// What floats round a character by mood: sweat and a huff when impatient,
// hearts and stars when happy, steam when angry.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

// ---------------------------------------------------------------- mood effects

void moodEffects(Painter& p, Mood mood) {
  switch (mood) {
    case Mood::Calm:
      break;
    case Mood::Impatient: {
      teardrop(p, 214, 74, 12);
      teardrop(p, 44, 64, 8);
      // A sigh puff by the mouth.
      cloud(p, {{206, 168, 12}, {222, 160, 10}, {230, 174, 9}}, Color::rgb(0xF2F5FA), Color::rgb(0x8A94A6), 2);
      break;
    }
    case Mood::Happy: {
      heart(p, 30, 44, 18, Color::rgb(0xFF4D7D));
      heart(p, 232, 76, 14, Color::rgb(0xFF4D7D));
      star(p, 230, 24, 15, Color::rgb(0xFFC531));
      star(p, 26, 104, 11, Color::rgb(0xFFC531));
      sparkle(p, 60, 14, 9, Color::rgb(0xFFFFFF));
      sparkle(p, 204, 46, 7, Color::rgb(0xFFFFFF));
      break;
    }
    case Mood::Angry: {
      for (const float s : {-1.0f, 1.0f}) {
        const float cx = HX + s * 102;
        cloud(p, {{cx, 46, 16}, {cx + s * 10, 28, 13}, {cx - s * 8, 16, 10}}, Color::rgb(0xFFFFFF),
              Color::rgb(0x9AA3B5), 2.5f);
      }
      // The throbbing anger mark.
      const float vx = 186, vy = 42;
      for (int i = 0; i < 4; ++i) {
        const double a = kPi * 0.5 * i + kPi * 0.25;
        const float cx = vx + float(detCos(a)) * 11, cy = vy + float(detSin(a)) * 11;
        Path v;
        v.arc(cx, cy, 8, float(a + kPi * 0.75), float(a + kPi * 1.25));
        p.stroke(v, Color::rgb(0xE0161E), 4.5f);
      }
      break;
    }
  }
}

}  // namespace ss::draw::customer_art
