// Decides the end plane's headline once, in the first frame it is shown.
#include "match/EndPlaneCaption.h"

#include "match/MainGameController.h"
#include "state/MatchState.h"

namespace ss {

void EndPlaneCaption::update() {
  // Decided once: the bin and the grill keep working after the end, and a
  // later penalty must not turn a won level's plane into a lost one.
  if (decided_) return;
  auto* text = gameObject().getComponent<TextMesh>();
  if (!text) return;
  decided_ = true;
  const bool won = match(*this).money >= match(*this).goal;
  text->text = won ? "Level Complete!" : "Out of Time!";
  text->outlineColor = won ? Color::hex(0x1E5A24) : Color::hex(0x7A1A12);
  if (SpriteRenderer* r = card.get()) r->setMaterial(won ? wonLook : lostLook);
}

}  // namespace ss
