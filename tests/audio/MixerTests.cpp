// Mixer behaviour: exact playback, clip end, looping, stop/mute/volume ramps, voice ids, limiting.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/audio/Mixer.h"

namespace ss::audio {
namespace {

// Drives a Mixer by pulling blocks of frames by hand and comparing them with the samples of small
// synthetic clips, so no audio device is needed. The fixture's mixer is fresh for each test, and
// its render helper advances playback by the frames asked for, so the position carries over from
// call to call and expected indices add up the earlier blocks. Sine clips check sample values,
// while rising ramps show position and gain changes. Changes to a playing voice are given
// Mixer::kRampFrames frames to settle before their final level is checked. The last test renders
// on a second thread while the first one controls voices.
ClipPtr makeClip(int frames, int rate = 48000) {
  auto clip = std::make_shared<Clip>();
  clip->name = "test";
  clip->sampleRate = rate;
  for (int i = 0; i < frames; ++i) clip->samples.push_back(0.8f * std::sin(0.05f * static_cast<float>(i)) + 0.01f);
  return clip;
}

// A ramp makes the playback position readable from any single sample.
ClipPtr makeRamp(int frames) {
  // The value at frame i is i / frames, so it rises steadily from 0 and stays below 1.
  auto clip = std::make_shared<Clip>();
  for (int i = 0; i < frames; ++i) clip->samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
  return clip;
}

class MixerTest : public ::testing::Test {
 protected:
  // Renders stereo and returns the left channel, after checking both channels agree.
  std::vector<float> render(int frames) {
    // The 123 fill is far outside the audio range, so a sample that render leaves unwritten fails
    // the comparisons.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 123.0f);
    mixer.render(out.data(), frames, 2);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f) {
      // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions returning
      // void.
      EXPECT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
      left[f] = out[2 * f];
    }
    return left;
  }

