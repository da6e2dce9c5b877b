/*
 * Binds each API path to a TournamentApi call and turns the call's status and JSON body into an
 * HTTP answer. Writes are wrapped so that the limiters are asked before the API is called; reads
 * go straight through. The handlers keep a pointer to the ApiRoutes object, so it and the
 * TournamentApi must outlive the serving of requests.
 */
#include "server/ApiRoutes.h"

namespace ss::server {
namespace {

std::string bearer(const HttpRequest& req) {
  const std::string h = req.header("Authorization");
  constexpr std::string_view prefix = "Bearer ";
  // The prefix must stand at the very start and in this case: "Bearer abc" gives "abc", while
  // another scheme or no header gives an empty token.
  return h.rfind(prefix, 0) == 0 ? h.substr(prefix.size()) : std::string();
}

HttpAnswer json(const Answer& a) { return {a.status, a.body.dump()}; }

}  // namespace

ApiRoutes::ApiRoutes(const Settings& settings, TournamentApi& api)
    : api_(api), perToken_(settings.tokenWritesPerMinute), perAddress_(settings.addressWritesPerMinute) {}

std::optional<HttpAnswer> ApiRoutes::limited(const HttpRequest& r) {
  int wait = perAddress_.take(r.client);
  const std::string token = bearer(r);
  // The token's limiter is asked only when the address may go ahead and a token was sent, so a
  // request without one is held to the address limit alone.
  if (wait == 0 && !token.empty()) wait = perToken_.take(token);
  if (wait == 0) return std::nullopt;
  return HttpAnswer{429, nlohmann::json{{"error", "too many requests; try again in " + std::to_string(wait) + " s"}}.dump(),
                    "application/json", {{"Retry-After", std::to_string(wait)}}};
}

void ApiRoutes::addTo(HttpServer& http) {
  // Writes first pass the limits; reads are not limited.
  auto write = [this](auto f) {
    return [this, f](const HttpRequest& r) {
      if (auto refused = limited(r)) return *refused;
      return json(f(r));
    };
  };
  http.route("POST", "/v1/players", kSmallBodyBytes, write([this](const HttpRequest& r) { return api_.createPlayer(r.body); }));
  http.route("POST", "/v1/tournaments", kSmallBodyBytes, write([this](const HttpRequest& r) {
               return api_.createTournament(r.header("X-Admin-Key"), r.body);
             }));
  http.route("GET", "/v1/tournaments", 0, [this](const HttpRequest&) { return json(api_.listTournaments()); });
  http.route("POST", "/v1/tournaments/*/matches", kSmallBodyBytes,
             write([this](const HttpRequest& r) { return api_.startMatch(bearer(r), r.params[0]); }));
  http.route("GET", "/v1/tournaments/*/leaderboard", 0, [this](const HttpRequest& r) {
    return json(api_.leaderboard(bearer(r), r.params[0], r.queryValue("limit")));
  });
  http.route("PUT", "/v1/matches/*/submission", kSubmissionBodyBytes,
             write([this](const HttpRequest& r) { return api_.submit(bearer(r), r.params[0], r.body); }));
  // A "*" takes exactly one segment, so this pattern does not catch the longer "/run" path below.
  http.route("GET", "/v1/matches/*", 0, [this](const HttpRequest& r) { return json(api_.verdict(bearer(r), r.params[0])); });
  // A verified match's run, as it was submitted: a plain text body with its own cache headers.
  http.route("GET", "/v1/matches/*/run", 0, [this](const HttpRequest& r) {
    RawAnswer a = api_.matchRun(r.params[0], r.header("If-None-Match"), r.header("Accept-Encoding"));
    return HttpAnswer{a.status, std::move(a.body), std::move(a.contentType), std::move(a.headers)};
  });
  http.route("GET", "/healthz", 0, [](const HttpRequest&) { return HttpAnswer{200, "ok\n", "text/plain", {}}; });
}

void ApiRoutes::allowBrowsersFrom(HttpServer& http, const std::string& origin) {
  if (origin.empty()) return;
  // Without the expose header a page's script could not read Retry-After on a 429.
  http.setDefaultHeaders({{"Access-Control-Allow-Origin", origin},
                          {"Access-Control-Expose-Headers", "Retry-After"},
                          {"Vary", "Origin"}});
  // X-Admin-Key is not among the allowed headers, so a browser will not send it here from another
  // origin.
  http.route("OPTIONS", "/v1/**", 0, [](const HttpRequest&) {
    return HttpAnswer{204, "", "text/plain",
                      {{"Access-Control-Allow-Methods", "GET, POST, PUT"},
                       {"Access-Control-Allow-Headers", "Authorization, Content-Type"},
                       {"Access-Control-Max-Age", "600"}}};
  });
}

}  // namespace ss::server
