// Clip helpers and on-demand synthesis.
#include "engine/audio/Clip.h"

#include <cstdio>

namespace ss::audio {

ClipPtr Clip::lazy(std::string name, int sampleRate, std::size_t frames, std::function<std::vector<float>()> synthesise) {
  auto clip = std::make_shared<Clip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->lazy_ = std::make_shared<Lazy>();
  clip->lazy_->frames = frames;
  clip->lazy_->synthesise = std::move(synthesise);
  return clip;
}

std::size_t Clip::frames() const { return lazy_ ? lazy_->frames : samples.size(); }

double Clip::lengthSeconds() const {
  if (sampleRate <= 0) return 0.0;
  return static_cast<double>(frames()) / static_cast<double>(sampleRate);
}

bool Clip::ready() const { return !lazy_ || lazy_->ready.load(std::memory_order_acquire); }

void Clip::prepare() const {
  if (!lazy_) return;
  Lazy& l = *lazy_;
  std::call_once(l.once, [&l, this] {
    l.samples = l.synthesise ? l.synthesise() : std::vector<float>{};
    if (l.samples.size() != l.frames) {
      // Play the length the game times. A recipe's trimmed tail ends a few
      // samples apart where the maths library differs (the browser's from
      // the desktop's), inside its fade-out: only a recipe changed without
      // its declared length is worth a word.
      const std::size_t off = l.samples.size() > l.frames ? l.samples.size() - l.frames : l.frames - l.samples.size();
      if (off > static_cast<std::size_t>(sampleRate / 100))
        std::fprintf(stderr, "stack-serve: sound '%s' made %zu samples, %zu declared\n", name.c_str(), l.samples.size(),
                     l.frames);
      l.samples.resize(l.frames, 0.0f);
    }
    l.synthesise = nullptr;
    l.ready.store(true, std::memory_order_release);
  });
}

}  // namespace ss::audio
