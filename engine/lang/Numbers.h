// Whole numbers written the way the language in use writes them: its digits
// and its group separator ("12,500" in English, "12.500" in German, "12 500"
// in French and Russian). The locale data comes from ICU on the desktop and
// from the browser's own Intl.NumberFormat in the browser build.
#pragma once

#include <cstdint>
#include <string>

namespace ss::lang {

enum class Grouping {
  Locale,          // as the language groups every number ("1,234" in English)
  FromFiveDigits,  // counters that tick often: "2152", then "12,152"
};

std::string number(int64_t n, Grouping grouping = Grouping::Locale);
// A number with up to that many decimals, no trailing zeros ("0.99", "0,99", "5").
std::string decimal(double v, int maxFractionDigits);

}  // namespace ss::lang
