// SDL audio device: dummy and disk drivers work, an unusable driver fails with one log line.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"

namespace ss::audio {
namespace {

class AudioDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  AudioDevice::LogFn logger() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }

  ClipPtr tone() const {
    auto clip = std::make_shared<Clip>();
    for (int i = 0; i < 4800; ++i) clip->samples.push_back(0.5f * std::sin(0.06f * static_cast<float>(i)));
    return clip;
  }

  Mixer mixer;
  std::vector<std::string> lines;
};

TEST_F(AudioDeviceTest, DummyDriverOpensOrFailsGracefully) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioDevice device(logger());
  const bool opened = device.open(mixer);
  EXPECT_EQ(device.isOpen(), opened);
  EXPECT_EQ(lines.size(), opened ? 0u : 1u);
  mixer.play(tone(), 1.0f, true);
  device.resumeIfSuspended();
  SDL_Delay(30);
  device.close();
  device.close();
  EXPECT_FALSE(device.isOpen());
  EXPECT_EQ(device.open(mixer), opened);  // reopening after close behaves the same
}

TEST_F(AudioDeviceTest, UnusableDriverFailsWithOneLogLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  AudioDevice device(logger());
  EXPECT_FALSE(device.open(mixer));
  EXPECT_FALSE(device.isOpen());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("audio"), std::string::npos);
  device.resumeIfSuspended();

  AudioDevice silent;  // no logger given: failing must still be quiet and safe
  EXPECT_FALSE(silent.open(mixer));
}

TEST_F(AudioDeviceTest, DiskDriverReceivesTheMixedOutput) {
  // One file per process: test runs of several checkouts at once must not share it.
  const auto path = std::filesystem::temp_directory_path() / ("ss_audio_disk_test-" + std::to_string(getpid()) + ".raw");
  std::filesystem::remove(path);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  {
    AudioDevice device(logger());
    if (!device.open(mixer)) GTEST_SKIP() << (lines.empty() ? "disk driver unavailable" : lines[0]);
    mixer.play(tone(), 1.0f, true);
    // The disk driver paces itself in real time; wait for a few buffers to land.
    for (int i = 0; i < 200; ++i) {
      std::error_code ec;
      if (std::filesystem::file_size(path, ec) >= 4 * 1024 * 2 * sizeof(float) && !ec) break;
      SDL_Delay(10);
    }
  }
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::filesystem::remove(path);
  std::vector<float> samples(bytes.size() / sizeof(float));
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(samples.size(), 1024u);
  EXPECT_NEAR(peak, 0.5f, 0.01f);
}

}  // namespace
}  // namespace ss::audio
