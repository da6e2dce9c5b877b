// A tournament match's result between the moment its coins are credited and
// the moment its entry is kept by the tournament back end (another file, or a
// server's outbox). Both files cannot change in one transaction, so the coins
// and this note are written together in the store first; the entry follows;
// the note is removed once the back end has it. A run that ends in between
// (killed, or quit during the short pause after time-up) leaves the note, and
// the next start hands the result to the back end: the entry is made exactly
// once (the back end takes a match's result only while it is open).
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ss::keys {

inline constexpr std::string_view kPendingResultNote = "tournament result";

struct PendingResult {
  std::uint64_t matchId = 0;
  int score = 0;
};

inline std::string pendingResultText(const PendingResult& r) {
  return std::to_string(r.matchId) + " " + std::to_string(r.score);
}

inline std::optional<PendingResult> parsePendingResult(std::string_view text) {
  PendingResult r;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, r.matchId);
  if (ec != std::errc() || p == end || *p != ' ') return std::nullopt;
  auto [q, ec2] = std::from_chars(p + 1, end, r.score);
  if (ec2 != std::errc() || q != end || r.score < 0) return std::nullopt;
  return r;
}

}  // namespace ss::keys
