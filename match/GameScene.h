// The kitchen scene's builder.
#pragma once

#include "engine/core/Scene.h"

namespace ss {
void buildGameScene(Scene& scene);
}  // namespace ss
