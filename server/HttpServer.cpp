/*
 * Accepts connections and runs each as a Session that reads a request, finds its route, has the
 * handler run on the request pool and writes the answer. A session goes from readHeader through
 * onHeader, readBody and dispatch to answer, then back to awaitNext or on to drainThenClose. Each
 * step starts one asynchronous operation whose callback holds a shared pointer, which is what
 * keeps the session alive. Sessions share the routes, default headers and limits without a lock,
 * so these must be set before listen(); the connection counts have their own mutex.
 */
#include "server/HttpServer.h"

#include <strings.h>

#include <chrono>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

namespace ss::server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

Clock::duration seconds(double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); }

// The sizes are compared first because the views need not end in a null: strncasecmp then stays
// within both.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Empty segments are dropped, so "/v1//players/" gives "v1" and "players" and matches the same
// route as "/v1/players". Nothing is percent-decoded.
std::vector<std::string> segments(std::string_view path) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < path.size()) {
    if (path[at] == '/') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(path.find('/', at), path.size());
    out.emplace_back(path.substr(at, end - at));
    at = end;
  }
  return out;
}

// The text goes into the JSON unescaped, so callers must pass words without quotes or backslashes.
std::string errorBody(std::string_view why) { return std::string(R"({"error":")") + std::string(why) + "\"}"; }

struct Route {
  std::string method;
  std::vector<std::string> parts;  // "*" matches one segment
  bool anyRest = false;            // the pattern ended in "/**"
  std::size_t bodyLimit = 0;
  HttpHandler handler;
};

// Open connections per client address.
class AddressCounts {
 public:
  // Counts a connection unless the address is at its cap. With a cap of 2 the third call returns
  // false and leaves the count at 2; a cap of 0 refuses nobody but still counts.
  bool take(const std::string& address, int cap) {
    std::lock_guard lock(m_);
    int& n = counts_[address];
    if (cap > 0 && n >= cap) {
      if (n == 0) counts_.erase(address);
      return false;
    }
    ++n;
    return true;
  }
  // Must follow a take() that returned true, once for each. An entry that falls to zero is erased,
  // so the map does not grow with every address ever seen.
  void give(const std::string& address) {
    std::lock_guard lock(m_);
    const auto it = counts_.find(address);
    if (it != counts_.end() && --it->second <= 0) counts_.erase(it);
  }

 private:
  std::mutex m_;
  std::unordered_map<std::string, int> counts_;
};

}  // namespace

std::string HttpRequest::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (sameName(k, name)) return v;
  return {};
}

// Walks the pairs from the left and returns the first match as sent, without decoding. For
// "a=1&limit=20" and "limit", the pair "a=1" fails, the rest becomes "limit=20" and the result is
// "20". A key without "=" gives an empty string, just like an absent one.
std::string HttpRequest::queryValue(std::string_view key) const {
  std::string_view rest = query;
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const std::size_t eq = pair.find('=');
    if (pair.substr(0, eq) == key) return eq == std::string_view::npos ? std::string() : std::string(pair.substr(eq + 1));
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
  }
  return {};
}

struct HttpServer::Impl {
  HttpLimits limits;
  std::vector<Route> routes;
  HttpHeaders defaults;
  AddressCounts counts;
  int ioThreads;
  // Members are destroyed in reverse order, so io goes before counts. Dropping its pending
  // callbacks can end sessions, and their destructor still calls counts.give().
  asio::io_context io;
  tcp::acceptor acceptor{io};
  asio::steady_timer acceptPause{io};
  asio::signal_set signals{io};
  asio::thread_pool requests;

  Impl(HttpLimits l, int requestThreads, int ioThreadCount)
      : limits(l), ioThreads(std::max(1, ioThreadCount)), io(ioThreads),
        requests(static_cast<std::size_t>(std::max(1, requestThreads))) {}

