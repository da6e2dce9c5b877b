/*
 * Sends requests through the browser's fetch and hands the reply to a C++ callback. browserFetch
 * keeps the callback in a map under a new id and returns without waiting; the script later passes
 * that id to ss_fetch_done, which finds the callback and runs it. An HTTP error keeps its own
 * status, while a network failure, a redirect or a timeout abort arrives as -1 with an empty body.
 */
#include "platform/tournament/BrowserFetch.h"

#include <emscripten.h>

#include <map>
#include <utility>

namespace ss::tournament {
namespace {

std::map<int, std::function<void(FetchReply)>>& waiting() {
  static std::map<int, std::function<void(FetchReply)>> calls;
  return calls;
}

}  // namespace
}  // namespace ss::tournament

// clang-format off
EM_JS(void, ss_fetch_start, (int id, const char* method, const char* url, const char* token, const char* body, int timeoutMs), {
  const verb = UTF8ToString(method);
  const headers = { 'Accept': 'application/json' };
  const bearer = UTF8ToString(token);
  if (bearer) headers['Authorization'] = 'Bearer ' + bearer;
  const init = { method: verb, headers: headers, credentials: 'omit', cache: 'no-store', redirect: 'error', mode: 'cors' };
  if (verb !== 'GET') { headers['Content-Type'] = 'application/json'; init.body = UTF8ToString(body); }
  const controller = typeof AbortController === 'function' ? new AbortController() : null;
  if (controller) init.signal = controller.signal;
  const timer = setTimeout(function() { if (controller) controller.abort(); }, timeoutMs);
  const reply = function(status, text) {
    clearTimeout(timer);
    // Counts UTF-8 bytes, not characters, plus the closing zero: "é" takes 2 bytes, so size is 3.
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    _ss_fetch_done(id, status, at);
    _free(at);
  };
  fetch(UTF8ToString(url), init)
      .then(function(r) { return r.text().then(function(t) { reply(r.status, t); }); })
      .catch(function() { reply(-1, ""); });
});
// clang-format on

extern "C" EMSCRIPTEN_KEEPALIVE void ss_fetch_done(int id, int status, const char* body) {
  auto& calls = ss::tournament::waiting();
  const auto it = calls.find(id);
  if (it == calls.end()) return;
  // Leaves the map before it runs, so it may itself call browserFetch, and a second reply for this
  // id finds nothing.
  auto done = std::move(it->second);
  calls.erase(it);
  if (done) done({status, body ? body : ""});
}

namespace ss::tournament {

void browserFetch(const std::string& method, const std::string& url, const std::string& bearerToken,
                  const std::string& body, int timeoutMs, std::function<void(FetchReply)> done) {
  static int next = 0;
  const int id = ++next;
  waiting()[id] = std::move(done);
  // The script turns these pointers into its own strings before returning, so they need not
  // outlive the call.
  ss_fetch_start(id, method.c_str(), url.c_str(), bearerToken.c_str(), body.c_str(), timeoutMs);
}

}  // namespace ss::tournament
