/*
 * Reads a file in 64 KB chunks into a string, giving up as soon as the next chunk would pass the
 * limit. Failures come back as an empty optional with a message for the user.
 */
#include "app/ReadInput.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace ss::app {

namespace {
// Shifting by 20 divides by 1048576 and rounds down, so 33554432 gives "32 MB".
std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }
}  // namespace

std::optional<std::string> readInput(const std::string& path, std::size_t limit, const std::string& what,
                                     std::string& error) {
  std::error_code ec;
  // Tested first because on some systems a folder opens without error and fails only when read.
  if (std::filesystem::is_directory(path, ec)) {
    error = "the " + what + " '" + path + "' is a folder, not a file";
    return std::nullopt;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    error = "cannot read the " + what + " '" + path + "' (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  std::string text;
  char chunk[65536];
  bool tooLarge = false;
  while (true) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
    if (n == 0) break;
    // Checked before appending, so text never grows past the limit; a file of exactly the limit is
    // accepted.
    if (text.size() + n > limit) {
      tooLarge = true;
      break;
    }
    text.append(chunk, n);
  }
  // fread returns 0 both at the end and on an error. Only ferror tells them apart, and it must be
  // asked before fclose.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (tooLarge) {
    error = "the " + what + " '" + path + "' is larger than " + megabytes(limit);
    return std::nullopt;
  }
  if (failed) {
    error = "cannot read the " + what + " '" + path + "'";
    return std::nullopt;
  }
  return text;
}

}  // namespace ss::app
