// The small effects: heartbeat pulse, blinking image, scrolling texture,
// gradient background and self-removal.
#include "presentation/Effects.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw/Color.h"
#include "engine/tween/Tween.h"
#include "presentation/Audio.h"

namespace ss {

// ---------------------------------------------------------------- heartbeat

void HeartBeatAnimationEffect::start() {
  // The current scale becomes the rest size: a start scale of 2 with intensity 1.1 peaks at 2.2.
  // The flag then lets update launch the first beat.
  animationFlag = true;
  const Vec3 s = transform().localScale();
  startScaleX = s.x;
  startScaleY = s.y;
  endScaleX = startScaleX * intensity;
  endScaleY = startScaleY * intensity;
}

// Clearing the flag before the coroutine starts keeps later frames from launching a second beat on
// top of the running one.
void HeartBeatAnimationEffect::update() {
  if (!animationFlag) return;
  animationFlag = false;
  startCoroutine(beat());
}

Task HeartBeatAnimationEffect::beat() {
  co_await waitSeconds(0.1);
  auto setXY = [this](float x, float y) {
    Vec3 s = transform().localScale();
    transform().setLocalScale({x, y, s.z});
  };
  // At 60 fps and animSpeed 1, t grows by about 0.092 a frame, so the rise takes 11 frames; the
  // fall, at 2 a second, takes about 30.
  float t = 0;
  do {
    t += engine().deltaTime() * 5.5f * animSpeed;
    setXY(smoothstep(startScaleX, endScaleX, t), smoothstep(startScaleY, endScaleY, t));
    co_await nextFrame();
  } while (t <= 1);
  if (transform().localScale().x >= endScaleX) {
    float r = 0;
    while (r <= 1) {
      r += 2 * engine().deltaTime() * animSpeed;
      setXY(smoothstep(endScaleX, startScaleX, r), smoothstep(endScaleY, startScaleY, r));
      co_await nextFrame();
    }
  }
  // A beat that did not come back down leaves the object still: it is not re-armed.
  if (transform().localScale().x <= startScaleX) {
    co_await waitSeconds(0.1);
    animationFlag = true;
  }
}

// ---------------------------------------------------------------- blinking image

void Fade::awake() { fadeOut(); }

void Fade::fadeOut() {
  GameObject* img = image.get();
  if (!img) return;
  // The tween may complete after this component has gone, so the callback tests a Ref instead of
  // using a captured this. fadeOut and fadeIn start each other on completion, which keeps the
  // blink going.
  Ref<Fade> self(this);
  Tweens::play(engine(), Tweens::alphaTo(*img, 0, 1))->setEase(Ease::Linear).onComplete([self] {
    if (Fade* f = self.get()) f->fadeIn();
  });
}

void Fade::fadeIn() {
  GameObject* img = image.get();
  if (!img) return;
  Ref<Fade> self(this);
  Tweens::play(engine(), Tweens::alphaTo(*img, 1, 1))->setEase(Ease::Linear).onComplete([self] {
    if (Fade* f = self.get()) f->fadeOut();
  });
}

// ---------------------------------------------------------------- scrolling texture

void TextureScroller::lateUpdate() {
  // Scaling by deltaTime keeps the speed independent of the frame rate: damper 5 and a 0.02 s
  // frame add 0.1.
  offset += damper * engine().deltaTime();
  if (auto* r = gameObject().getComponent<SpriteRenderer>()) r->material.textureOffset = {0, offset};
}

// ---------------------------------------------------------------- gradient background

void GradientBackground::awake() {
  // Two pixels are enough, since bilinear filtering blends them over the height. setColors comes
  // last because it returns early without a texture.
  backgroundTexture = std::make_shared<RawTexture>();
  backgroundTexture->image = draw::Image(1, 2);
  backgroundTexture->clampWrap = true;
  backgroundTexture->bilinear = true;
  setColors(bottomColor, topColor);
}

// Before awake a call has no effect, and the colours given are not kept in bottomColor or
// topColor.
void GradientBackground::setColors(Color bottom, Color top) {
  if (!backgroundTexture) return;
  auto px = [](Color c) { return draw::toRgba8(draw::Color{c.r, c.g, c.b, c.a}); };
  // Image rows run top to bottom: row 1 is the bottom pixel.
  backgroundTexture->image.at(0, 1) = px(bottom);
  backgroundTexture->image.at(0, 0) = px(top);
  // The pixels change inside the same shared texture, so the pointer does not show that they are
  // new; the version number does.
  ++backgroundTexture->version;
  if (UiRawImage* raw = image.get()) raw->texture = backgroundTexture;
}

// ---------------------------------------------------------------- self-removal

void FastDestroy::start() { scene().destroy(gameObject(), delay); }

}  // namespace ss