  // Returns the first route, in the order added, that fits the method and path, and fills params
  // with its "*" values. The pointer leads into the routes vector, so adding a route later could
  // leave a session with a dangling one.
  const Route* find(std::string_view method, std::string_view path, std::vector<std::string>& params) const {
    const std::vector<std::string> got = segments(path);
    for (const Route& r : routes) {
      if (r.method != method) continue;
      if (r.anyRest ? got.size() < r.parts.size() : got.size() != r.parts.size()) continue;
      params.clear();
      bool ok = true;
      for (std::size_t i = 0; i < r.parts.size() && ok; ++i) {
        if (r.parts[i] == "*") params.push_back(got[i]);
        else ok = r.parts[i] == got[i];
      }
      if (ok) return &r;
    }
    return nullptr;
  }

  void accept();
};

namespace {

// One connection, from accept to close, on its own strand.
class Session : public std::enable_shared_from_this<Session> {
 public:
  Session(HttpServer::Impl& server, tcp::socket socket, std::string client, bool counted)
      : server_(server), limits_(server.limits), stream_(std::move(socket)), peer_(std::move(client)), counted_(counted) {}
  ~Session() {
    // A refused session was never added to the count, so it must not take one off.
    if (counted_) server_.counts.give(peer_);
  }

  void start() {
    if (!counted_) {
      answer({429, errorBody("too many connections from this address"), "application/json", {{"Retry-After", "5"}}}, false);
      return;
    }
    readHeader(Clock::now() + seconds(limits_.headerSeconds));
  }

 private:
  // Between requests: the next one's first byte within the idle time, then its header within the header time.
  void awaitNext() {
    // Bytes read past the last request may already hold the next one. Waiting on the socket first
    // could stall until the idle timeout.
    if (buffer_.size() > 0) return readHeader(Clock::now() + seconds(limits_.headerSeconds));
    // A kept-alive connection holds no more memory than a fresh one while it waits.
    buffer_.shrink_to_fit();
    parser_.reset();
    stream_.expires_after(seconds(limits_.idleSeconds));
    stream_.async_read_some(buffer_.prepare(4096), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      if (ec) return self->close();
      self->buffer_.commit(n);
      self->readHeader(Clock::now() + seconds(self->limits_.headerSeconds));
    });
  }

