// Normal requests while the API holds thousands of idle and slow connections,
// on loopback against a local PostgreSQL and Redis (ports 15460-15462):
//   - N idle clients (default 10,000): each makes one request, then keeps its
//     connection open and silent; one the server closes (its idle time) is
//     opened again at once;
//   - M slow clients (default 200): each sends its request header one byte a
//     second, and is opened again when the server closes it (its header time);
//   - C normal clients (default 8), each on its own keep-alive connection,
//     reading the tournament list and a leaderboard in turn, as fast as the
//     answers come, for S seconds.
// It prints the normal requests' rate, median, p99 and maximum, and how many
// idle and slow connections were open throughout. The idle and slow clients
// come from many loopback addresses (all of 127/8 reaches the host), as many
// players would, so the API runs with its default limits.
//
//   bench/server/idle-and-slow.sh [--idle N] [--slow M] [--clients C] [--seconds S]
// (the script raises the open-file limit; this program needs about N + M + 100 descriptors, and so does the API)
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <spawn.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPgPort = 15460, kRedisPort = 15461, kApiPort = 15462;
constexpr int kPerAddress = 200;  // under the API's default cap of 256 connections per address

std::string sh(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  if (p) pclose(p);
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

sockaddr_in loopback(int index, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  // 127.1.x.y: a block of its own, away from 127.0.0.1.
  a.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | static_cast<unsigned>(index + 1));
  return a;
}

// A non-blocking connection from the given loopback address; -1 when the system refuses.
int openFrom(int addressIndex) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  const sockaddr_in from = loopback(addressIndex, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(kApiPort);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
      (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS)) {
    close(fd);
    return -1;
  }
  return fd;
}

// The idle and slow clients, on one thread with epoll.
class Crowd {
 public:
  Crowd(int idle, int slow) : idle_(idle), slow_(slow), ep_(epoll_create1(0)) {}

  void run(std::atomic<bool>& stop) {
    for (int i = 0; i < idle_ + slow_; ++i) open(i);
    auto nextTrickle = Clock::now();
    std::vector<epoll_event> events(1024);
    while (!stop) {
      const int n = epoll_wait(ep_, events.data(), static_cast<int>(events.size()), 100);
      for (int k = 0; k < n; ++k) onEvent(events[static_cast<std::size_t>(k)]);
      if (Clock::now() >= nextTrickle) {
        nextTrickle += std::chrono::seconds(1);
        trickle();
      }
      for (int slot : reopen_) open(slot);
      reopen_.clear();
      lowestIdle_ = std::min(lowestIdle_, openIdle());
      lowestSlow_ = std::min(lowestSlow_, openSlow());
    }
    for (auto& [fd, c] : byFd_) close(fd);
  }
  void startCounting() {
    lowestIdle_ = openIdle();
    lowestSlow_ = openSlow();
  }
  int lowestIdle() const { return lowestIdle_; }
  int lowestSlow() const { return lowestSlow_; }
  long reopened() const { return reopened_; }
  int openIdle() const { return idleReady_; }
  int openSlow() const { return slowOpen_; }

 private:
  struct Conn {
    int slot;
    bool slow;
    bool ready = false;  // idle: answered its one request; slow: connected
    std::size_t sent = 0;
  };

  void open(int slot) {
    const int fd = openFrom(slot / kPerAddress);
    if (fd < 0) {
      reopen_.push_back(slot);
      return;
    }
    byFd_[fd] = Conn{slot, slot >= idle_};
    if (slot >= idle_) ++slowOpen_;  // open as soon as it is dialled: the server holds it from its accept
    epoll_event e{};
    e.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP;
    e.data.fd = fd;
    epoll_ctl(ep_, EPOLL_CTL_ADD, fd, &e);
  }

