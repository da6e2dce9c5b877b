// The one way numbers are read from the command line and the input script:
// plain decimal text with an optional sign, nothing else, and always within a
// range. No hex, no spaces, no "inf" or "nan"; a value out of range is refused
// rather than wrapped, clamped or rounded to infinity.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ss::app {

// The longest run a command line or a script may ask for. It keeps every frame
// count (at up to 1000 frames a second) well inside the engine's int counter.
inline constexpr double kMaxRunSeconds = 1e6;
inline constexpr int64_t kMaxRunFrames = 1'000'000'000;

// Whole numbers: an optional '+' or '-' then decimal digits.
std::optional<int64_t> parseWhole(std::string_view text, int64_t min, int64_t max);
// Whole numbers without a '-', up to max (the full 64-bit range by default).
std::optional<uint64_t> parseUnsigned(std::string_view text, uint64_t max = UINT64_MAX);
// Decimal numbers: [+|-]digits[.digits][e[+|-]digits] (".5" and "5." too), finite, within [min, max].
std::optional<double> parseDecimal(std::string_view text, double min, double max);

// "a whole number from 1 to 60" and the like, for messages.
std::string wholeRange(int64_t min, int64_t max);
std::string decimalRange(double min, double max);

}  // namespace ss::app
