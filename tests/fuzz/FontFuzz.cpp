// Font files on arbitrary bytes: a font is either refused with a reason or
// measures and draws every label without reading outside its bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/draw/Font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  auto font = ss::draw::Font::fromBytes(std::vector<unsigned char>(data, data + size), why);
  if (!font) {
    if (why.empty()) std::abort();
    return 0;
  }
  // Letters, digits, the game's signs and a few far code points (the map's
  // other layouts, glyph numbers past the font's own).
  static const char* const kTexts[] = {"Stack & Serve", "$1200 x5 -15", "AVAWTo fi ffl", "\xc3\xa9\xc3\xbc\xe2\x82\xac",
                                       "\xf0\x9f\x8d\x94\xef\xbf\xbd\x7f"};
  for (const char* t : kTexts) {
    const auto m = font->measure(t, 24);
    if (!(m.height == m.height)) std::abort();  // not NaN
    font->textPath(t, 24, 0, 20);
  }
  font->render("Order up!", 16, {0, 0, 0, 1}, 1.5f, {1, 1, 1, 1});
  return 0;
}
