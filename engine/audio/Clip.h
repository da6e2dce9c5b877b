// A mono sound, shared read-only between the clip library, the game and the mixer.
//
// A clip is either made from samples at once, or synthesised on first use: its
// length is known up front (the game times sounds on its own clock, so a silent
// headless run never needs the samples), and the samples are made the first time
// something asks for them, on whichever thread asks first; the others wait.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ss::audio {

struct Clip;
using ClipPtr = std::shared_ptr<const Clip>;

struct Clip {
  std::string name;
  int sampleRate = 48000;
  std::vector<float> samples;  // mono, -1..1; empty until a lazy clip is synthesised

  // A clip of `frames` samples that `synthesise` makes when first needed. The
  // result is cut or padded with silence to `frames`, so the length the game
  // timed is always the length that plays.
  static ClipPtr lazy(std::string name, int sampleRate, std::size_t frames,
                      std::function<std::vector<float>()> synthesise);

  // Length in samples, known without synthesising.
  std::size_t frames() const;
  double lengthSeconds() const;
  // The samples are there (a lazy clip is synthesised); never blocks.
  bool ready() const;
  // Synthesises a lazy clip now if nothing has yet; blocks while another thread does.
  void prepare() const;
  // The samples, synthesised first if needed.
  const std::vector<float>& pcm() const {
    prepare();
    return lazy_ ? lazy_->samples : samples;
  }

  struct Lazy {
    std::size_t frames = 0;
    std::function<std::vector<float>()> synthesise;
    std::once_flag once;
    std::atomic<bool> ready{false};
    std::vector<float> samples;
  };
  std::shared_ptr<Lazy> lazy_;  // set only by lazy()
};

}  // namespace ss::audio
