#include "engine/lang/Texts.h"

#include <algorithm>
#include <vector>

#include "engine/lang/Catalogue.h"
#include "engine/lang/Language.h"

namespace ss {

namespace {

bool pseudoInUse() { return lang::current().code == lang::kPseudo; }

// Accented stand-ins for ASCII letters (UTF-8), all in the game font's Latin
// range; letters without one stay as they are.
std::string_view accented(char c) {
  switch (c) {
    case 'a': return "á";
    case 'c': return "ç";
    case 'e': return "é";
    case 'i': return "í";
    case 'n': return "ñ";
    case 'o': return "ö";
    case 'u': return "ü";
    case 'y': return "ý";
    case 's': return "š";
    case 'z': return "ž";
    case 'A': return "Å";
    case 'C': return "Ç";
    case 'E': return "É";
    case 'I': return "Î";
    case 'N': return "Ñ";
    case 'O': return "Ö";
    case 'U': return "Ü";
    case 'Y': return "Ý";
    case 'S': return "Š";
    case 'Z': return "Ž";
    default: return {};
  }
}

}  // namespace

namespace {

// One line of the pseudo-language: brackets round it, and letters doubled,
// evenly spread, until it is 40% longer (a line with too few letters gets
// a tail of tildes).
std::string pseudoLine(std::string_view english) {
  // The letters that may be doubled (outside placeholders), by byte position.
  std::vector<size_t> letters;
  size_t shown = 0;
  for (size_t i = 0; i < english.size(); ++i) {
    if (english[i] == '{') {
      const size_t close = english.find('}', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    ++shown;
    const char c = english[i];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters.push_back(i);
  }
  // 40% longer in all, two of it the brackets that show where a text was cut.
  const size_t target = (shown * 14 + 9) / 10;
  const size_t extra = target > shown + 2 ? target - shown - 2 : 0;
  const size_t doubled = std::min(extra, letters.size());
  std::vector<bool> twice(english.size(), false);
  for (size_t k = 0; k < letters.size(); ++k)
    if ((k + 1) * doubled / letters.size() > k * doubled / letters.size()) twice[letters[k]] = true;

  std::string out = "[";
  for (size_t i = 0; i < english.size(); ++i) {
    const char c = english[i];
    if (c == '{') {
      const size_t close = english.find('}', i);
      if (close != std::string_view::npos) {
        out.append(english.substr(i, close - i + 1));
        i = close;
        continue;
      }
    }
    const std::string_view acc = accented(c);
    const std::string_view shownAs = acc.empty() ? english.substr(i, 1) : acc;
    out.append(shownAs);
    if (twice[i]) out.append(shownAs);
  }
  out.append(extra - doubled, '~');
  out += ']';
  return out;
}

}  // namespace

std::string lang::pseudo(std::string_view english) {
  if (english.empty()) return {};
  // Line by line, so a text written on several lines grows on each.
  std::string out;
  for (size_t from = 0;;) {
    const size_t nl = english.find('\n', from);
    out += pseudoLine(english.substr(from, nl == std::string_view::npos ? std::string_view::npos : nl - from));
    if (nl == std::string_view::npos) break;
    out += '\n';
    from = nl + 1;
  }
  return out;
}

std::string tr(std::string_view english) {
  if (const lang::Catalogue* cat = lang::catalogue())
    if (const std::string* t = cat->find("", english)) return *t;
  return pseudoInUse() ? lang::pseudo(english) : std::string(english);
}

std::string trc(std::string_view context, std::string_view english) {
  if (const lang::Catalogue* cat = lang::catalogue())
    if (const std::string* t = cat->find(context, english)) return *t;
  return pseudoInUse() ? lang::pseudo(english) : std::string(english);
}

std::string trn(std::string_view one, std::string_view many, int64_t n) {
  const uint64_t count = n < 0 ? static_cast<uint64_t>(-(n + 1)) + 1 : static_cast<uint64_t>(n);
  if (const lang::Catalogue* cat = lang::catalogue())
    if (const std::string* t = cat->findPlural("", one, count)) return *t;
  const std::string_view english = count == 1 ? one : many;
  return pseudoInUse() ? lang::pseudo(english) : std::string(english);
}

std::string lang::money(int64_t amount, Grouping grouping) {
  // TRANSLATORS: an amount of money; {amount} is the number with its separators.
  return fill(tr("${amount}"), {{"amount", number(amount, grouping)}});
}

std::string lang::minutesSeconds(int64_t seconds) {
  const int64_t s = seconds < 0 ? 0 : seconds;
  std::string secs = std::to_string(s % 60);
  if (secs.size() < 2) secs.insert(secs.begin(), '0');
  // TRANSLATORS: minutes and seconds on a clock ("2:05").
  return fill(tr("{minutes}:{seconds}"), {{"minutes", number(s / 60)}, {"seconds", secs}});
}

std::string fill(std::string_view text, Placeholders values) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view name = text.substr(i + 1, close - i - 1);
        bool done = false;
        for (const auto& [key, value] : values)
          if (key == name) {
            out += value;
            done = true;
            break;
          }
        if (done) {
          i = close;
          continue;
        }
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace ss
