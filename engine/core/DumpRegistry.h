// The match-wide statics the automation dump shows. Game code registers one
// reader per group (usually a class name) at start-up; the dump calls them
// in group-name order, so the output never depends on registration order.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace ss::DumpRegistry {

// A later registration under the same group replaces the earlier one.
void addStatics(std::string group, std::function<nlohmann::json()> reader);
// {group: reader()} for every group.
nlohmann::json statics();
// Drops every reader (tests).
void clear();

}  // namespace ss::DumpRegistry
