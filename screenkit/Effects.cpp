// The small effects: heartbeat pulse, blinking image, scrolling texture,
// gradient background and self-removal.
#include "screenkit/Effects.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw/Color.h"
#include "engine/tween/Tween.h"
#include "screenkit/Audio.h"

namespace ss {

// ---------------------------------------------------------------- heartbeat

void HeartBeatAnimationEffect::start() {
  // The scale found here is the rest size for good, so the object must have its intended scale
  // before start.
  armed_ = true;
  const Vec3 s = transform().localScale();
  restX_ = s.x;
  restY_ = s.y;
  topX_ = restX_ * settings.intensity;
  topY_ = restY_ * settings.intensity;
}

void HeartBeatAnimationEffect::update() {
  if (!armed_) return;
  // Cleared before the beat starts, so the frames that pass during it do not start another. The
  // beat sets it again at its end.
  armed_ = false;
  startCoroutine(beat());
}

Task HeartBeatAnimationEffect::beat() {
  co_await waitSeconds(0.1);
  auto setXY = [this](float x, float y) {
    Vec3 s = transform().localScale();
    transform().setLocalScale({x, y, s.z});
  };
  const float speed = settings.speed;
  float t = 0;
  do {
    // At speed 1 the rise takes about 1 / 5.5 = 0.18 s and the fall below, at 2 per second, about
    // 0.5 s.
    t += engine().deltaTime() * 5.5f * speed;
    setXY(smoothstep(restX_, topX_, t), smoothstep(restY_, topY_, t));
    co_await nextFrame();
  } while (t <= 1);
  // The fall starts only from the full size, so the rise has to run until t has passed 1.
  if (transform().localScale().x >= topX_) {
    float r = 0;
    while (r <= 1) {
      r += 2 * engine().deltaTime() * speed;
      setXY(smoothstep(topX_, restX_, r), smoothstep(topY_, restY_, r));
      co_await nextFrame();
    }
  }
  // A beat that did not come back down leaves the object still: it is not re-armed.
  if (transform().localScale().x <= restX_) {
    co_await waitSeconds(0.1);
    armed_ = true;
  }
}

// ---------------------------------------------------------------- blinking image

void Fade::awake() { fadeOut(); }

void Fade::fadeOut() {
  GameObject* img = settings.image.get();
  if (!img) return;
  // The tween may outlast this component, so the callback holds a Ref and checks it. Each fade
  // starts the other on completion, and the blinking ends when the component or the image is gone.
  Ref<Fade> self(this);
  Tweens::play(engine(), Tweens::alphaTo(*img, 0, 1))->setEase(Ease::Linear).onComplete([self] {
    if (Fade* f = self.get()) f->fadeIn();
  });
}

void Fade::fadeIn() {
  GameObject* img = settings.image.get();
  if (!img) return;
  Ref<Fade> self(this);
  Tweens::play(engine(), Tweens::alphaTo(*img, 1, 1))->setEase(Ease::Linear).onComplete([self] {
    if (Fade* f = self.get()) f->fadeOut();
  });
}

// ---------------------------------------------------------------- scrolling texture

void TextureScroller::lateUpdate() {
  // Scaled by the frame time, so the scrolling speed does not depend on the frame rate.
  offset_ += settings.speed * engine().deltaTime();
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->material.textureOffset = {0, offset_};
}

// ---------------------------------------------------------------- gradient background

void GradientBackground::awake() {
  texture_ = std::make_shared<RawTexture>();
  // Two pixels are enough: bilinear filtering blends them into the gradient, and clamping keeps
  // the top and bottom edges from blending into each other.
  texture_->image = draw::Image(1, 2);
  texture_->clampWrap = true;
  texture_->bilinear = true;
  setColors(settings.bottomColor, settings.topColor);
}

void GradientBackground::setColors(Color bottom, Color top) {
  // Before awake there is no texture, so a call then has no effect and awake applies the colours
  // from the settings.
  if (!texture_) return;
  auto px = [](Color c) { return draw::toRgba8(draw::Color{c.r, c.g, c.b, c.a}); };
  // Image rows run top to bottom: row 1 is the bottom pixel.
  texture_->image.at(0, 1) = px(bottom);
  texture_->image.at(0, 0) = px(top);
  // The pixels change in place behind the same pointer, so the version is what marks the texture
  // as changed.
  ++texture_->version;
  if (UiRawImage* raw = settings.image.get()) raw->texture = texture_;
}

// ---------------------------------------------------------------- self-removal

void FastDestroy::start() { scene().destroy(gameObject(), settings.delay); }

}  // namespace ss