  void readHeader(Clock::time_point deadline) {
    // A Beast parser handles a single message, so each request gets a new one.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
    // Each route's own limit is applied once the header names the route. (Not
    // boost::none: Boost 1.74 then refuses every body with a Content-Length.)
    parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
    // This is a fixed point in time for the whole header, so sending it byte by byte does not
    // extend the wait.
    stream_.expires_at(deadline);
    http::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      // A timeout has already closed the socket: a slow header gets no answer.
      if (ec == http::error::header_limit) return self->answer({431, errorBody("the request header is too large")}, false);
      // Comparing categories catches the whole family of HTTP parse errors. A clean end of stream
      // belongs to it too but is no bad request, so it is left out and just closes.
      if (ec && ec != http::error::end_of_stream && ec.category() == http::make_error_code(http::error::bad_target).category())
        return self->answer({400, errorBody("bad request")}, false);
      if (ec) return self->close();
      self->onHeader();
    });
  }

  void onHeader() {
    const auto& req = parser_->get();
    const std::string_view target(req.target().data(), req.target().size());
    const std::size_t q = target.find('?');
    path_ = std::string(target.substr(0, q));
    query_ = q == std::string_view::npos ? std::string() : std::string(target.substr(q + 1));
    const bool hasBody = parser_->chunked() || (parser_->content_length() && *parser_->content_length() > 0);
    route_ = server_.find(std::string_view(req.method_string().data(), req.method_string().size()), path_, params_);
    // The connection is kept only if no body follows: unread body bytes would otherwise be taken
    // for the next request.
    if (!route_) return answer({404, errorBody("not found")}, !hasBody && req.keep_alive());
    const auto length = parser_->content_length();
    if (length && *length > route_->bodyLimit) return answer({413, errorBody("the request body is too large")}, false);
    // A chunked body announces no length, so the check above cannot judge it; the parser holds it
    // to this limit as it arrives.
    parser_->body_limit(route_->bodyLimit);
    received_ = 0;
    bodyStart_ = Clock::now();
    const auto expect = req[http::field::expect];
    // Such a client holds its body back until told to go on. This comes after the 404 and 413
    // checks, so a body that would be refused is not invited.
    if (hasBody && !parser_->is_done() && sameName(std::string_view(expect.data(), expect.size()), "100-continue")) {
      static const std::string goOn = "HTTP/1.1 100 Continue\r\n\r\n";
      stream_.expires_after(seconds(limits_.headerSeconds));
      return asio::async_write(stream_, asio::buffer(goOn), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return self->close();
        self->readBody();
      });
    }
    readBody();
  }

  // The body must keep coming at the minimum rate once the grace time is over.
  void readBody() {
    if (parser_->is_done()) return dispatch();
    // The deadline moves with what has arrived. With 5 s of grace and 4096 bytes per second, 40960
    // received bytes allow 5 + 10 = 15 s from the start of the body.
    const double allowed = limits_.headerSeconds + static_cast<double>(received_) / limits_.bodyMinBytesPerSecond;
    stream_.expires_at(bodyStart_ + seconds(allowed));
    http::async_read_some(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t n) {
      if (ec == http::error::body_limit) return self->answer({413, errorBody("the request body is too large")}, false);
      if (ec) return self->close();
      self->received_ += n;
      self->readBody();
    });
  }

  void dispatch() {
    auto& req = parser_->get();
    HttpRequest r;
    r.method = std::string(req.method_string());
    r.path = path_;
    r.query = query_;
    r.params = params_;
    r.client = peer_;
    for (const auto& field : req) {
      r.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
      // Only the request's client changes; the connection count stays with the peer's address. An
      // entry "a, b" gives "b", and a blank one leaves the client as it was.
      if (limits_.clientFromForwardedFor && sameName(r.headers.back().first, "X-Forwarded-For")) {
        // The balancer appends the address it saw: the last entry of the last such header.
        const std::string& v = r.headers.back().second;
        const std::size_t comma = v.rfind(',');
        std::string last = comma == std::string::npos ? v : v.substr(comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        last.erase(last.find_last_not_of(' ') + 1);
        if (!last.empty()) r.client = last;
      }
    }
    r.body = std::move(req.body());
    const bool keepAlive = req.keep_alive();
    // No deadline runs while the handler works; answer() sets a new one before it writes.
    stream_.expires_never();
    // The handler may block here without holding up an io thread. The session has no operation
    // pending meanwhile, so nothing else touches route_.
    asio::post(server_.requests, [self = shared_from_this(), r = std::move(r), keepAlive]() {
      HttpAnswer a;
      try {
        a = self->route_->handler(r);
      } catch (const std::exception& e) {
        // The exception's text goes to the log only; the client gets a general message.
        std::fprintf(stderr, "stack-serve-server: %s %s: %s\n", r.method.c_str(), r.path.c_str(), e.what());
        a = {503, errorBody("the service is busy; try again")};
      }
      // The stream may be used only on its strand, so the answer is posted back there from the
      // pool thread.
      asio::post(self->stream_.get_executor(), [self, a = std::move(a), keepAlive]() mutable { self->answer(std::move(a), keepAlive); });
    });
  }

  void answer(HttpAnswer a, bool keepAlive) {
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(a.status));
    response_.set(http::field::content_type, a.contentType);
    for (const auto& [k, v] : server_.defaults) response_.set(k, v);
    // set() replaces a field, so a handler's header wins over a default of the same name.
    for (const auto& [k, v] : a.headers) response_.set(k, v);
    response_.body() = std::move(a.body);
    response_.keep_alive(keepAlive);
    // Sets the Content-Length from the body, so the body must already be in place.
    response_.prepare_payload();
    // A client that does not take its answer is dropped after the idle time.
    stream_.expires_after(seconds(limits_.idleSeconds));
    http::async_write(stream_, response_, [self = shared_from_this(), keepAlive](beast::error_code ec, std::size_t) {
      if (ec) return self->close();
      if (!keepAlive) return self->drainThenClose();
      self->response_ = {};
      self->awaitNext();
    });
  }

  // After an answer that ends the connection: stop sending, and read (and drop)
  // what the client still sends for a moment, so its unread bytes do not reset
  // the connection before it has read the answer.
  void drainThenClose() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    buffer_.clear();
    drainUntil_ = Clock::now() + std::chrono::seconds(1);
    drain();
  }
  void drain() {
    // The same end time is used on every pass, so a client that keeps sending cannot prolong the
    // drain. When the read fails no callback is left, and the session's end closes the socket.
    stream_.expires_at(drainUntil_);
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(16384), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (!ec) self->drain();
    });
  }

  void close() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
  }

  HttpServer::Impl& server_;
  const HttpLimits& limits_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  // A member because async_write refers to it until the write is done.
  http::response<http::string_body> response_;
  std::string peer_, path_, query_;
  std::vector<std::string> params_;
  const Route* route_ = nullptr;
  std::size_t received_ = 0;
  Clock::time_point bodyStart_, drainUntil_;
  bool counted_;
};

}  // namespace

