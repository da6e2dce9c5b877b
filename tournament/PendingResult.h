// A tournament match's result between the moment its coins are credited and
// the moment its entry is kept by the tournament back end (another file, or a
// server's outbox). Both files cannot change in one transaction, so the coins
// and this note are written together in the store first; the entry follows;
// the note is removed once the back end has it. A run that ends in between
// (killed, or quit during the short pause after time-up) leaves the note, and
// the next start hands the result to the back end: the entry is made exactly
// once (the back end takes a match's result only while it is open, a server's
// outbox once per match).
// The note carries the match's run file as recorded up to time-up, so that a
// server, which takes no score without the run that proves it, still gets the
// entry: the next start plays the run on to its submission and sends that.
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
  std::string run;  // the run file up to time-up; empty in notes of older builds
};

// "<match id> <score>", then the run file on the lines after it.
inline std::string pendingResultText(const PendingResult& r) {
  std::string text = std::to_string(r.matchId) + " " + std::to_string(r.score);
  if (!r.run.empty()) text += "\n" + r.run;
  return text;
}

inline std::optional<PendingResult> parsePendingResult(std::string_view text) {
  PendingResult r;
  const std::size_t lineEnd = text.find('\n');
  const std::string_view head = text.substr(0, lineEnd);
  const char* end = head.data() + head.size();
  auto [p, ec] = std::from_chars(head.data(), end, r.matchId);
  if (ec != std::errc() || p == end || *p != ' ') return std::nullopt;
  auto [q, ec2] = std::from_chars(p + 1, end, r.score);
  if (ec2 != std::errc() || q != end || r.score < 0) return std::nullopt;
  if (lineEnd != std::string_view::npos) r.run = std::string(text.substr(lineEnd + 1));
  return r;
}

}  // namespace ss::keys
