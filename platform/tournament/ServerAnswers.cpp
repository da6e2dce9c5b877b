/*
 * Builds the JSON bodies sent to the tournament server, reads its answers into plain values, and
 * checks server addresses. The readers go through parse, which accepts only a JSON object, and
 * field, which gives JSON null for an absent member, so one type check covers both missing and
 * mistyped values. A malformed answer ends as nullopt or an empty string, not as an exception.
 */
#include "platform/tournament/ServerAnswers.h"
#include "engine/lang/Texts.h"

#include <nlohmann/json.hpp>

#include <cctype>

namespace ss::tournament::answers {

using nlohmann::json;

namespace {

std::optional<json> parse(const std::string& body) {
  // The false turns exceptions off: bad JSON comes back as a discarded value instead.
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

// A field of an object, or null when it is absent (a const json's [] must not be asked for one it lacks).
const json& field(const json& j, const char* name) {
  // Static, because callers get a reference that must outlive this call.
  static const json none;
  const auto it = j.find(name);
  return it == j.end() ? none : *it;
}

}  // namespace

std::optional<Current> currentTournament(const std::string& body) {
  const auto j = parse(body);
  if (!j || !field(*j, "tournaments").is_array()) return std::nullopt;
  try {
    for (const json& t : field(*j, "tournaments")) {
      const std::int64_t at = t.value("now", std::int64_t{0});
      // The first started entry in the server's order wins. A missing starts_at defaults to one
      // second after now and so counts as not started. With now 1000, starts_at 900 and ends_at
      // 1600, the entry is taken with 600 seconds left, by the server's clock and not the
      // device's.
      if (t.value("starts_at", at + 1) > at) continue;
      return Current{.id = t.value("id", std::int64_t{0}),
                     .summary = TournamentSummary{.name = t.value("name", std::string()),
                                                  .secondsLeft = t.value("ends_at", at) - at,
                                                  .entries = t.value("entries", 0)}};
    }
  } catch (const json::exception&) {
  }
  // Reached when nothing has started, and also when a field of the wrong type made value() throw.
  return std::nullopt;
}

std::string matchRefused(int status) {
  if (status < 0) return phrase("the server cannot be reached");
  // The server issues no match that could not be finished before the close.
  if (status == 409) return phrase("too late for a match: the tournament is closing");
  return phrase("the server did not start a match");
}

std::string registration(const std::string& name) { return json{{"name", name}}.dump(); }

std::optional<std::pair<std::int64_t, std::string>> registered(const std::string& body) {
  const auto j = parse(body);
  if (!j || !field(*j, "token").is_string() || !field(*j, "player_id").is_number_integer()) return std::nullopt;
  return std::pair{field(*j, "player_id").get<std::int64_t>(), field(*j, "token").get<std::string>()};
}

std::optional<MatchInfo> issuedMatch(const std::string& body) {
  const auto j = parse(body);
  // The sign is checked because the id is read as unsigned below, where -1 would turn into
  // 18446744073709551615.
  if (!j || !field(*j, "match_id").is_number_integer() || field(*j, "match_id").get<std::int64_t>() < 0 || !field(*j, "seed").is_string()) return std::nullopt;
  try {
    // The seed comes as decimal text, so stoull can read the full 64-bit range; text that is no
    // number or too large throws and is caught below. The duration keeps its default.
    return MatchInfo{.matchId = field(*j, "match_id").get<std::uint64_t>(),
                     .seed = std::stoull(field(*j, "seed").get<std::string>())};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string submission(int score, const std::string& runFile) { return json{{"score", score}, {"run", runFile}}.dump(); }

std::string status(const std::string& body) {
  const auto j = parse(body);
  return j && field(*j, "status").is_string() ? field(*j, "status").get<std::string>() : std::string();
}

std::string reason(const std::string& body) {
  const auto j = parse(body);
  if (!j) return {};
  // "reason" is preferred when both are present.
  for (const char* name : {"reason", "error"})
    if (field(*j, name).is_string()) return field(*j, name).get<std::string>();
  return {};
}

// Codes not listed, such as 401, 429 or 500, leave a submission queued for another try.
bool refusedForGood(int s) { return s == 400 || s == 404 || s == 409 || s == 410 || s == 422; }

std::optional<Board> board(const std::string& body) {
  const auto j = parse(body);
  if (!j || !field(*j, "top").is_array()) return std::nullopt;
  Board b;
  try {
    const bool hasMe = field(*j, "me").is_object();
    // No own rank reads as 0 while a row without a rank compares as -1, so a missing rank does not
    // mark a row as the player's.
    const std::int64_t myRank = hasMe ? field(*j, "me").value("rank", std::int64_t{0}) : 0;
    for (const json& row : field(*j, "top"))
      b.top.push_back({.rank = row.value("rank", 0),
                       .name = row.value("name", std::string()),
                       .score = row.value("score", 0),
                       .verified = true,
                       .mine = row.value("rank", std::int64_t{-1}) == myRank,
                       .matchId = row.contains("match_id") && row["match_id"].is_number_unsigned()
                                      ? row["match_id"].get<std::uint64_t>()
                                      : 0});
    // Without "me" best stays empty, which is different from a best score of 0.
    if (hasMe) b.best = field(*j, "me").value("score", 0);
  } catch (const json::exception&) {
    return std::nullopt;
  }
  return b;
}

}  // namespace ss::tournament::answers

namespace ss::tournament {

std::optional<std::string> serverOrigin(const std::string& url) {
  std::string rest;
  std::string scheme;
  for (const char* s : {"http://", "https://"}) {
    const std::string prefix = s;
    if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) {
      scheme = prefix;
      rest = url.substr(prefix.size());
    }
  }
  if (scheme.empty()) return std::nullopt;
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  if (rest.empty() || rest.size() > 255) return std::nullopt;
  // A host name or an address, and perhaps a port: nothing that changes where the request goes.
  const auto colon = rest.rfind(':');
  const std::string host = rest.substr(0, colon);
  if (host.empty()) return std::nullopt;
  // Since the host runs up to the last colon, this also refuses a second colon ("a:b:80" gives
  // host "a:b"), as well as slashes, "@", "?" and bracketed IPv6 addresses.
  for (const char c : host)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return std::nullopt;
  if (colon != std::string::npos) {
    const std::string port = rest.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const int p = std::stoi(port);
    if (p < 1 || p > 65535) return std::nullopt;
  }
  // The port stays as written, and none is added when it was left out.
  return scheme + rest;
}

}  // namespace ss::tournament
