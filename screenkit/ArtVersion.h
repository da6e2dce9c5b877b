// A hash of the code that paints the game's pictures, made by the build
// (cmake/ArtVersion.cmake): the disk cache of painted pictures is keyed by it.
#pragma once

#include <cstdint>

namespace ss {
extern const uint64_t kArtVersion;
}  // namespace ss
