// Painted pictures kept on disk between runs, so a second start paints nothing.
// One file per picture, keyed by what painted it (the picture's name and the
// art version of the build) and its size in pixels. A file is used only when
// everything in it checks out (magic, key, size, checksum); anything else (a
// damaged file, one from another build, a stranger's file) is ignored and the
// picture is painted and written again. Writes go to a temporary file that is
// renamed into place, so a reader never sees half a picture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/draw/Image.h"

namespace ss::sdl {

class PictureCache {
 public:
  struct Key {
    std::string name;
    uint64_t artVersion = 0;
    int width = 0, height = 0;
  };

  // An empty folder disables the cache (loads miss, stores do nothing).
  explicit PictureCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // ${XDG_CACHE_HOME:-~/.cache}/stack-serve/pictures; empty when neither is set.
  static std::filesystem::path defaultFolder();

  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path pathFor(const Key& key) const;

  std::optional<draw::Image> load(const Key& key) const;
  // False when the file could not be written (the run goes on without it).
  bool store(const Key& key, const draw::Image& image) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace ss::sdl
