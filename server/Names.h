// Names players and tournaments are shown by, cleaned with ICU so that what
// the board shows is what its owner meant, and no two players look the same:
//   - well-formed UTF-8 only, at most kMaxNameBytes of it;
//   - NFC, and stripped of control and format characters (C0 and C1 controls,
//     zero-width characters, bidirectional controls), of other invisible ones
//     (default ignorables: fillers, variation selectors), of private-use,
//     unassigned and separator code points; runs of spaces become one space,
//     and the ends are trimmed;
//   - at most a given width in columns, counted per user-perceived character
//     (a grapheme cluster): East Asian wide and full-width ones and emoji take
//     two columns, the rest one; a longer name is cut at a character's end;
//   - a character (after NFC) carries at most two more marks (no towers of marks);
//   - "#", and whatever looks like it, is left out: it sets apart players
//     whose names look alike (see below), and no name may imitate that.
// The skeleton (the Unicode confusables' skeleton) is the same for names that
// look alike ("Snappy Bun" in Latin and one with a Cyrillic "а"): the server
// numbers such names, and the second one shows as "Snappy Bun #2".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ss::server {

inline constexpr std::size_t kMaxNameBytes = 1024;
inline constexpr int kPlayerNameColumns = 16;
inline constexpr int kTournamentNameColumns = 24;

struct CleanName {
  std::string text;      // UTF-8, as shown
  std::string skeleton;  // UTF-8; equal for names that look alike
  int columns = 0;
};

// Nullopt when the text is not UTF-8, is too long to be a name, or has
// nothing visible left.
std::optional<CleanName> cleanDisplayName(std::string_view raw, int maxColumns);

}  // namespace ss::server
