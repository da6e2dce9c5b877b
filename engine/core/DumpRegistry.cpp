/*
 * Collects JSON figures from registered readers at read time; a group whose reader is empty shows
 * as null.
 */
#include "engine/core/DumpRegistry.h"

namespace ss {

void DumpRegistry::add(std::string group, Reader reader) { readers_[std::move(group)] = std::move(reader); }

nlohmann::json DumpRegistry::read() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [group, reader] : readers_) out[group] = reader ? reader() : nlohmann::json();
  return out;
}

}  // namespace ss
