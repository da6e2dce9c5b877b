// Writing a whole output file and knowing it worked: every byte written
// (short writes resumed), a regular file synced to disk, and the close's own
// result checked. A full disk, a quota or /dev/full fails here instead of
// leaving a short file behind a success.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ss {

// False on any failure, with why set (the system's reason).
bool writeFileChecked(const std::string& path, std::string_view bytes, std::string& why);

// An output under its final name only once it is complete: written to a
// temporary name in the same folder, then renamed over path. A path that is
// not a regular file (/dev/stdout, /dev/full) is written directly. write gets
// the name to write to; on failure nothing is left under either name.
bool writeOutput(const std::string& path, const std::function<bool(const std::string& to, std::string& why)>& write,
                 std::string& why);

}  // namespace ss
