// WAV export: header fields and sample encoding.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/Wav.h"

namespace ss::audio {
namespace {

// Writes short clips with writeWav, reads the bytes back through little-endian helpers, and checks
// header fields, sample scaling and the failure result.
std::uint32_t read32(const std::vector<unsigned char>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The cast restores the sign: bytes 01 80 give 0x8001, which reads as -32767.
std::int16_t read16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

TEST(WavTest, WritesMono16BitPcm) {
  const auto path = std::filesystem::temp_directory_path() / "ss_audio_wav_test.wav";
  const Clip clip{.name = "t", .sampleRate = 48000, .samples = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f}};
  ASSERT_TRUE(writeWav(clip, path.string()));
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::filesystem::remove(path);
  // A 44-byte header, then five samples of two bytes each; the same 10 is the data size at offset
  // 40.
  ASSERT_EQ(b.size(), 44u + 10u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
  EXPECT_EQ(read32(b, 24), 48000u);
  EXPECT_EQ(read32(b, 40), 10u);
  EXPECT_EQ(read16(b, 44), 0);
  EXPECT_EQ(read16(b, 46), 32767);
  EXPECT_EQ(read16(b, 48), -32767);
  // Full scale is 32767 both ways, so 0.5 gives 16383.5, rounded up to 16384.
  EXPECT_EQ(read16(b, 50), 16384);
  EXPECT_EQ(read16(b, 52), 32767);  // out-of-range input is clamped
}

TEST(WavTest, ReportsAnUnwritablePath) {
  const Clip clip{.name = "t", .sampleRate = 48000, .samples = {0.0f}};
  // The parent folder does not exist, so the file cannot be opened, and that must come back as
  // false.
  EXPECT_FALSE(writeWav(clip, "/nonexistent-folder/x/y.wav"));
}

}  // namespace
}  // namespace ss::audio
