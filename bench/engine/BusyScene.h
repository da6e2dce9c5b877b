// A kitchen-sized stand-in scene for the engine benchmarks: several hundred
// sprites, dozens of running sequences and tweens, a dozen labels, bars and
// colliders, all steady from frame to frame so every frame costs the same.
#pragma once

#include <cstddef>

#include "engine/core/Engine.h"

namespace ss::bench {

struct BusySceneSize {
  int sprites = 480;   // sprite renderers, children included
  int walkers = 48;    // objects moved every frame by a sequence
  int pulsers = 40;    // objects with a looping scale or alpha tween
  int labels = 12;     // interface text labels
  int bars = 8;        // filled interface images
  int colliders = 60;  // tappable pieces
};

struct BusySceneCounts {
  size_t objects = 0, sprites = 0, labels = 0, sequences = 0, tweens = 0;
};

// Paints the pictures once (they stay in the sprite registry), then registers
// the scene "Busy" and the scene "Empty" (a camera only) with the engine.
void registerBusyScenes(Engine& engine, const BusySceneSize& size = {});
BusySceneCounts countBusyScene(Engine& engine);

}  // namespace ss::bench
