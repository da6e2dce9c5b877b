// Small self-contained effects: heartbeat pulse, blinking image, scrolling
// texture, gradient background, self-removal. The money
// effects that stations leave behind are in screenkit/MoneyEffects.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "screenkit/MoneyEffects.h"

namespace ss {

class HeartBeatAnimationEffect : public ComponentT<HeartBeatAnimationEffect> {
 public:
  static constexpr const char* kTypeName = "HeartBeatAnimationEffect";
  struct Settings {
    float intensity = 1.1f;  // the scale at the top of a beat, times the object's own
    float speed = 1;
  };
  Settings settings;
  void start() override;
  void update() override;
  // Ready for its next beat (it beats from the next frame on).
  bool armed() const { return armed_; }

 private:
  Task beat();
  bool armed_ = false;
  // The object's own scale, and the scale at the top of a beat.
  float restX_ = 1, restY_ = 1, topX_ = 1, topY_ = 1;
};

class Fade : public ComponentT<Fade> {
 public:
  static constexpr const char* kTypeName = "Fade";
  struct Settings {
    Ref<GameObject> image;  // fades out and in again, a second each way
  };
  Settings settings;
  void awake() override;

 private:
  void fadeOut();
  void fadeIn();
};

class TextureScroller : public ComponentT<TextureScroller> {
 public:
  static constexpr const char* kTypeName = "TextureScroller";
  struct Settings {
    float speed = 5;  // texture lengths a second, along v
  };
  Settings settings;
  void lateUpdate() override;

 private:
  float offset_ = 0;
};

class GradientBackground : public ComponentT<GradientBackground> {
 public:
  static constexpr const char* kTypeName = "GradientBackground";
  struct Settings {
    Ref<UiRawImage> image;  // shows the gradient
    Color bottomColor{1, 1, 1, 1};
    Color topColor{0, 0, 0, 1};
  };
  Settings settings;
  void awake() override;
  void setColors(Color bottom, Color top);

 private:
  std::shared_ptr<RawTexture> texture_;
};

class FastDestroy : public ComponentT<FastDestroy> {
 public:
  static constexpr const char* kTypeName = "FastDestroy";
  struct Settings {
    float delay = 0.5f;  // seconds from its first frame until its object goes
  };
  Settings settings;
  void start() override;
};

}  // namespace ss
