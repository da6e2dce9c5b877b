// Painted pictures kept between runs, so a second start paints nothing. One
// file per picture, keyed by what painted it (the picture's name and the art
// version of the build) and its size in pixels. A file is used only when
// everything in it checks out (magic, key, size, checksum); anything else (a
// damaged file, one from another build, a stranger's file) is ignored and the
// picture is painted and written again. The files live in a PictureStorage (a
// folder on the desktop). The cache is pruned when it first grows in a run and
// whenever it outgrows its limit: files unused for a long time go, then the
// least recently used until it is well under its limit; a file used in this
// run is never removed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Image.h"
#include "platform/sdl/PictureStorage.h"

namespace ss::sdl {

struct PictureCacheLimits {
  uint64_t maxBytes = 160ull << 20;        // a few screen sizes' worth
  int64_t maxAgeSeconds = 30 * 24 * 3600;  // unused for a month
};

class PictureCache {
 public:
  struct Key {
    std::string name;
    uint64_t artVersion = 0;
    int width = 0, height = 0;
  };

  using Limits = PictureCacheLimits;

  // Files in the folder; an empty folder disables the cache (loads miss,
  // stores do nothing).
  explicit PictureCache(std::filesystem::path folder, Limits limits = {});
  // Files in the given storage (null disables the cache).
  PictureCache(std::shared_ptr<PictureStorage> storage, Limits limits);
  // ${XDG_CACHE_HOME:-~/.cache}/stack-serve/pictures; empty when neither is set.
  static std::filesystem::path defaultFolder();

  bool enabled() const { return storage_ != nullptr; }
  const std::filesystem::path& folder() const { return folder_; }
  // The file's name in the storage, and its path for a folder.
  std::string nameFor(const Key& key) const;
  std::filesystem::path pathFor(const Key& key) const { return folder_ / nameFor(key); }
  // Files removed by pruning so far.
  uint64_t pruned() const { return pruned_; }

  std::optional<draw::Image> load(const Key& key) const;
  // False when the file could not be written (the run goes on without it).
  bool store(const Key& key, const draw::Image& image) const;

 private:
  void pruneFor(uint64_t adding) const;

  std::filesystem::path folder_;
  std::shared_ptr<PictureStorage> storage_;
  Limits limits_;
  int64_t runStart_ = 0;
  // What the storage holds, as last listed plus what was stored since.
  mutable bool listed_ = false;
  mutable uint64_t bytes_ = 0;
  mutable uint64_t pruned_ = 0;
};

}  // namespace ss::sdl
