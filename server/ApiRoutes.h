// The tournament API's routes on the HTTP layer: each path to its
// TournamentApi call, the player token from "Authorization: Bearer ...", each
// route's body limit, and the write limits per token and per client address.
#pragma once

#include <optional>
#include <string>

#include "replay/RunCheck.h"
#include "server/HttpServer.h"
#include "server/RateLimiter.h"
#include "server/TournamentApi.h"

namespace ss::server {

class ApiRoutes {
 public:
  ApiRoutes(const Settings& settings, TournamentApi& api);
  void addTo(HttpServer& http);
  // Lets pages of this origin ("https://game.example", or "*") call the API
  // from a browser: the answers say so, and the browser's preflight questions
  // are answered. Nothing changes when origin is empty. The API reads no
  // cookies (a player is known by the bearer token alone), so a page of another
  // origin can do nothing a player's own token does not allow.
  static void allowBrowsersFrom(HttpServer& http, const std::string& origin);

 private:
  // The write goes ahead, or the answer is 429 with the seconds to wait.
  std::optional<HttpAnswer> limited(const HttpRequest& r);

  TournamentApi& api_;
  RateLimiter perToken_, perAddress_;
};

// The bytes a submission's body may take: its run file at the bound, each byte
// escaped at worst as two in the JSON string (newlines, quotes), and the score.
constexpr std::size_t kSubmissionBodyBytes = 2 * replay::kMaxRunFileBytes + 1024;
// Every other body (a player's name, a tournament's name and times).
constexpr std::size_t kSmallBodyBytes = 1024;

}  // namespace ss::server
