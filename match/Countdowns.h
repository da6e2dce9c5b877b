// The 3-2-1 start countdown that opens the kitchen and the final five-second
// countdown of a tournament match.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

namespace ss {

class KitchenMatch;

class CountDown : public ComponentT<CountDown> {
 public:
  static constexpr const char* kTypeName = "CountDown";
  struct Settings {
    Ref<KitchenMatch> kitchenMatch;  // told when the countdown has opened the kitchen
    Ref<GameObject> number3, number2, number1;
    audio::ClipPtr sfx3, sfx2, sfx1;
    Ref<AudioSource> source;
  };
  Settings settings;

  void start() override;

 private:
  void say(const audio::ClipPtr& clip);
  void finishCountdown();
};

class CounterFinal : public ComponentT<CounterFinal> {
 public:
  static constexpr const char* kTypeName = "CounterFinal";
  struct Settings {
    Ref<GameObject> number5, number4, number3, number2, number1;
    Ref<AudioSource> source;  // plays the countdown's clip
  };
  Settings settings;

  // Shows the five numbers one after another, with the beeps; once only.
  void startFinalCountdown();
  void stopFinalCountdown();
  bool running() const { return started_; }
  void dump(nlohmann::json& out) const override;

 private:
  bool started_ = false;
};

}  // namespace ss
