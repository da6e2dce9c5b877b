// File-system chores around the store file: making its folder and moving a
// damaged file out of the way without ever replacing an earlier one.
#pragma once

#include <optional>
#include <string>

namespace ss::storefiles {

// Creates the folder that will hold path. On failure returns false and sets error.
bool makeParentFolder(const std::string& path, std::string& error);

// Renames path to "<path>.corrupt-<N>" with N the first number free for the file
// and its SQLite sidecars (-wal, -journal, -shm), which travel with it so that a
// stale journal is never replayed into the fresh store. Returns the new name, or
// nothing with error set.
std::optional<std::string> moveAside(const std::string& path, std::string& error);

} // namespace ss::storefiles
