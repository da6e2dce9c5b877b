#include "match/EndPlaneCaption.h"

#include "match/MainGameController.h"

namespace ss {

void EndPlaneCaption::update() {
  auto* text = gameObject().getComponent<TextMesh>();
  if (!text) return;
  const bool won = MainGameController::totalMoneyMade >= MainGameController::requiredBalance;
  text->text = won ? "Level Complete!" : "Out of Time!";
  text->outlineColor = won ? Color::hex(0x1E5A24) : Color::hex(0x7A1A12);
  if (SpriteRenderer* r = card.get()) r->setMaterial(won ? wonLook : lostLook);
}

}  // namespace ss
