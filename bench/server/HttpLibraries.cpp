// ss_http_compare: cpp-httplib against Boost.Beast for the tournament API's
// HTTP side, measured per core. Both serve the same two endpoints the same
// way (no database, so the HTTP library is what is measured):
//   GET /v1/tournaments                 a small JSON list, built per request
//   PUT /v1/matches/ID/submission       an 87 KB JSON run read and parsed, a small JSON answer
// and a load generator holds N keep-alive connections, one request at a time
// each, for a fixed time. The figure that matters is requests per second of
// the server's own CPU time (read from /proc), which holds however many cores
// the server or the load generator got.
//
//   ss_http_compare serve httplib|beast PORT THREADS
//   ss_http_compare load PORT CONNECTIONS SECONDS list|submit [SERVER_PID]
//   ss_http_compare compare [SECONDS]    both libraries, 16 and 64 connections, each server on one core
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <utility>  // before Boost 1.74's asio, which uses std::exchange without it
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <httplib.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;
namespace beast = boost::beast;
namespace http = beast::http;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

// ---- the two endpoints, shared by both servers

std::string listAnswer() {
  json list = json::array();
  for (int i = 1; i <= 3; ++i)
    list.push_back({{"id", i}, {"name", "Daily Rush"}, {"starts_at", 1767000000}, {"ends_at", 1767086400}, {"entries", 1064},
                    {"now", 1767043200}});
  return json{{"tournaments", list}}.dump();
}

// A submission's answer: the body parsed as the API parses it.
std::pair<int, std::string> submitAnswer(const std::string& body) {
  const json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.contains("score") || !j["run"].is_string()) return {400, R"({"error":"bad body"})"};
  return {200, json{{"match_id", 1}, {"status", "pending"}, {"claimed_score", j["score"]}}.dump()};
}

// ---- cpp-httplib: one thread per open connection (its thread pool)

int serveHttplib(int port, int threads) {
  httplib::Server s;
  s.set_tcp_nodelay(true);
  s.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  s.set_keep_alive_max_count(1000000);
  s.set_payload_max_length(8u * 1024 * 1024);
  s.Get("/v1/tournaments", [](const httplib::Request&, httplib::Response& res) { res.set_content(listAnswer(), "application/json"); });
  s.Put(R"(/v1/matches/([^/]+)/submission)", [](const httplib::Request& req, httplib::Response& res) {
    auto [status, body] = submitAnswer(req.body);
    res.status = status;
    res.set_content(body, "application/json");
  });
  return s.listen("127.0.0.1", port) ? 0 : 1;
}

// ---- Boost.Beast: asynchronous sessions on a few threads of one io_context

class BeastSession : public std::enable_shared_from_this<BeastSession> {
 public:
  explicit BeastSession(tcp::socket socket) : stream_(std::move(socket)) {}
  void start() { read(); }

 private:
  void read() {
    parser_.emplace();
    parser_->body_limit(8u * 1024 * 1024);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->close();
      self->answer(self->parser_->release());
    });
  }
  void answer(http::request<http::string_body> req) {
    auto res = std::make_shared<http::response<http::string_body>>();
    res->version(req.version());
    res->keep_alive(req.keep_alive());
    res->set(http::field::content_type, "application/json");
    const std::string target(req.target());
    if (req.method() == http::verb::get && target == "/v1/tournaments") {
      res->result(http::status::ok);
      res->body() = listAnswer();
    } else if (req.method() == http::verb::put && target.rfind("/v1/matches/", 0) == 0 &&
               target.size() > 11 && target.compare(target.size() - 11, 11, "/submission") == 0) {
      auto [status, body] = submitAnswer(req.body());
      res->result(static_cast<unsigned>(status));
      res->body() = std::move(body);
    } else {
      res->result(http::status::not_found);
      res->body() = R"({"error":"not found"})";
    }
    res->prepare_payload();
    http::async_write(stream_, *res, [self = shared_from_this(), res](beast::error_code ec, std::size_t) {
      if (ec || !res->keep_alive()) return self->close();
      self->read();
    });
  }
  void close() {
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
};

void acceptLoop(tcp::acceptor& acceptor) {
  acceptor.async_accept([&acceptor](beast::error_code ec, tcp::socket socket) {
    if (!ec) {
      socket.set_option(tcp::no_delay(true));
      std::make_shared<BeastSession>(std::move(socket))->start();
    }
    acceptLoop(acceptor);
  });
}

int serveBeast(int port, int threads) {
  asio::io_context io(threads);
  tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
  acceptor.listen(asio::socket_base::max_listen_connections);
  acceptLoop(acceptor);
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back([&io] { io.run(); });
  io.run();
  for (auto& t : pool) t.join();
  return 0;
}

// ---- the load: blocking keep-alive connections, one request in flight each

