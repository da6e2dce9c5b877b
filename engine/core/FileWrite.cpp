/*
 * Two ways to put bytes in a file, both answering with a bool and, on failure, a reason. One works
 * on a raw descriptor; the other gives a caller's writer a name and settles the result by rename
 * or removal.
 */
#include "engine/core/FileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ss {

bool writeFileChecked(const std::string& path, std::string_view bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  bool ok = true;
  for (std::size_t done = 0; ok && done < bytes.size();) {
    // A write may take only part: if 4 of 10 bytes go, the next call starts at offset 4 with 6
    // left.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) done += static_cast<std::size_t>(n);
    else if (n < 0 && errno == EINTR) continue;
    else {
      why = n < 0 ? std::strerror(errno) : "nothing could be written";
      ok = false;
    }
  }
  struct stat st {};
  // Only a file's data can be synced; a pipe or a terminal has none to keep.
  if (ok && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) {
    why = std::strerror(errno);
    ok = false;
  }
  // The descriptor is closed after a failure too, but the earlier reason is kept.
  if (::close(fd) != 0 && ok) {
    why = std::strerror(errno);
    ok = false;
  }
  return ok;
}

bool writeOutput(const std::string& path, const std::function<bool(const std::string& to, std::string& why)>& write,
                 std::string& why) {
  struct stat st {};
  // A path that does not exist yet fails stat and goes through the partial name.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return write(path, why);
  const std::string partial = path + ".partial-" + std::to_string(::getpid());
  if (!write(partial, why)) {
    std::remove(partial.c_str());
    return false;
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    why = std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

}  // namespace ss
