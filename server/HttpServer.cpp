#include "server/HttpServer.h"

#include <cstdio>

namespace ss::server {
namespace {

std::string bearer(const httplib::Request& req) {
  const std::string h = req.get_header_value("Authorization");
  constexpr std::string_view prefix = "Bearer ";
  return h.rfind(prefix, 0) == 0 ? h.substr(prefix.size()) : std::string();
}

void reply(httplib::Response& res, const Answer& a) {
  res.status = a.status;
  res.set_content(a.body.dump(), "application/json");
}

// Turns a database failure into 503 (try again) rather than a dropped connection.
template <class F>
auto guarded(F f) {
  return [f](const httplib::Request& req, httplib::Response& res) {
    try {
      reply(res, f(req));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "stack-serve-server: %s %s: %s\n", req.method.c_str(), req.path.c_str(), e.what());
      reply(res, {503, nlohmann::json{{"error", "the service is busy; try again"}}});
    }
  };
}

}  // namespace

void addRoutes(httplib::Server& http, TournamentApi& api) {
  http.Post("/v1/players", guarded([&](const httplib::Request& r) { return api.createPlayer(r.body); }));
  http.Post("/v1/tournaments", guarded([&](const httplib::Request& r) {
              return api.createTournament(r.get_header_value("X-Admin-Key"), r.body);
            }));
  http.Get("/v1/tournaments", guarded([&](const httplib::Request&) { return api.listTournaments(); }));
  http.Post(R"(/v1/tournaments/([^/]+)/matches)", guarded([&](const httplib::Request& r) {
              return api.startMatch(bearer(r), r.matches[1]);
            }));
  http.Get(R"(/v1/tournaments/([^/]+)/leaderboard)", guarded([&](const httplib::Request& r) {
             return api.leaderboard(bearer(r), r.matches[1], r.get_param_value("limit"));
           }));
  http.Put(R"(/v1/matches/([^/]+)/submission)", guarded([&](const httplib::Request& r) {
             return api.submit(bearer(r), r.matches[1], r.body);
           }));
  http.Get(R"(/v1/matches/([^/]+))", guarded([&](const httplib::Request& r) { return api.verdict(bearer(r), r.matches[1]); }));
  http.Get(R"(/v1/matches/([^/]+)/run)", [&](const httplib::Request& r, httplib::Response& res) {
    try {
      const RawAnswer a = api.matchRun(r.matches[1], r.get_header_value("If-None-Match"));
      res.status = a.status;
      for (const auto& [k, v] : a.headers) res.set_header(k, v);
      if (a.status != 304) res.set_content(a.body, a.contentType);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "stack-serve-server: GET %s: %s\n", r.path.c_str(), e.what());
      reply(res, {503, nlohmann::json{{"error", "the service is busy; try again"}}});
    }
  });
  http.Get("/healthz", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok\n", "text/plain"); });
}

void allowBrowsersFrom(httplib::Server& http, const std::string& origin) {
  if (origin.empty()) return;
  http.set_default_headers({{"Access-Control-Allow-Origin", origin}, {"Vary", "Origin"}});
  http.Options(R"(/v1/.*)", [](const httplib::Request&, httplib::Response& res) {
    res.status = 204;
    res.set_header("Access-Control-Allow-Methods", "GET, POST, PUT");
    res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
    res.set_header("Access-Control-Max-Age", "600");
  });
}

}  // namespace ss::server
