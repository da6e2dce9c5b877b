// The game's sounds by name, synthesised once per run.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Clip.h"

namespace ss {
audio::ClipPtr sound(std::string_view name);  // null for an unknown name
std::vector<audio::ClipPtr> allSounds();      // every sound, in the library's order
}  // namespace ss
