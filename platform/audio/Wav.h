// Writes a clip as a 16-bit mono WAV file, for listening to and inspecting the synthesised sounds.
#pragma once

#include <string>

#include "engine/audio/Clip.h"

namespace ss::audio {

// Returns false if the file cannot be written; never throws.
bool writeWav(const Clip& clip, const std::string& path);

}  // namespace ss::audio
