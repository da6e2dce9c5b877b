// Checks a TrueType file before stb_truetype reads it. stb_truetype trusts
// every offset and count in the file, so a truncated or hostile font would
// make it read outside the bytes (or recurse without end). Every structure it
// reads for the calls the game makes (the table directory, head, hhea, maxp,
// hmtx, cmap, loca, glyf, kern, GPOS) is checked against the file's size and
// against its own table here, the same way stb_truetype walks it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ss::draw {

// The largest font file taken: well above any font the game could want.
inline constexpr std::size_t kMaxFontBytes = 32u << 20;

// Why the bytes cannot be used as a font, or nothing when they can.
std::optional<std::string> checkTrueType(const unsigned char* data, std::size_t size);

}  // namespace ss::draw
