// The match-wide figures the automation dump shows under "statics". Game code
// registers one reader per group (usually a class name) when it sets up an
// engine; the dump calls them in group-name order, so the output never depends
// on registration order. Each engine holds one.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace ss {

class DumpRegistry {
 public:
  using Reader = std::function<nlohmann::json()>;

  // A later registration under the same group replaces the earlier one.
  void add(std::string group, Reader reader);
  // {group: reader()} for every group.
  nlohmann::json read() const;

 private:
  std::map<std::string, Reader> readers_;
};

}  // namespace ss
