// The server's HTTP layer, and the only code that speaks HTTP (Boost.Beast on
// Boost.Asio). Connections are asynchronous: an idle, slow or stalled client
// costs a socket and a timer, never a thread. A request is handed to a pool of
// request threads only once its header and body have arrived whole, so the
// handlers may block on the database.
//
// What a connection may do:
//   - send its whole request header within `headerSeconds` (of its connection,
//     or of the first byte of a later request on a kept-alive connection);
//   - send its body at `bodyMinBytesPerSecond` at least, after `headerSeconds`
//     of grace; a body larger than its route allows is refused at once with
//     413 (from Content-Length, before anything is read);
//   - stay open between requests for `idleSeconds`;
//   - be one of at most `connectionsPerAddress` from its address (more are
//     answered 429 and closed).
// The listen backlog is the system's (SOMAXCONN), and every answer goes out
// with TCP_NODELAY (without it each waited ~40 ms for Nagle).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ss::server {

struct HttpLimits {
  double headerSeconds = 5;
  double idleSeconds = 30;
  double bodyMinBytesPerSecond = 4096;
  int connectionsPerAddress = 256;  // 0: no cap
  std::size_t headerBytes = 16 * 1024;
  // Behind a load balancer that appends the client's address to X-Forwarded-For,
  // the request's client is that address instead of the balancer's.
  bool clientFromForwardedFor = false;
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method;                // "GET", "POST", ...
  std::string path;                  // without the query
  std::string query;                 // after '?', as sent
  std::vector<std::string> params;   // the values of the route's "*" segments, in order
  HttpHeaders headers;
  std::string body;
  std::string client;                // the client's address

  std::string header(std::string_view name) const;    // case-insensitive; empty when absent
  std::string queryValue(std::string_view key) const;  // empty when absent
};

struct HttpAnswer {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  HttpHeaders headers;
};

using HttpHandler = std::function<HttpAnswer(const HttpRequest&)>;

class HttpServer {
 public:
  HttpServer(HttpLimits limits, int requestThreads, int ioThreads = 2);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // pattern: "/v1/tournaments/*/matches" ("*" is one path segment) or
  // "/v1/**" (any rest). bodyLimit: the largest body the route takes.
  void route(std::string method, std::string_view pattern, std::size_t bodyLimit, HttpHandler handler);
  // Headers every answer carries.
  void setDefaultHeaders(HttpHeaders headers);

  // Serves until stop(), SIGINT or SIGTERM; false when it cannot listen.
  bool listen(const std::string& address, int port);
  void stop();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ss::server
