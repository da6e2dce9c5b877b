/*
 * Keeps each blob as one regular file directly in the folder, with its modification time as the
 * time of last use. Opening a file hands out a stream reader and renews that time; listing reports
 * it next to the size, in the same epoch seconds that now() returns, so a caller can subtract the
 * two for an age. Writing goes through a temporary file that is renamed over the target.
 * Filesystem errors come back as null or false, or are dropped when removing.
 */
#include "platform/sdl/PictureStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <fstream>

namespace ss::sdl {

namespace {

class FileReader final : public PictureStorage::Reader {
 public:
  explicit FileReader(const std::filesystem::path& path) : in_(path, std::ios::binary) {}
  bool ok() const { return static_cast<bool>(in_); }
  bool read(uint8_t* into, size_t n) override {
    in_.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(n));
    return static_cast<bool>(in_);
  }
  // Peeking consumes nothing, so bytes left over after the last expected read can be detected.
  bool atEnd() override { return in_.peek() == std::char_traits<char>::eof(); }

 private:
  std::ifstream in_;
};

}  // namespace

std::unique_ptr<PictureStorage::Reader> FolderPictureStorage::open(const std::string& name) {
  const std::filesystem::path path = folder_ / name;
  auto reader = std::make_unique<FileReader>(path);
  if (!reader->ok()) return nullptr;
  // Used now: the pruning keeps what is in use.
  ::utimensat(AT_FDCWD, path.c_str(), nullptr, 0);
  return reader;
}

bool FolderPictureStorage::write(const std::string& name, std::span<const std::span<const uint8_t>> parts) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return false;
  static std::atomic<unsigned> serial{0};
  const std::filesystem::path target = folder_ / name;
  std::filesystem::path temp = target;
  // The process id keeps two running games apart and the counter keeps writes within one process
  // apart, for example "a.tmp-812-0" and "a.tmp-812-1". Staying in the target's folder keeps the
  // rename on one filesystem.
  temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    for (std::span<const uint8_t> part : parts)
      out.write(reinterpret_cast<const char*>(part.data()), static_cast<std::streamsize>(part.size()));
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  // Renamed into place: a reader never sees half a picture.
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::vector<PictureStorage::Item> FolderPictureStorage::list() {
  std::vector<Item> items;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    struct stat st {};
    // lstat does not follow links, so symbolic links and subfolders are left out, as is a file
    // that vanished since the folder was read.
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    items.push_back({entry.path().filename().string(), static_cast<uint64_t>(st.st_size), static_cast<int64_t>(st.st_mtime)});
  }
  return items;
}

void FolderPictureStorage::remove(const std::string& name) {
  std::error_code ec;
  std::filesystem::remove(folder_ / name, ec);
}

int64_t FolderPictureStorage::now() const { return static_cast<int64_t>(std::time(nullptr)); }

}  // namespace ss::sdl
