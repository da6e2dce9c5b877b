// Audio sources without a mixer: a headless run must report a clip as playing
// for exactly its length on the engine's own clock, as a device run would.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Plays silent clips through an AudioSource on fixed frame steps and checks in which frames it
// reports playing. The parameterised test starts a clip from a probe's update and samples
// isPlaying in lateUpdate of every frame, so the starting frame counts as a playing one. The other
// test calls the source directly between frames and covers a missing clip, overlapping sounds,
// mute, stop and looping.
audio::ClipPtr clipOf(double seconds, const std::string& name = "clip") {
  auto c = std::make_shared<audio::Clip>();
  c->name = name;
  c->sampleRate = 48000;
  // Adding 0.5 before the cast rounds to the nearest sample, so a product a hair below a whole
  // number does not lose one. 0.45 s gives 21600 samples.
  c->samples.assign(static_cast<size_t>(seconds * 48000 + 0.5), 0.f);
  return c;
}

struct PlayCase {
  const char* name;
  double dt;
  double clipSeconds;
  float timeScale;
  // The clip length divided by dt, rounded up: 0.45 s at 0.1 s steps plays at 0, 0.1, 0.2, 0.3 and
  // 0.4 s, hence 5 frames.
  int playingFrames;
};

class AudioSourcePlayTest : public EngineTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AudioSourcePlayTest, IsPlayingForExactlyTheClipLength) {
  const PlayCase& c = GetParam();
  constexpr int kPlayFrame = 3;
  AudioSource* src = nullptr;
  std::vector<int> playingIn;
  load([&](Scene& s) {
    GameObject& o = s.create("Speaker");
    src = &o.addComponent<AudioSource>();
    src->clip = clipOf(c.clipSeconds);
    auto& p = o.addComponent<Probe>();
    p.onUpdate = [&](Probe&) {
      if (engine.frameCount() == kPlayFrame) src->play();
    };
    p.onLate = [&](Probe&) {
      if (src->isPlaying()) playingIn.push_back(engine.frameCount());
    };
  });
  engine.setTimeScale(c.timeScale);
  EXPECT_DOUBLE_EQ(src->clipLength(), c.clipSeconds);
  // Five frames more than needed, so that a clip playing on too long shows up in the count.
  frames(kPlayFrame + c.playingFrames + 5, c.dt);
  ASSERT_EQ(playingIn.size(), static_cast<size_t>(c.playingFrames));
  // With the count checked above and one entry a frame, the right first and last frame leave no
  // room for a gap.
  EXPECT_EQ(playingIn.front(), kPlayFrame);
  EXPECT_EQ(playingIn.back(), kPlayFrame + c.playingFrames - 1);
}

INSTANTIATE_TEST_SUITE_P(Clips, AudioSourcePlayTest,
                         ::testing::Values(PlayCase{"HalfSecondAtTenthSteps", 0.1, 0.5, 1, 5},
                                           PlayCase{"OneSecondAt60Hz", 1.0 / 60, 1.0, 1, 60},
                                           PlayCase{"QuarterSecondAt60Hz", 1.0 / 60, 0.25, 1, 15},
                                           PlayCase{"BetweenFrames", 0.1, 0.45, 1, 5},
                                           // Sound plays in real time: a slowed or paused game does not stretch it.
                                           PlayCase{"PausedGame", 0.1, 0.5, 0, 5},
                                           PlayCase{"SlowedGame", 1.0 / 60, 1.0, 0.25f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, OneShotsStopLoopsAndMute) {
  AudioSource* src = nullptr;
  load([&](Scene& s) { src = &s.create("Speaker").addComponent<AudioSource>(); });
  EXPECT_FALSE(src->isPlaying());
  src->play();
  EXPECT_FALSE(src->isPlaying()) << "no clip, nothing plays";

  src->clip = clipOf(0.2);
  src->play();
  src->playOneShot(clipOf(0.5, "long"), 0.5f);
  // 0.3 s have passed: the 0.2 s clip is over and only the 0.5 s one-shot still sounds.
  frames(3);
  EXPECT_TRUE(src->isPlaying()) << "the longer one-shot keeps the source playing";
  EXPECT_EQ(src->lastPlayed(), "long");
  // The earlier play() without a clip was not counted.
  EXPECT_EQ(src->plays(), 1);
  EXPECT_EQ(src->oneShots(), 1);
  frames(2);
  EXPECT_FALSE(src->isPlaying());

  src->play();
  src->setMute(true);
  EXPECT_TRUE(src->isPlaying()) << "a muted source still plays";
  src->stop();
  EXPECT_FALSE(src->isPlaying());

  src->loop = true;
  src->play();
  // 5 s, or 25 lengths of the 0.2 s clip.
  frames(50);
  EXPECT_TRUE(src->isPlaying());
  src->stop();
  EXPECT_FALSE(src->isPlaying());
}

}  // namespace
}  // namespace ss::test
