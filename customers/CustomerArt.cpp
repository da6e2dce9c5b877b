// Paints the customers: head-and-shoulders cartoon people, each with their own
// hair, skin, clothes and accessories, and a face for each of the four moods,
// put together here from their parts (CharacterParts.h); the bubble, the
// patience bar and the rewards have files of their own.
#include "customers/CustomerArt.h"

#include <string>

#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

std::string spriteName(int look, Mood mood) {
  static const char* kNames[] = {"calm", "impatient", "happy", "angry"};
  return "customer-" + std::to_string(look) + "-" + kNames[static_cast<int>(mood)];
}

Image paintCharacter(int look, Mood mood, int pw, int ph) {
  const Look& L = looks().at(static_cast<size_t>(look < 0 || look >= kLooks ? 0 : look));
  const int dw = int(kDesignW * kScale + 0.5f), dh = int(kDesignH * kScale + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(kScale);
  backHair(p, L);
  torso(p, L);
  ears(p, L);
  head(p, L, mood);
  frontHair(p, L);
  hats(p, L);
  brows(p, L, mood);
  eyes(p, L, mood);
  eyewear(p, L);
  nose(p, L);
  moustache(p, L);
  mouth(p, L, mood);
  cheeks(p, L, mood);
  moodEffects(p, mood);
  return img;
}

}  // namespace ss::draw::customer_art
