// ss_audio_export: writes every synthesised clip to a folder as WAV and prints its levels.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Wav.h"

// Creates the folder, then writes each clip in the library and measures its samples in the same
// pass. A clip that cannot be written is counted and skipped, so the rest are still exported, but
// the exit code becomes 1. Wrong usage returns 2.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ss_audio_export <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Test ec and not the return value, which is also false when the folder already exists.
  if (ec) {
    std::fprintf(stderr, "cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  const ss::audio::ClipLibrary library;
  int failures = 0;
  for (const std::string& name : library.names()) {
    const ss::audio::ClipPtr clip = library.get(name);
    const std::string path = (folder / (name + ".wav")).string();
    if (!ss::audio::writeWav(*clip, path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
      continue;
    }
    double peak = 0.0;
    double energy = 0.0;
    for (float s : clip->pcm()) {
      peak = std::fmax(peak, std::fabs(s));
      energy += static_cast<double>(s) * s;
    }
    const double rms = clip->pcm().empty() ? 0.0 : std::sqrt(energy / static_cast<double>(clip->pcm().size()));
    // The 1e-9 floor keeps log10 away from zero: a silent clip prints -180 dBFS instead of minus
    // infinity.
    std::printf("%-15s %6.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", name.c_str(), clip->lengthSeconds(),
                20.0 * std::log10(std::fmax(peak, 1e-9)), 20.0 * std::log10(std::fmax(rms, 1e-9)));
  }
  std::fflush(stdout);
  return failures == 0 ? 0 : 1;
}
