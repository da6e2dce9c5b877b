// Small self-contained effects: heartbeat pulse, blinking image, scrolling
// texture, gradient background, self-removal, layout holder. The money
// effects that stations leave behind are in kit/MoneyEffects.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "kit/MoneyEffects.h"

namespace ss {

// Pulses the object's x and y scale one beat at a time: start records the rest size, update
// launches beat, and beat re-arms update through animationFlag.
class HeartBeatAnimationEffect : public ComponentT<HeartBeatAnimationEffect> {
 public:
  static constexpr const char* kTypeName = "HeartBeatAnimationEffect";
  // Peak size as a multiple of the rest size. It is read in start, so a later change does not move
  // the peak.
  float intensity = 1.1f;
  float animSpeed = 1;
  // True while a beat waits to be launched, false while one runs.
  bool animationFlag = false;
  float startScaleX = 1, startScaleY = 1, endScaleX = 1, endScaleY = 1;
  void start() override;
  void update() override;

 private:
  Task beat();
};

// Blinks image by taking its alpha to 0 and back to 1 in turn. It begins in awake, so image must
// be set by then.
class Fade : public ComponentT<Fade> {
 public:
  static constexpr const char* kTypeName = "Fade";
  Ref<GameObject> image;
  void awake() override;

 private:
  void fadeOut();
  void fadeIn();
};

class TextureScroller : public ComponentT<TextureScroller> {
 public:
  static constexpr const char* kTypeName = "TextureScroller";
  float offset = 0;
  // Texture offset added per second; a negative value scrolls the other way.
  float damper = 5;
  void lateUpdate() override;
};

class GradientBackground : public ComponentT<GradientBackground> {
 public:
  static constexpr const char* kTypeName = "GradientBackground";
  Ref<UiRawImage> image;
  Color bottomColor{1, 1, 1, 1};
  Color topColor{0, 0, 0, 1};
  // Created in awake and shared with the UiRawImage, so setColors can recolour it in place.
  std::shared_ptr<RawTexture> backgroundTexture;
  void awake() override;
  void setColors(Color bottom, Color top);
};

class FastDestroy : public ComponentT<FastDestroy> {
 public:
  static constexpr const char* kTypeName = "FastDestroy";
  float delay = 0.5f;
  void start() override;
};

// Holds references to scene objects and has no behaviour of its own.
class ViewController : public ComponentT<ViewController> {
 public:
  static constexpr const char* kTypeName = "ViewController";
  Ref<GameObject> cam, backView, frontView;
  std::vector<Ref<GameObject>> ingredientSlots;   // 1 to 15
  Ref<GameObject> trashBin, candyStation, sideRequestHolder;
  std::vector<Ref<GameObject>> sideRequestSlots;  // 1 to 4
  std::vector<Ref<GameObject>> sideRequestDummies;  // 1 to 5
  Ref<GameObject> grill, coffeeMaker, servingPlate1, servingPlate2;
};

}  // namespace ss
