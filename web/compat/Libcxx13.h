// What emscripten's libc++ 13 lacks of the C++20 library the game uses,
// filled in for the browser build only (it is force-included there):
// std::bit_cast, and std::from_chars / std::to_chars for floating point.
#pragma once

#ifdef __cplusplus
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
#endif

namespace ss_compat {
// strtod on a copy: from_chars takes a range, strtod a terminated string.
template <class T, T (*Parse)(const char*, char**)>
from_chars_result parseFloat(const char* first, const char* last, T& value) {
  const std::string text(first, last);
  // from_chars takes no leading spaces and no '+': strtod would.
  if (text.empty() || text[0] == ' ' || text[0] == '\t' || text[0] == '\n' || text[0] == '+')
    return {first, errc::invalid_argument};
  char* end = nullptr;
  errno = 0;
  const T v = Parse(text.c_str(), &end);
  const auto used = end - text.c_str();
  if (used == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE) return {first + used, errc::result_out_of_range};
  value = v;
  return {first + used, errc{}};
}
// The shortest "%g" text that reads back as the same value.
template <class T, T (*Parse)(const char*, char**)>
to_chars_result formatFloat(char* first, char* last, T value, int maxDigits) {
  char buf[64];
  int n = 0;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
    if (Parse(buf, nullptr) == value || value != value) break;
  }
  if (n < 0 || n > last - first) return {last, errc::value_too_large};
  for (int i = 0; i < n; ++i) first[i] = buf[i];
  return {first + n, errc{}};
}
}  // namespace ss_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return ss_compat::parseFloat<float, std::strtof>(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return ss_compat::parseFloat<double, std::strtod>(first, last, value);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
  return ss_compat::formatFloat<float, std::strtof>(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return ss_compat::formatFloat<double, std::strtod>(first, last, value, 17);
}

}  // namespace std
#endif
