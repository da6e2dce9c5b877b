// How the game's sounds and haptics are switched and reached: the player's
// sound and vibration switches, and the run's players of music, numbered
// effects and haptics as they came into being. One lives in each engine (its
// services), so stations play their clips and pulses through it without
// knowing who plays them, and a test's engine starts with its own switches.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace ss {

// What plays the numbered effects (ids 0 to 9) of a scene.
class NumberedEffects {
 public:
  virtual ~NumberedEffects() = default;
  virtual void playNumbered(int id, float volume) = 0;
};

struct Feedback {
  // The player's switches as the run last read them from the store (off until
  // the music player reads them).
  bool sound = false;
  bool vibration = false;
  // The players, each while its object lives: the music player (kept across
  // scene loads), the scene's numbered effects, and the scene's haptics gate
  // (pulses reach the device only while one is there).
  Ref<Component> music;
  Ref<Component> effects;
  Ref<Component> haptics;

  static Feedback& of(Engine& engine) {
    if (Feedback* f = engine.service<Feedback>()) return *f;
    return engine.addService<Feedback>();
  }
};

// The one haptic request of the game, gated by the vibration switch.
void lightImpact(const Component& from);
// A clip on a source while the sound switch is on: it starts unless the
// source is already playing (the common rule of every station's sound).
void playGated(const Component& from, AudioSource* source, const audio::ClipPtr& clip);
// The same on the component's own source.
void playGated(const Component& from, const audio::ClipPtr& clip);
// One of the scene's numbered effects, while the sound switch is on.
void playNumbered(Engine& engine, int id, float volume);
inline void playNumbered(const Component& from, int id, float volume) { playNumbered(from.engine(), id, volume); }

}  // namespace ss
