// The tournament server's requests and answers as both clients (the
// desktop's, the browser's) speak them: the bodies they send and what they
// read from what comes back. Answers that do not parse read as no answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/tournament/TournamentBackend.h"

namespace ss::tournament::answers {

// GET /v1/tournaments: the one running now.
struct Current {
  std::int64_t id = 0;
  TournamentSummary summary;
};
std::optional<Current> currentTournament(const std::string& body);

// POST /v1/players: (player id, token).
std::string registration(const std::string& name);
std::optional<std::pair<std::int64_t, std::string>> registered(const std::string& body);

// POST /v1/tournaments/ID/matches.
std::optional<MatchInfo> issuedMatch(const std::string& body);
// The lobby's line when a match was not started (status -1: no answer).
std::string matchRefused(int status);

// PUT /v1/matches/ID/submission.
std::string submission(int score, const std::string& runFile);
// The "status" field of a submission's or verdict's answer ("" when absent),
// and its "reason" or "error".
std::string status(const std::string& body);
std::string reason(const std::string& body);
// A status code that refuses a submission for good (another retry cannot help).
bool refusedForGood(int httpStatus);

// GET /v1/tournaments/ID/leaderboard: the top rows and the player's own best.
struct Board {
  std::vector<ResultRow> top;
  std::optional<int> best;
};
std::optional<Board> board(const std::string& body);

}  // namespace ss::tournament::answers

namespace ss::tournament {

// A tournament server's address as the browser's client takes it:
// "http://host[:port]" or "https://host[:port]" (a trailing "/" allowed),
// given back as its origin; nullopt for anything else (paths, queries,
// credentials, other schemes), so an address cannot point the client anywhere
// but at a server's root.
std::optional<std::string> serverOrigin(const std::string& url);

}  // namespace ss::tournament