  void drop(int fd) {
    Conn c = byFd_[fd];
    if (c.slow) --slowOpen_;
    else if (c.ready) --idleReady_;
    epoll_ctl(ep_, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
    byFd_.erase(fd);
    reopen_.push_back(c.slot);
    ++reopened_;
  }

  void onEvent(const epoll_event& e) {
    const int fd = e.data.fd;
    auto it = byFd_.find(fd);
    if (it == byFd_.end()) return;
    Conn& c = it->second;
    if (e.events & (EPOLLERR | EPOLLHUP)) return drop(fd);
    if (e.events & EPOLLOUT) {
      // Connected: an idle client sends its one request, a slow one waits for the trickle.
      epoll_event in{};
      in.events = EPOLLIN | EPOLLRDHUP;
      in.data.fd = fd;
      epoll_ctl(ep_, EPOLL_CTL_MOD, fd, &in);
      if (c.slow) {
        c.ready = true;
      } else {
        static const std::string hello = "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (send(fd, hello.data(), hello.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(hello.size())) return drop(fd);
      }
    }
    if (e.events & (EPOLLIN | EPOLLRDHUP)) {
      char buf[4096];
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return drop(fd);
      if (!c.slow && !c.ready) {
        c.ready = true;
        ++idleReady_;
      }
    }
  }

  void trickle() {
    static const std::string header = "GET /v1/tournaments HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: a-very-slow-client\r\n";
    std::vector<int> failed;
    for (auto& [fd, c] : byFd_) {
      if (!c.slow || !c.ready) continue;
      if (send(fd, header.data() + c.sent % header.size(), 1, MSG_NOSIGNAL) != 1) failed.push_back(fd);
      ++c.sent;
    }
    for (int fd : failed) drop(fd);
  }

  int idle_, slow_, ep_;
  std::unordered_map<int, Conn> byFd_;
  std::vector<int> reopen_;
  int idleReady_ = 0, slowOpen_ = 0;
  int lowestIdle_ = 1 << 30, lowestSlow_ = 1 << 30;
  long reopened_ = 0;
};

int connectNormal() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(kApiPort);
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  const int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  timeval tv{5, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  return fd;
}

// One request and its whole answer on a kept-alive connection; false when it failed.
bool roundTrip(int fd, const std::string& request) {
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return false;
  std::string got;
  char buf[16384];
  for (;;) {
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return false;
    got.append(buf, static_cast<std::size_t>(n));
    const std::size_t end = got.find("\r\n\r\n");
    if (end == std::string::npos) continue;
    const std::size_t at = got.find("Content-Length: ");
    const std::size_t length = at == std::string::npos || at > end ? 0 : std::strtoul(got.c_str() + at + 16, nullptr, 10);
    if (got.size() >= end + 4 + length) return got.compare(0, 12, "HTTP/1.1 200") == 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int idle = 10000, slow = 200, clients = 8;
  double seconds = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--idle") idle = std::max(0, std::atoi(argv[i + 1]));
    else if (a == "--slow") slow = std::max(0, std::atoi(argv[i + 1]));
    else if (a == "--clients") clients = std::max(1, std::atoi(argv[i + 1]));
    else if (a == "--seconds") seconds = std::max(1.0, std::atof(argv[i + 1]));
  }
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  const rlim_t needed = static_cast<rlim_t>(idle + slow + 200);
  if (files.rlim_cur < needed) {
    std::fprintf(stderr, "ss_idle_and_slow: the open-file limit is %lu, %lu are needed (raise it: ulimit -n %lu)\n",
                 static_cast<unsigned long>(files.rlim_cur), static_cast<unsigned long>(needed),
                 static_cast<unsigned long>(needed));
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);

  const std::string dir = (std::filesystem::path(SS_BENCH_WORK) / "idle-cluster").string();
  const std::string cluster = std::string(SS_SOURCE_DIR) + "/scripts/local-cluster.sh";
  sh(cluster + " stop " + dir);
  std::filesystem::remove_all(dir);
  const std::string conninfo = sh(cluster + " start " + dir + " " + std::to_string(kPgPort) + " " + std::to_string(kRedisPort));
  if (conninfo.rfind("host=", 0) != 0) {
    std::fprintf(stderr, "ss_idle_and_slow: cannot start PostgreSQL and Redis: %s\n", conninfo.c_str());
    return 77;
  }
  setenv("SS_DATABASE_URL", conninfo.c_str(), 1);
  setenv("SS_REDIS", ("127.0.0.1:" + std::to_string(kRedisPort)).c_str(), 1);
  const std::string tournament = sh(std::string(SS_SERVER_EXE) + " create-tournament --name Bench --hours 2");
  sh("psql '" + conninfo + "' -q -c \"INSERT INTO players (name, token_hash) SELECT 'p' || g, sha256(('t' || g)::bytea) FROM generate_series(1, 1000) g;"
     " INSERT INTO matches (tournament_id, player_id, seed, expires_at) SELECT " + tournament + ", id, id, now() FROM players;"
     " INSERT INTO best_scores (tournament_id, player_id, score, match_id) SELECT m.tournament_id, m.player_id, (m.player_id * 7919) % 5000, m.id FROM matches m;\"");

  // The API as deployed: its default limits and threads.
  std::vector<std::string> argvApi = {SS_SERVER_EXE, "api", "--port", std::to_string(kApiPort)};
  std::vector<char*> av;
  for (auto& s : argvApi) av.push_back(s.data());
  av.push_back(nullptr);
  pid_t api = 0;
  posix_spawn(&api, av[0], nullptr, nullptr, av.data(), environ);
  for (int i = 0; i < 200; ++i) {
    const int fd = connectNormal();
    const bool up = fd >= 0 && roundTrip(fd, "GET /healthz HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    if (fd >= 0) close(fd);
    if (up) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }

  std::atomic<bool> stopCrowd{false};
  Crowd crowd(idle, slow);
  std::thread crowdThread([&] { crowd.run(stopCrowd); });
  // Everyone in place before the clock starts.
  const auto settleBy = Clock::now() + std::chrono::seconds(30);
  while ((crowd.openIdle() < idle || crowd.openSlow() < slow) && Clock::now() < settleBy)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::printf("API on 127.0.0.1:%d with its defaults; open: %d idle and %d slow connections\n", kApiPort, crowd.openIdle(),
              crowd.openSlow());
  crowd.startCounting();

  const std::string list = "GET /v1/tournaments HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  const std::string board = "GET /v1/tournaments/" + tournament + "/leaderboard?limit=10 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  std::atomic<bool> stop{false};
  std::vector<std::vector<float>> latencies(static_cast<std::size_t>(clients));
  std::vector<long> failures(static_cast<std::size_t>(clients));
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      int fd = connectNormal();
      for (long i = 0; !stop; ++i) {
        const auto t0 = Clock::now();
        if (fd < 0 || !roundTrip(fd, i % 2 ? board : list)) {
          ++failures[static_cast<std::size_t>(c)];
          if (fd >= 0) close(fd);
          fd = connectNormal();
          continue;
        }
        latencies[static_cast<std::size_t>(c)].push_back(std::chrono::duration<float, std::milli>(Clock::now() - t0).count());
      }
      if (fd >= 0) close(fd);
    });
  const auto t0 = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  stop = true;
  for (auto& t : threads) t.join();
  const double took = std::chrono::duration<double>(Clock::now() - t0).count();
  long apiKb = 0;
  {
    FILE* status = std::fopen(("/proc/" + std::to_string(api) + "/status").c_str(), "r");
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
      if (std::strncmp(line, "VmRSS:", 6) == 0) apiKb = std::atol(line + 6);
    if (status) std::fclose(status);
  }
  stopCrowd = true;
  crowdThread.join();

  std::vector<float> all;
  long failed = 0;
  for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  for (long f : failures) failed += f;
  std::sort(all.begin(), all.end());
  auto at = [&](double q) { return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<std::size_t>(q * static_cast<double>(all.size())))]; };
  std::printf("normal requests (%d clients, list and leaderboard): %.0f req/s, median %.2f ms, p99 %.2f ms, max %.2f ms, %ld failed\n",
              clients, static_cast<double>(all.size()) / took, at(0.5), at(0.99), all.empty() ? 0.0 : all.back(), failed);
  std::printf("meanwhile at least %d idle and %d slow connections were open (%ld closed by the server and opened again);"
              " the API's resident memory %.0f MB\n",
              crowd.lowestIdle(), crowd.lowestSlow(), crowd.reopened(), static_cast<double>(apiKb) / 1024.0);
  std::fflush(stdout);

  kill(api, SIGTERM);
  waitpid(api, nullptr, 0);
  sh(cluster + " stop " + dir);
  return failed == 0 ? 0 : 1;
}
