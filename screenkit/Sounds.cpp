/*
 * Looks sounds up by name in one clip library, which is built on the first call and shared by all
 * later ones.
 */
#include "screenkit/Sounds.h"

#include "platform/audio/ClipLibrary.h"

namespace ss {

namespace {
const audio::ClipLibrary& library() {
  static const audio::ClipLibrary lib;
  return lib;
}
}  // namespace

audio::ClipPtr sound(std::string_view name) { return library().get(name); }

std::vector<audio::ClipPtr> allSounds() {
  std::vector<audio::ClipPtr> out;
  for (const std::string& n : library().names()) out.push_back(library().get(n));
  return out;
}

}  // namespace ss
