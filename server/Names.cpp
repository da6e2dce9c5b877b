#include "server/Names.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>

#include <memory>
#include <vector>

namespace ss::server {
namespace {

struct SpoofCloser {
  void operator()(USpoofChecker* s) const { uspoof_close(s); }
};

// One checker per thread: ICU's checker is not shared between threads here.
USpoofChecker* spoofChecker() {
  thread_local std::unique_ptr<USpoofChecker, SpoofCloser> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* sc = uspoof_open(&status);
    if (U_FAILURE(status) && sc) {
      uspoof_close(sc);
      sc = nullptr;
    }
    return std::unique_ptr<USpoofChecker, SpoofCloser>(sc);
  }();
  return checker.get();
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& s) {
  icu::UnicodeString out;
  UErrorCode status = U_ZERO_ERROR;
  if (USpoofChecker* sc = spoofChecker()) uspoof_getSkeletonUnicodeString(sc, 0, s, out, &status);
  return U_SUCCESS(status) && !out.isEmpty() ? out : s;
}

// Shown as nothing, or as a box: controls, format characters (zero-width
// ones, bidirectional controls), other default ignorables (fillers, variation
// selectors), private use, unassigned and lone surrogates.
bool invisible(UChar32 c) {
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
      return true;
    default:
      return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

// "#" sets apart names that look alike; no name may carry it or its look-alikes.
bool looksLikeHash(UChar32 c) {
  if (c == '#') return true;
  if (c < 0x80) return false;
  return skeletonOf(icu::UnicodeString(c)).indexOf(static_cast<char16_t>('#')) >= 0;
}

bool isMark(UChar32 c) {
  const int8_t t = u_charType(c);
  return t == U_NON_SPACING_MARK || t == U_ENCLOSING_MARK || t == U_COMBINING_SPACING_MARK;
}

int columnsOf(UChar32 c) {
  const int w = u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH);
  return w == U_EA_WIDE || w == U_EA_FULLWIDTH || u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) ? 2 : 1;
}

std::string utf8(const icu::UnicodeString& s) {
  std::string out;
  s.toUTF8String(out);
  return out;
}

}  // namespace

std::optional<CleanName> cleanDisplayName(std::string_view raw, int maxColumns) {
  if (raw.empty() || raw.size() > kMaxNameBytes) return std::nullopt;
  // Well-formed UTF-8 only: a bad byte refuses the name rather than being guessed at.
  UErrorCode status = U_ZERO_ERROR;
  std::vector<UChar> units(raw.size() + 1);
  int32_t length = 0;
  u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, raw.data(), static_cast<int32_t>(raw.size()),
                &status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString text = nfc->normalize(icu::UnicodeString(units.data(), length), status);
  if (U_FAILURE(status)) return std::nullopt;

  // What can be seen, with one space for each run of white space.
  icu::UnicodeString kept;
  bool gap = false;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (u_isUWhiteSpace(c)) {
      gap = true;
      continue;
    }
    if (invisible(c) || looksLikeHash(c)) continue;
    if (gap && !kept.isEmpty()) kept.append(static_cast<char16_t>(' '));
    gap = false;
    kept.append(c);
  }
  kept = nfc->normalize(kept, status);
  if (U_FAILURE(status)) return std::nullopt;

  // Character by character up to the width: a base and at most two marks each.
  std::unique_ptr<icu::BreakIterator> chars(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  if (U_FAILURE(status) || !chars) return std::nullopt;
  chars->setText(kept);
  CleanName out;
  icu::UnicodeString shown;
  for (int32_t start = chars->first(), end = chars->next(); end != icu::BreakIterator::DONE;
       start = end, end = chars->next()) {
    const UChar32 base = kept.char32At(start);
    if (isMark(base)) continue;  // a mark with nothing to sit on
    const int w = columnsOf(base);
    if (out.columns + w > maxColumns) break;
    int codePoints = 0;
    for (int32_t i = start; i < end && codePoints < 3; i = kept.moveIndex32(i, 1), ++codePoints) shown.append(kept.char32At(i));
    out.columns += w;
  }
  shown.trim();
  shown = nfc->normalize(shown, status);
  if (U_FAILURE(status) || shown.isEmpty()) return std::nullopt;
  out.text = utf8(shown);
  out.skeleton = utf8(skeletonOf(shown));
  return out;
}

}  // namespace ss::server