  Mixer mixer;
};

TEST_F(MixerTest, RendersClipSamplesAtVolume) {
  const ClipPtr clip = makeClip(1000);
  ASSERT_NE(mixer.play(clip, 0.5f, false), kNoVoice);
  const std::vector<float> out = render(1000);
  for (int f = 0; f < 1000; ++f) ASSERT_FLOAT_EQ(out[f], clip->samples[f] * 0.5f) << "frame " << f;
}

TEST_F(MixerTest, LazyClipWaitsSilentlyUntilSynthesisedThenPlaysLikeTheEagerOne) {
  // The synthesis is held back until the test lets it go, so the waiting is observable.
  std::atomic<bool> release{false};
  const ClipPtr eager = makeClip(1000);
  // The synthesis spins until release is set, so the test would hang if play() or render() waited
  // for it.
  const ClipPtr lazy = Clip::lazy("lazy", 48000, 1000, [&release, eager] {
    while (!release.load()) std::this_thread::yield();
    return eager->samples;
  });
  ASSERT_NE(mixer.play(lazy, 0.5f, false), kNoVoice);
  for (float v : render(256)) ASSERT_EQ(v, 0.0f);
  EXPECT_EQ(mixer.activeVoiceCount(), 1);  // waiting, not dropped
  release = true;
  // Must come after release is set, or the wait would never end. It also sees the job finished
  // while the local flag it refers to is still alive.
  mixer.waitForClips();
  ASSERT_TRUE(lazy->ready());
  const std::vector<float> out = render(1000);
  // Playback starts at sample 0: the 256 silent frames rendered while waiting did not use up any
  // of the clip.
  for (int f = 0; f < 1000; ++f) ASSERT_FLOAT_EQ(out[f], eager->samples[f] * 0.5f) << "frame " << f;
}

TEST_F(MixerTest, VoiceEndsAtClipEndAndLeavesSilence) {
  const ClipPtr clip = makeClip(300);
  mixer.play(clip, 1.0f, false);
  const std::vector<float> out = render(512);
  // The 300-frame clip ends inside the 512-frame block: frame 299 is its last sample and frames
  // 300 to 511 must be exact zeros.
  EXPECT_FLOAT_EQ(out[299], clip->samples[299]);
  for (int f = 300; f < 512; ++f) ASSERT_EQ(out[f], 0.0f) << "frame " << f;
  EXPECT_EQ(mixer.activeVoiceCount(), 0);
}

TEST_F(MixerTest, LoopWrapsAcrossRenderCalls) {
  const ClipPtr clip = makeClip(100);
  mixer.play(clip, 1.0f, true);
  // 170 frames stop at clip frame 70, so the second call has to resume there and wrap again at
  // output frames 200 and 300.
  std::vector<float> out = render(170);
  const std::vector<float> more = render(180);
  out.insert(out.end(), more.begin(), more.end());
  for (int f = 0; f < 350; ++f) ASSERT_FLOAT_EQ(out[f], clip->samples[f % 100]) << "frame " << f;
  EXPECT_EQ(mixer.activeVoiceCount(), 1);
}

TEST_F(MixerTest, StopFadesOutQuicklyThenEnds) {
  const ClipPtr clip = makeRamp(48000);
  const VoiceId id = mixer.play(clip, 1.0f, false);
  render(1000);
  mixer.stop(id);
  const std::vector<float> out = render(Mixer::kRampFrames + 20);
  EXPECT_GT(out[0], 0.9f * clip->samples[1000]);  // a fade, not a hard cut
  // The clip itself rises, so output that never increases shows the fade outweighing it.
  for (int f = 1; f < Mixer::kRampFrames; ++f) ASSERT_LE(out[f], out[f - 1]) << "frame " << f;
  EXPECT_EQ(out.back(), 0.0f);
  EXPECT_EQ(mixer.activeVoiceCount(), 0);
}

TEST_F(MixerTest, MutedVoiceKeepsAdvancing) {
  const int n = 48000;
  const ClipPtr clip = makeRamp(n);
  const VoiceId id = mixer.play(clip, 1.0f, false);
  mixer.setMuted(id, true);
  const std::vector<float> muted = render(2000);
  EXPECT_EQ(muted.back(), 0.0f);
  mixer.setMuted(id, false);
  const std::vector<float> out = render(Mixer::kRampFrames + 10);
  // The 2000 muted frames still count: the last frame rendered is clip frame 2000 + kRampFrames +
  // 9, back at full volume once the ramp is over.
  EXPECT_FLOAT_EQ(out.back(), clip->samples[2000 + Mixer::kRampFrames + 9]);
}

TEST_F(MixerTest, VolumeAndMasterChangesRampToTheirLevel) {
  const ClipPtr clip = makeRamp(48000);
  const VoiceId id = mixer.play(clip, 1.0f, false);
  render(100);
  mixer.setVolume(id, 0.5f);
  mixer.setMasterVolume(0.5f);
  const std::vector<float> out = render(Mixer::kRampFrames + 10);
  EXPECT_GT(out[0], 0.9f * clip->samples[100]);  // no jump on the first frame
  // Voice and master volume multiply: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(out.back(), clip->samples[100 + Mixer::kRampFrames + 9] * 0.25f, 1e-6);
}

TEST_F(MixerTest, StaleAndInvalidIdsAreIgnored) {
  const ClipPtr shortClip = makeClip(10);
  const VoiceId old = mixer.play(shortClip, 1.0f, false);
  render(20);  // `old` has ended; its slot is free again
  const ClipPtr clip = makeClip(1000);
  const VoiceId fresh = mixer.play(clip, 1.0f, false);
  // An ended voice's id must not come back for the next one, or the calls on `old` below would
  // stop or silence `fresh`.
  EXPECT_NE(fresh, old);
  mixer.stop(old);
  mixer.setVolume(old, 0.0f);
  mixer.stop(kNoVoice);
  mixer.stop(0xffffffffu);
  const std::vector<float> out = render(100);
  EXPECT_FLOAT_EQ(out[99], clip->samples[99]);
  EXPECT_EQ(mixer.play(nullptr, 1.0f, false), kNoVoice);
  // A clip without samples is refused just like a null one.
  EXPECT_EQ(mixer.play(std::make_shared<Clip>(), 1.0f, false), kNoVoice);
}

TEST_F(MixerTest, StopAllSilencesEveryVoice) {
  const ClipPtr clip = makeClip(48000);
  // Voices 0, 2 and 4 loop while 1 and 3 play once, so stopAll() is tried on both kinds.
  for (int i = 0; i < 5; ++i) mixer.play(clip, 0.2f, i % 2 == 0);
  render(64);
  mixer.stopAll();
  const std::vector<float> out = render(Mixer::kRampFrames + 10);
  EXPECT_EQ(out.back(), 0.0f);
  EXPECT_EQ(mixer.activeVoiceCount(), 0);
}

TEST_F(MixerTest, ClipAtAnotherRateIsResampled) {
  const ClipPtr clip = makeRamp(100);
  // ClipPtr points to a const Clip, but makeRamp created the object non-const, so casting to
  // change the rate is legal.
  std::const_pointer_cast<Clip>(clip)->sampleRate = 24000;
  mixer.play(clip, 1.0f, false);
  const std::vector<float> out = render(220);
  // At half the output rate each output frame moves half a sample: frame 20 reads sample 10, frame
  // 21 the midpoint of samples 10 and 11, and the 100 samples are over by frame 200.
  EXPECT_FLOAT_EQ(out[20], clip->samples[10]);
  EXPECT_FLOAT_EQ(out[21], 0.5f * (clip->samples[10] + clip->samples[11]));
  EXPECT_EQ(out[210], 0.0f);
}

TEST_F(MixerTest, ManyLoudVoicesStayWithinRange) {
  auto loud = std::make_shared<Clip>();
  for (int i = 0; i < 4800; ++i) loud->samples.push_back(std::sin(0.07f * static_cast<float>(i)) > 0.0f ? 1.0f : -1.0f);
  // Identical full-scale square waves started together add up in phase, the hardest case for the
  // limiter. The ten extra plays must not push the count past kMaxVoices.
  for (int i = 0; i < Mixer::kMaxVoices + 10; ++i) mixer.play(loud, 2.0f, true);
  mixer.setMasterVolume(2.0f);
  EXPECT_EQ(mixer.activeVoiceCount(), Mixer::kMaxVoices);
  for (int block = 0; block < 20; ++block) {
    std::vector<float> out(1024 * 2);
    mixer.render(out.data(), 1024, 2);
    float peak = 0.0f;
    for (float x : out) {
      ASSERT_TRUE(std::isfinite(x));
      ASSERT_LE(std::fabs(x), 1.0f);
      peak = std::max(peak, std::fabs(x));
    }
    // The lower bound keeps a limiter from passing by turning the mix almost silent.
    EXPECT_GT(peak, 0.5f);
  }
}

TEST_F(MixerTest, RenderWithNoVoicesIsSilence) {
  for (int channels : {1, 2, 6}) {
    // The non-zero fill shows that render overwrites the buffer even with nothing to play.
    std::vector<float> out(256 * static_cast<std::size_t>(channels), 0.7f);
    mixer.render(out.data(), 256, channels);
    for (float x : out) ASSERT_EQ(x, 0.0f) << channels << " channels";
  }
}

TEST_F(MixerTest, MainThreadCallsWhileTheCallbackRenders) {
  const ClipPtr clip = makeClip(2000);
  std::atomic<bool> done{false};
  std::thread audio([&] {
    std::vector<float> out(512 * 2);
    while (!done.load()) {
      mixer.render(out.data(), 512, 2);
      for (float x : out) ASSERT_LE(std::fabs(x), 1.0f);
    }
  });
  for (int i = 0; i < 3000; ++i) {
    // Every seventh voice loops, and those not stopped at once last until a stopAll(), so voices
    // pile up and are cleared while the other thread renders.
    const VoiceId id = mixer.play(clip, 0.7f, i % 7 == 0);
    mixer.setVolume(id, 0.3f);
    if (i % 3 == 0) mixer.stop(id);
    if (i % 500 == 0) mixer.stopAll();
  }
  // Has to precede the join, since the render loop ends only on this flag.
  done = true;
  audio.join();
}

}  // namespace
}  // namespace ss::audio
