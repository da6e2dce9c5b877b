// Readers are kept in a process-wide map: the registry is filled by game code
// before the first frame and read only by the automation dump.
#include "engine/core/DumpRegistry.h"

#include <map>

namespace ss::DumpRegistry {

namespace {
std::map<std::string, std::function<nlohmann::json()>>& readers() {
  static std::map<std::string, std::function<nlohmann::json()>> r;
  return r;
}
}  // namespace

void addStatics(std::string group, std::function<nlohmann::json()> reader) {
  readers()[std::move(group)] = std::move(reader);
}

nlohmann::json statics() {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [group, reader] : readers()) out[group] = reader ? reader() : nlohmann::json();
  return out;
}

void clear() { readers().clear(); }

}  // namespace ss::DumpRegistry
