#include "engine/lang/Numbers.h"

#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

#include "engine/lang/Language.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <unicode/unum.h>
#include <unicode/ustring.h>
#endif

namespace ss::lang {

namespace {

// Plain digits with a minus sign: what a number reads as when the locale
// library cannot help (never expected; better than nothing on screen).
std::string plain(int64_t n) { return std::to_string(n); }

}  // namespace

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(char*, ss_format_number, (const char* tag, double n, int fromFive), {
  var opts = { maximumFractionDigits: 0, useGrouping: fromFive ? "min2" : "auto" };
  var text;
  try { text = new Intl.NumberFormat(UTF8ToString(tag), opts).format(n); } catch (e) { text = String(n); }
  return allocateUTF8(text);
});
// clang-format on

// clang-format off
EM_JS(char*, ss_format_decimal, (const char* tag, double v, int digits), {
  var text;
  try { text = new Intl.NumberFormat(UTF8ToString(tag), { maximumFractionDigits: digits }).format(v); } catch (e) { text = String(v); }
  return allocateUTF8(text);
});
// clang-format on

std::string decimal(double v, int maxFractionDigits) {
  const std::string tag(current().numberTag);
  char* made = ss_format_decimal(tag.c_str(), v, maxFractionDigits);
  std::string out = made ? made : std::to_string(v);
  free(made);
  return out;
}

std::string number(int64_t n, Grouping grouping) {
  const std::string tag(current().numberTag);
  char* made = ss_format_number(tag.c_str(), static_cast<double>(n), grouping == Grouping::FromFiveDigits ? 1 : 0);
  std::string out = made ? made : plain(n);
  free(made);
  return out;
}
#else
namespace {

// One ICU formatter per locale and grouping, opened when first needed (only
// that locale's data is loaded) and kept for the run.
class Formatters {
 public:
  ~Formatters() {
    for (auto& [key, opened] : open_)
      if (opened.f) unum_close(opened.f);
    for (auto& [key, f] : decimals_)
      if (f) unum_close(f);
  }
  std::string format(std::string_view tag, Grouping grouping, int64_t n) {
    std::lock_guard lock(mutex_);
    Opened& opened = open_[{std::string(tag), grouping}];
    // A counter on screen is written again every frame with the same few
    // values: ICU's formatting costs thousands of instructions a call, so the
    // last texts written are kept and given back as they are.
    if (auto known = opened.recent.find(n); known != opened.recent.end()) return known->second;
    std::string text = formatNew(opened.f, tag, grouping, n);
    if (!opened.f) return text;  // no locale data: tried again next time
    if (opened.recent.size() >= kRecentKept) opened.recent.clear();
    opened.recent.emplace(n, text);
    return text;
  }
  std::string formatDecimal(std::string_view tag, double v, int digits) {
    std::lock_guard lock(mutex_);
    UNumberFormat*& f = decimals_[{std::string(tag), digits}];
    if (!f) {
      UErrorCode status = U_ZERO_ERROR;
      const std::string locale(tag);
      f = unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status);
      if (U_FAILURE(status)) {
        f = nullptr;
        return std::to_string(v);
      }
      unum_setAttribute(f, UNUM_MAX_FRACTION_DIGITS, digits);
      unum_setAttribute(f, UNUM_MINIMUM_GROUPING_DIGITS, UNUM_MINIMUM_GROUPING_DIGITS_AUTO);
    }
    UChar wide[64];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t len = unum_formatDouble(f, v, wide, 64, nullptr, &status);
    if (U_FAILURE(status)) return std::to_string(v);
    return utf8(wide, len, std::to_string(v));
  }

 private:
  struct Opened {
    UNumberFormat* f = nullptr;
    std::unordered_map<int64_t, std::string> recent;
  };
  static constexpr size_t kRecentKept = 64;

  std::string formatNew(UNumberFormat*& f, std::string_view tag, Grouping grouping, int64_t n) {
    if (!f) {
      UErrorCode status = U_ZERO_ERROR;
      const std::string locale(tag);
      f = unum_open(UNUM_DECIMAL, nullptr, 0, locale.c_str(), nullptr, &status);
      if (U_FAILURE(status)) {
        f = nullptr;
        return plain(n);
      }
      // "Auto" is the locale's own minimum (Spanish and Polish group from five
      // digits on), as the browser's Intl does by default.
      unum_setAttribute(f, UNUM_MINIMUM_GROUPING_DIGITS,
                        grouping == Grouping::FromFiveDigits ? UNUM_MINIMUM_GROUPING_DIGITS_MIN2
                                                             : UNUM_MINIMUM_GROUPING_DIGITS_AUTO);
    }
    UChar wide[64];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t len = unum_formatInt64(f, n, wide, 64, nullptr, &status);
    if (U_FAILURE(status)) return plain(n);
    return utf8(wide, len, plain(n));
  }

  static std::string utf8(const UChar* wide, int32_t len, std::string fallback) {
    UErrorCode status = U_ZERO_ERROR;
    char utf8[256];
    int32_t outLen = 0;
    u_strToUTF8(utf8, sizeof utf8, &outLen, wide, len, &status);
    if (U_FAILURE(status)) return fallback;
    return std::string(utf8, static_cast<size_t>(outLen));
  }

  std::mutex mutex_;
  std::map<std::pair<std::string, Grouping>, Opened> open_;
  std::map<std::pair<std::string, int>, UNumberFormat*> decimals_;
};

}  // namespace

Formatters& formatters() {
  static Formatters made;
  return made;
}

std::string number(int64_t n, Grouping grouping) { return formatters().format(current().numberTag, grouping, n); }

std::string decimal(double v, int maxFractionDigits) {
  return formatters().formatDecimal(current().numberTag, v, maxFractionDigits);
}
#endif

}  // namespace ss::lang
