// Request bodies as JSON objects, with their nesting bounded before any tree
// is built: parsing builds the whole tree, and a body of a few megabytes of
// "[[[[..." would cost hundreds of megabytes. A first pass (SAX, nothing kept)
// counts the depth; only a body within it is parsed.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace ss::server {

// No request of the API nests deeper than 2; 8 leaves room.
constexpr int kMaxJsonDepth = 8;

// The body as a JSON object; nullopt when it is not JSON, not an object, or nested deeper than maxDepth.
std::optional<nlohmann::json> jsonObject(const std::string& body, int maxDepth = kMaxJsonDepth);

}  // namespace ss::server
