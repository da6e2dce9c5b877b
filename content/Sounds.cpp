/*
 * Serves clips by name from one library, built on first use.
 */
#include "content/Sounds.h"

#include "platform/audio/ClipLibrary.h"

namespace ss {

audio::ClipPtr sound(std::string_view name) {
  static const audio::ClipLibrary library;
  return library.get(name);
}

}  // namespace ss
