// The browser's fetch, for the tournament client of the browser build: a
// request goes out at once and its reply is handed to `done` later, from the
// browser's own event loop (between frames, never inside the call). No
// cookies or other credentials of the page go with it, and redirects are
// refused; a request that has no reply within the time given is cut off and
// reads as no answer (status -1).
#pragma once

#include <functional>
#include <string>

namespace ss::tournament {

struct FetchReply {
  int status = -1;  // -1: no answer (unreachable, cut off, refused by the browser)
  std::string body;
};

void browserFetch(const std::string& method, const std::string& url, const std::string& bearerToken,
                  const std::string& body, int timeoutMs, std::function<void(FetchReply)> done);

}  // namespace ss::tournament
