/*
 * Parses a request body into a JSON object in two passes. The first only measures nesting, so a
 * body that is too deep is refused before a tree is built for it; the second builds the tree.
 * Malformed text, too much depth and a top level other than an object all give nullopt.
 */
#include "server/JsonBody.h"

namespace ss::server {
namespace {

using nlohmann::json;

// Accepts everything and keeps nothing, but stops the parse at the first
// object or array that would go deeper than the bound.
class DepthCheck : public json::json_sax_t {
 public:
  explicit DepthCheck(int maxDepth) : max_(maxDepth) {}
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Returning false ends the parse. With a bound of 1, {"a":1} passes, while {"a":[]} reaches
  // depth 2 and stops.
  bool start_object(std::size_t) override { return ++depth_ <= max_; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return --depth_, true; }
  bool start_array(std::size_t) override { return ++depth_ <= max_; }
  bool end_array() override { return --depth_, true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  int max_, depth_ = 0;
};

}  // namespace

std::optional<json> jsonObject(const std::string& body, int maxDepth) {
  DepthCheck check(maxDepth);
  if (!json::sax_parse(body, &check)) return std::nullopt;
  json j = json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

}  // namespace ss::server
