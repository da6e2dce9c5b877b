// The menu scene "Menu" and the start-up scene.
#pragma once

#include "engine/core/Scene.h"

namespace ss {
void buildMenuScene(Scene& s);
}  // namespace ss
