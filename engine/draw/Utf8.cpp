// Strict decoder: rejects overlong forms, surrogates and values past U+10FFFF.
#include "engine/draw/Utf8.h"

namespace ss::draw {

std::vector<char32_t> decodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::vector<char32_t> out;
  // Each pass consumes at least one byte and adds one value, so this capacity is enough.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      // The minimum is the smallest value that needs this length. Bytes C0 80 decode to 0, below
      // 0x80, and are rejected as overlong.
      extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t j = 1;
    for (; j <= static_cast<size_t>(extra); ++j) {
      if (i + j >= text.size()) break;
      const auto b = static_cast<unsigned char>(text[i + j]);
      if ((b & 0xC0) != 0x80) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    // For E2 82 41, j stops at 2: the first two bytes give one replacement and 41 is then decoded
    // as a plain A.
    if (j <= static_cast<size_t>(extra)) {
      // Truncated: consume what was read and carry on from the offending byte.
      out.push_back(kReplacement);
      i += j;
      continue;
    }
    i += j;
    // A complete but invalid sequence becomes a single replacement, as with ED A0 80, which
    // decodes to the surrogate D800.
    const bool bad = cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(bad ? kReplacement : cp);
  }
  return out;
}

}  // namespace ss::draw
