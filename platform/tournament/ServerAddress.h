// Where the tournament server is: what --server names, read without the
// network client itself (the game loads that only when it is given a server).
#pragma once

#include <optional>
#include <string>

namespace ss::tournament {

struct ServerAddress {
  std::string host = "127.0.0.1";
  int port = 15402;
  // https: the server's certificate must chain to a trusted authority (the
  // system's, or caFile's alone when set) and name the host; otherwise
  // nothing is sent.
  bool tls = false;
  std::string caFile;
  // "http://host[:port]" or "https://host[:port]"; nullopt for anything else.
  static std::optional<ServerAddress> parse(const std::string& url);
  std::string url() const { return (tls ? "https://" : "http://") + host + ":" + std::to_string(port); }
};

}  // namespace ss::tournament
