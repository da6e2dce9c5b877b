/*
 * Splits a server URL into host, port and TLS flag, filling in port 443 or 80 when none is given.
 */
#include "platform/tournament/ServerAddress.h"

namespace ss::tournament {

std::optional<ServerAddress> ServerAddress::parse(const std::string& url) {
  ServerAddress a;
  std::string rest;
  if (url.rfind("http://", 0) == 0) {
    rest = url.substr(7);
  } else if (url.rfind("https://", 0) == 0) {
    rest = url.substr(8);
    a.tls = true;
  } else {
    return std::nullopt;
  }
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  const auto colon = rest.rfind(':');
  // Without a colon this is npos, and substr takes the whole rest.
  a.host = rest.substr(0, colon);
  if (colon != std::string::npos) {
    const std::string port = rest.substr(colon + 1);
    // At most five digits keeps stoi from overflowing; 99999 passes here and fails the range check
    // below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    a.port = std::stoi(port);
  } else {
    a.port = a.tls ? 443 : 80;
  }
  if (a.host.empty() || a.host.find('/') != std::string::npos || a.port < 1 || a.port > 65535) return std::nullopt;
  return a;
}

}  // namespace ss::tournament
