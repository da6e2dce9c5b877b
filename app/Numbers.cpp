/*
 * Checks text against a small grammar before it reaches std::from_chars, then holds the result to
 * the caller's bounds. The whole-number parsers count digits directly, while parseDecimal goes
 * through looksDecimal first. A refusal is an empty optional with no reason attached, so callers
 * word their own message, with wholeRange and decimalRange to describe the bounds.
 */
#include "app/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ss::app {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the digits from i on and moves i past them.
size_t skipDigits(std::string_view s, size_t& i) {
  const size_t from = i;
  while (i < s.size() && isDigit(s[i])) ++i;
  return i - from;
}

// The decimal grammar above, checked before from_chars, which would also take
// "inf", "nan" and "infinity".
bool looksDecimal(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  // Digits on both sides of the point are added up, so ".5" and "5." pass while "." and "+" fail.
  size_t digits = skipDigits(s, i);
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits += skipDigits(s, i);
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (skipDigits(s, i) == 0) return false;
  }
  return i == s.size();
}

// from_chars takes no '+', so it is dropped first.
std::string_view withoutPlus(std::string_view s) {
  // "+-5" keeps its plus, so the digit check still refuses it instead of reading -5.
  return s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+' ? s.substr(1) : s;
}

}  // namespace

std::optional<int64_t> parseWhole(std::string_view text, int64_t min, int64_t max) {
  text = withoutPlus(text);
  // A lone "-" leaves i at 0, where no digit is found, so it is refused.
  size_t i = text.size() > 1 && text.front() == '-' ? 1 : 0;
  if (skipDigits(text, i) == 0 || i != text.size()) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max) return std::nullopt;
  return v;
}

std::optional<uint64_t> parseUnsigned(std::string_view text, uint64_t max) {
  text = withoutPlus(text);
  size_t i = 0;
  if (skipDigits(text, i) == 0 || i != text.size()) return std::nullopt;
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v > max) return std::nullopt;
  return v;
}

std::optional<double> parseDecimal(std::string_view text, double min, double max) {
  if (!looksDecimal(text)) return std::nullopt;
  text = withoutPlus(text);
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The range check alone would let a NaN through, since both comparisons are false for it.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < min || v > max)
    return std::nullopt;
  return v;
}

std::string wholeRange(int64_t min, int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

std::string decimalRange(double min, double max) {
  char buf[96];
  // %g keeps six significant digits, so 1000000 reads "1e+06".
  std::snprintf(buf, sizeof buf, "a number from %g to %g", min, max);
  return buf;
}

}  // namespace ss::app