double cpuSeconds(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; rest >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) {
      stime = std::stod(field);
      break;
    }
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int connectTo(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Sends one request and reads its whole answer; false when the connection failed.
bool roundTrip(int fd, const std::string& request, std::string& buf) {
  for (std::size_t sent = 0; sent < request.size();) {
    const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  buf.clear();
  char chunk[16384];
  std::size_t headerEnd = std::string::npos, want = 0;
  for (;;) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buf.append(chunk, static_cast<std::size_t>(n));
    if (headerEnd == std::string::npos) {
      headerEnd = buf.find("\r\n\r\n");
      if (headerEnd == std::string::npos) continue;
      std::string head = buf.substr(0, headerEnd);
      std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
      const auto at = head.find("content-length:");
      want = headerEnd + 4 + (at == std::string::npos ? 0 : std::stoul(head.substr(at + 15)));
    }
    if (buf.size() >= want) return buf.compare(0, 12, "HTTP/1.1 200") == 0;
  }
}

struct LoadResult {
  long requests = 0, failures = 0;
  double seconds = 0, serverCpu = 0;
  double p50 = 0, p99 = 0;  // milliseconds
};

LoadResult load(int port, int connections, double seconds, bool submit, pid_t server) {
  std::string request;
  if (submit) {
    std::string run(87 * 1024, 'x');
    for (std::size_t i = 0; i < run.size(); i += 64) run[i] = '\n';
    const std::string body = json{{"score", 2022}, {"run", run}}.dump();
    request = "PUT /v1/matches/1/submission HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer t\r\n"
              "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  } else {
    request = "GET /v1/tournaments HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  }
  // Every connection is open before the clock starts.
  std::vector<int> fds;
  for (int i = 0; i < connections; ++i) {
    int fd = -1;
    for (int tries = 0; tries < 50 && fd < 0; ++tries) {
      fd = connectTo(port);
      if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (fd < 0) {
      std::fprintf(stderr, "cannot connect to port %d\n", port);
      std::exit(1);
    }
    fds.push_back(fd);
  }
  std::atomic<bool> go{false}, stop{false};
  std::vector<std::vector<float>> latencies(static_cast<std::size_t>(connections));
  std::vector<long> failures(static_cast<std::size_t>(connections));
  std::vector<std::thread> threads;
  for (int i = 0; i < connections; ++i)
    threads.emplace_back([&, i] {
      std::string buf;
      while (!go) std::this_thread::yield();
      auto& mine = latencies[static_cast<std::size_t>(i)];
      while (!stop) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!roundTrip(fds[static_cast<std::size_t>(i)], request, buf)) {
          ++failures[static_cast<std::size_t>(i)];
          close(fds[static_cast<std::size_t>(i)]);
          fds[static_cast<std::size_t>(i)] = connectTo(port);
          if (fds[static_cast<std::size_t>(i)] < 0) return;
          continue;
        }
        mine.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - t0).count());
      }
    });
  const double cpu0 = server ? cpuSeconds(server) : 0;
  const auto t0 = std::chrono::steady_clock::now();
  go = true;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& t : threads) t.join();
  LoadResult r;
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.serverCpu = server ? cpuSeconds(server) - cpu0 : 0;
  std::vector<float> all;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  for (long f : failures) r.failures += f;
  for (int fd : fds)
    if (fd >= 0) close(fd);
  r.requests = static_cast<long>(all.size());
  if (!all.empty()) {
    std::sort(all.begin(), all.end());
    r.p50 = all[all.size() / 2];
    r.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  }
  return r;
}

void print(const char* library, const char* what, int connections, const LoadResult& r) {
  std::printf("%-8s %-7s %3d conns: %8.0f req/s, %8.0f req per server CPU-second, median %.2f ms, p99 %.2f ms, %ld failed\n",
              library, what, connections, static_cast<double>(r.requests) / r.seconds,
              r.serverCpu > 0 ? static_cast<double>(r.requests) / r.serverCpu : 0.0, r.p50, r.p99, r.failures);
  std::fflush(stdout);
}

// Starts this program as a server, bound to one core.
pid_t startServer(const char* library, int port, int threads, int core) {
  const pid_t pid = fork();
  if (pid == 0) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    sched_setaffinity(0, sizeof set, &set);
    const std::string p = std::to_string(port), t = std::to_string(threads);
    execl("/proc/self/exe", "ss_http_compare", "serve", library, p.c_str(), t.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

int compare(double seconds) {
  cpu_set_t mine;
  sched_getaffinity(0, sizeof mine, &mine);
  std::vector<int> cores;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &mine)) cores.push_back(c);
  if (cores.size() < 2) {
    std::fprintf(stderr, "needs two cores: one for the server, one for the load\n");
    return 1;
  }
  // The load runs on the other core given, so the two do not share one.
  cpu_set_t loadSet;
  CPU_ZERO(&loadSet);
  CPU_SET(cores[1], &loadSet);
  sched_setaffinity(0, sizeof loadSet, &loadSet);
  const int port = 15430;
  for (const char* library : {"httplib", "beast"}) {
    for (int connections : {16, 64}) {
      // cpp-httplib needs a thread per connection; Beast runs on one thread per core.
      const int threads = std::string(library) == "httplib" ? connections + 8 : 1;
      const pid_t server = startServer(library, port, threads, cores[0]);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      for (bool submit : {false, true}) print(library, submit ? "submit" : "list", connections, load(port, connections, seconds, submit, server));
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "serve" && argc == 5) {
    const std::string library = argv[2];
    const int port = std::atoi(argv[3]), threads = std::max(1, std::atoi(argv[4]));
    return library == "beast" ? serveBeast(port, threads) : serveHttplib(port, threads);
  }
  if (mode == "load" && argc >= 6) {
    const int connections = std::max(1, std::atoi(argv[3]));
    const pid_t server = argc > 6 ? static_cast<pid_t>(std::atoi(argv[6])) : 0;
    print("-", argv[5], connections, load(std::atoi(argv[2]), connections, std::atof(argv[4]), std::string(argv[5]) == "submit", server));
    return 0;
  }
  if (mode == "compare") return compare(argc > 2 ? std::atof(argv[2]) : 5.0);
  std::fprintf(stderr,
               "usage: ss_http_compare serve httplib|beast PORT THREADS\n"
               "       ss_http_compare load PORT CONNECTIONS SECONDS list|submit [SERVER_PID]\n"
               "       ss_http_compare compare [SECONDS]\n");
  return 2;
}
