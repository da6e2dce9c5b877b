// The kitchen's pause: the pause button in the top-left corner, the pause
// panel (money made, resume, and a row of restart, menu, sound and settings),
// and the cards it opens (settings; "Leave the match?" in a tournament match).
#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace ss {

class KitchenPause;
class ScreenActions;

struct PausePanelParts {
  Ref<KitchenPause> manager;
  Ref<TextMesh> moneyLabel;
  Ref<TextMesh> soundLabel;
  Ref<SpriteRenderer> soundPicture;
};

PausePanelParts buildPausePanel(Scene& s);
// Hands the panel's labels to the scene's interface controller.
void wirePausePanel(const PausePanelParts& parts, ScreenActions& ui);

}  // namespace ss
