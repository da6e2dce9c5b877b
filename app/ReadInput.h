// Reading an input file named on the command line (a script, a run file) with
// a bound on its size, checked while reading: a huge file, or one that never
// ends (/dev/zero), is refused after at most the bound instead of filling memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ss::app {

// The file's whole text, or nothing with error set ("cannot read the script
// file 'x'", "the run file 'x' is larger than 32 MB"); what names the kind of file.
std::optional<std::string> readInput(const std::string& path, std::size_t limit, const std::string& what,
                                     std::string& error);

}  // namespace ss::app
