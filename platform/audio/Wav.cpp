// 16-bit PCM WAV writer (little-endian bytes written one by one so the host's byte order never matters).
#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace ss::audio {
namespace {

// Builds the whole file in memory, header then samples, and hands it to the stream in one write.
// The helpers append to a single byte vector, so the order of calls in writeWav is the file
// layout.
void put16(std::vector<char>& out, std::uint32_t v) {
  out.push_back(static_cast<char>(v & 0xffu));
  out.push_back(static_cast<char>((v >> 8) & 0xffu));
}

void put32(std::vector<char>& out, std::uint32_t v) {
  put16(out, v & 0xffffu);
  put16(out, (v >> 16) & 0xffffu);
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool writeWav(const Clip& clip, const std::string& path) {
  if (clip.sampleRate <= 0) return false;
  const auto dataBytes = static_cast<std::uint32_t>(clip.pcm().size() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate);

  std::vector<char> bytes;
  // 44 is the header: 12 bytes for RIFF and WAVE, 24 for the fmt chunk, 8 for the data tag and
  // size.
  bytes.reserve(44 + dataBytes);
  putTag(bytes, "RIFF");
  put32(bytes, 36 + dataBytes);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  put32(bytes, 16);
  put16(bytes, 1);  // PCM
  put16(bytes, 1);  // mono
  put32(bytes, rate);
  put32(bytes, rate * 2);
  put16(bytes, 2);
  put16(bytes, 16);
  putTag(bytes, "data");
  put32(bytes, dataBytes);
  for (float s : clip.pcm()) {
    // NaN and infinity become silence; clamping alone would turn infinity into a full-scale click.
    // 1.0 maps to 32767 and -1.0 to -32767.
    const float clamped = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
    const auto v = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
    put16(bytes, static_cast<std::uint16_t>(v));
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace ss::audio