void HttpServer::Impl::accept() {
  // Each socket gets its own strand, so a session's callbacks never overlap although several
  // threads may run io.
  acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted) return;
    if (ec) {
      // Out of file descriptors or the like: wait a moment instead of spinning.
      acceptPause.expires_after(std::chrono::milliseconds(50));
      acceptPause.async_wait([this](beast::error_code waitEc) {
        if (!waitEc) accept();
      });
      return;
    }
    beast::error_code optEc;
    socket.set_option(tcp::no_delay(true), optEc);
    // This fails if the client has already gone; the socket is then dropped and accepting goes on.
    const auto peer = socket.remote_endpoint(optEc);
    if (!optEc) {
      std::string address = peer.address().to_string();
      const bool counted = counts.take(address, limits.connectionsPerAddress);
      std::make_shared<Session>(*this, std::move(socket), std::move(address), counted)->start();
    }
    accept();
  });
}

HttpServer::HttpServer(HttpLimits limits, int requestThreads, int ioThreads)
    : impl_(std::make_unique<Impl>(limits, requestThreads, ioThreads)) {}

HttpServer::~HttpServer() {
  // Lets queued and running handlers finish while Impl still exists, since they use its routes and
  // io.
  impl_->requests.join();
}

void HttpServer::route(std::string method, std::string_view pattern, std::size_t bodyLimit, HttpHandler handler) {
  Route r{std::move(method), segments(pattern), false, bodyLimit, std::move(handler)};
  if (!r.parts.empty() && r.parts.back() == "**") {
    r.parts.pop_back();
    r.anyRest = true;
  }
  impl_->routes.push_back(std::move(r));
}

void HttpServer::setDefaultHeaders(HttpHeaders headers) { impl_->defaults = std::move(headers); }

bool HttpServer::listen(const std::string& address, int port) {
  Impl& s = *impl_;
  beast::error_code ec;
  // Takes a numeric address only; a host name fails here.
  const auto ip = asio::ip::make_address(address, ec);
  if (ec) return false;
  const tcp::endpoint at(ip, static_cast<unsigned short>(port));
  s.acceptor.open(at.protocol(), ec);
  // Allows a restart to bind while old connections on the port still linger. Each step runs only
  // if those before it succeeded, so ec keeps the first error.
  if (!ec) s.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) s.acceptor.bind(at, ec);
  if (!ec) s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    std::fprintf(stderr, "stack-serve-server: %s:%d: %s\n", address.c_str(), port, ec.message().c_str());
    return false;
  }
  s.signals.add(SIGINT);
  s.signals.add(SIGTERM);
  s.signals.async_wait([this](beast::error_code waitEc, int) {
    if (!waitEc) stop();
  });
  s.accept();
  std::vector<std::thread> threads;
  // The calling thread runs io as well, so the loop starts one thread fewer: ioThreads of 2 adds
  // one.
  for (int i = 1; i < s.ioThreads; ++i) threads.emplace_back([&s] { s.io.run(); });
  s.io.run();
  for (auto& t : threads) t.join();
  return true;
}

void HttpServer::stop() {
  // Posted so that the acceptor is closed on an io thread; stop() itself returns at once. Stopping
  // io makes every run() return without waiting for open sessions.
  asio::post(impl_->io, [this] {
    beast::error_code ec;
    impl_->acceptor.close(ec);
    impl_->signals.cancel(ec);
    impl_->io.stop();
  });
}

}  // namespace ss::server
