#include "engine/lang/Texts.h"

#include <array>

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

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'A' || c == 'E' || c == 'I' || c == 'O' ||
         c == 'U';
}

}  // namespace

std::string lang::pseudo(std::string_view english) {
  if (english.empty()) return {};
  // Letters (not placeholders) are what grows: count them first.
  size_t letters = 0;
  for (size_t i = 0; i < english.size(); ++i) {
    if (english[i] == '{') {
      const size_t close = english.find('}', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    ++letters;
  }
  // 40% longer in all, two of it the brackets that show where a text was cut.
  const size_t target = (letters * 14 + 9) / 10;
  size_t extra = target > letters + 2 ? target - letters - 2 : 0;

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
    if (acc.empty()) out += c;
    else out.append(acc);
    // Vowels are doubled while there is length to add; the rest is a tail.
    if (isVowel(c) && extra > 0) {
      out.append(acc);
      --extra;
    }
  }
  out.append(extra, '~');
  out += ']';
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
